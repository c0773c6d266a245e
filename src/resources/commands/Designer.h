// Commands of the designers: undo and redo, the mask designer's opening command and its editing
// commands.
#pragma once

#include "resources/Command.h"

namespace command {

inline constexpr Command MaskDesigner{18400, u"&Maske\nMaske entwerfen", nullptr, "draw-rectangle"};
inline constexpr Command Undo{57643, u"&Rückgängig\nRückgängig", "Ctrl+Z", "edit-undo"};
inline constexpr Command Redo{57644, u"&Wiederherstellen\nWiederherstellen", "Ctrl+Y", "edit-redo"};
inline constexpr Command ToggleUndo{18624, u"Rückgängig &aktiv\nRückgängig-Modus aktivieren"};
inline constexpr Command DesignerDelete{18645, u"Löschen\nObjekt(e) löschen", "Del", "edit-delete"};
inline constexpr Command DesignerSelectAll{18634, u"Alles &markieren", "Ctrl+A", "edit-select-all"};
inline constexpr Command DesignerCut{57635, u"&Ausschneiden", "Ctrl+X", "edit-cut"};
inline constexpr Command DesignerCopy{57634, u"&Kopieren", "Ctrl+C", "edit-copy"};
inline constexpr Command DesignerPaste{57637, u"&Einfügen", "Ctrl+V", "edit-paste"};
inline constexpr Command SecondaryDialog{18843,
                                         u"&Nebenadressen...\nDialog der Nebenadressen entwerfen"};
inline constexpr Command RevertMask{18091, u"&Wiederherstellen\nGespeicherte Maske wieder laden",
                                    nullptr, "document-revert"};
inline constexpr Command FieldProperties{18646, u"Eigenscha&ften...\nFeld-Eigenschaften", "Ctrl+E",
                                         "document-properties"};
inline constexpr Command FieldOrder{18647, u"&Reihenfolge...\nFeld-Reihenfolge", "Ctrl+R",
                                    "view-sort-ascending"};
inline constexpr Command NewCard{18635, u"&Karte\nNeue Karte", nullptr, "tab-new"};
inline constexpr Command BringToFront{18795, u"In den &Vordergrund", nullptr, "go-top"};
inline constexpr Command SendToBack{18796, u"In den &Hintergrund", nullptr, "go-bottom"};

// The insertion tools: the next rubber band on the page places an object of the kind.
inline constexpr Command InsertAddressNumber{18940, u"Adressen-&Nummer", nullptr,
                                             "format-list-ordered"};
inline constexpr Command InsertEdit{18636, u"&Editfeld", nullptr, "insert-text"};
inline constexpr Command InsertMultiLine{18637, u"&Mehrzeiliges Editfeld", nullptr,
                                         "format-justify-left"};
inline constexpr Command InsertComboBox{18638, u"&ComboBox", nullptr, "view-list-details"};
inline constexpr Command InsertListBox{18639, u"&ListBox", nullptr, "view-list-text"};
inline constexpr Command InsertCheckBox{18640, u"CheckBo&x", nullptr, "checkbox"};
inline constexpr Command InsertPictureField{18641, u"B&ildfeld", nullptr, "insert-image"};
inline constexpr Command InsertLabel{18642, u"&Beschreibung", nullptr, "draw-text"};
inline constexpr Command InsertGroup{18643, u"&Gruppe", nullptr, "object-group"};
inline constexpr Command InsertPicture{18644, u"Bild...", nullptr, "image-x-generic"};

} // namespace command
