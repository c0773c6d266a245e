// Commands of the designers: the mask designer's opening command and its editing
// commands.
#pragma once

#include "resources/Command.h"

namespace command {

// Neither key nor icon is given, so both members keep their null default; whoever reads them must
// expect null.
inline constexpr Command ToggleUndo{18624, u"Rückgängig &aktiv\nRückgängig-Modus aktivieren"};
// Del is also the key of AddressBookDelete and FaxDelete. The numbers differ, 18645 against 18089
// and 18759, but the key needs a context of its own in each window.
inline constexpr Command DesignerDelete{18645, u"Lö&schen\nObjekt(e) löschen", "Del",
                                        "edit-delete"};
// Selects objects under its own number, 18634; the commands that select everything in a field, the
// fax window or a page share 57642.
inline constexpr Command DesignerSelectAll{18634, u"Alles &markieren", "Ctrl+A", "edit-select-all"};
// Number, icon and key are those of CutRecord, yet the tool tip there speaks of a record. Use the
// constant of the window concerned, or the user reads the wrong text.
inline constexpr Command DesignerCut{57635, u"&Ausschneiden", "Ctrl+X", "edit-cut"};
inline constexpr Command DesignerCopy{57634, u"&Kopieren", "Ctrl+C", "edit-copy"};
inline constexpr Command DesignerPaste{57637, u"&Einfügen", "Ctrl+V", "edit-paste"};
inline constexpr Command MaskTemplate{18019, u"&Vorlage...\nMaske aus Vorlage erzeugen", nullptr,
                                      "document-new-from-template"};
inline constexpr Command SecondaryDialog{
    18843, u"&Nebenadressen...\nDialog der Nebenadressen entwerfen", nullptr, "view-pim-contacts"};
// Saving is on Shift+Return; Ctrl+S is already the key of SerialLetter.
inline constexpr Command SaveMask{18092, u"S&peichern\nMaske speichern", "Shift+Return",
                                  "document-save"};
// Goes back to the mask as last saved, which is more than one step of undo. The similar menu word
// of Redo, "&Wiederherstellen", stands for 57644.
inline constexpr Command RevertMask{18091, u"&Wiederherstellen\nGespeicherte Maske wieder laden",
                                    nullptr, "document-revert"};
inline constexpr Command FieldProperties{18646, u"Eigenscha&ften...\nFeld-Eigenschaften", "Ctrl+E",
                                         "document-properties"};
inline constexpr Command FieldOrder{18647, u"&Reihenfolge...\nFeld-Reihenfolge", "Ctrl+R",
                                    "view-sort-ascending"};
inline constexpr Command MaskPassword{18659, u"&Passwort...\nBesitzer und Passwort der Maske"};
inline constexpr Command MaskBackground{18660, u"Masken-&Hintergrund...\nHintergrund der Maske",
                                        nullptr, "fill-color"};
inline constexpr Command MaskGrid{18661, u"&Raster...\nRaster und Fangraster", nullptr,
                                  "view-grid"};
inline constexpr Command ObjectFrame{18712, u"&Rahmen...\nRahmen des Objekts", nullptr,
                                     "draw-rectangle"};
inline constexpr Command PropertyBar{18887, u"&Eigenschaften\nEigenschaften ein- oder ausblenden"};
// The designers' "Symbolleiste" sub-menu: the window's own tool bar and the format bar with the
// face and size boxes.
inline constexpr Command StandardToolBar{18739, u"&Standard\nSymbolleiste ein-/ausschalten"};
// The tool tip is word for word that of StandardToolBar, so only the number and the menu text tell
// the two bars apart.
inline constexpr Command FormatToolBar{18738, u"&Formatierung\nSymbolleiste ein-/ausschalten"};
// The format tool bar's frame button: applies the style last picked from its arrow.
inline constexpr Command FrameButton{18613, u"Rahmen...", nullptr, "draw-rectangle"};
inline constexpr Command NewCard{18635, u"&Karte\nNeue Karte", nullptr, "tab-new"};
inline constexpr Command BringToFront{18795, u"In den &Vordergrund", nullptr, "go-top"};
inline constexpr Command SendToBack{18796, u"In den &Hintergrund", nullptr, "go-bottom"};

// Formats of the selected objects.
inline constexpr Command FontNormal{18626, u"&Normal"};
// The mnemonics of this group are all different: N, F, K, U, D, R and S. A new entry needs a free
// letter, because Qt only moves between entries that share one instead of running the command.
inline constexpr Command FontBold{18439, u"&Fett", nullptr, "format-text-bold"};
inline constexpr Command FontItalic{18440, u"&Kursiv", nullptr, "format-text-italic"};
inline constexpr Command FontUnderline{18441, u"&Unterstrichen", nullptr, "format-text-underline"};
inline constexpr Command FontStrikeOut{18627, u"&Durchgestrichen", nullptr,
                                       "format-text-strikethrough"};
// The mnemonic is the "r", as "&Fett" already has the F. FillColour, the same word for the
// background, can use the F since its group has only "&Kein Füllbereich" beside it.
inline constexpr Command FontColour{18629, u"Fa&rbe...", nullptr, "format-text-color"};
inline constexpr Command FontFace{18628, u"&Schriftart...", nullptr, "preferences-desktop-font"};
inline constexpr Command AlignLeft{18443, u"&Linksbündig", nullptr, "format-justify-left"};
inline constexpr Command AlignCentre{18444, u"&Zentriert", nullptr, "format-justify-center"};
inline constexpr Command AlignRight{18445, u"&Rechtsbündig", nullptr, "format-justify-right"};
// Its number does not follow on from the other three, which run from 18443 to 18445. A range check
// over the alignments would miss 18631.
inline constexpr Command AlignJustified{18631, u"&Blocksatz", nullptr, "format-justify-fill"};
inline constexpr Command NoFill{18615, u"&Kein Füllbereich"};
inline constexpr Command FillColour{18630, u"&Farbe...", nullptr, "format-fill-color"};
// The format bar's colour buttons: each applies the bar's current colour, its arrow picks another.
inline constexpr Command TextColourButton{18442, u"Schriftfarbe\nSchriftfarbe", nullptr,
                                          "format-text-color"};
// The tip comes back as written, full stop included. The menu text has no mnemonic, since the
// command is meant for a button.
inline constexpr Command FillColourButton{18616, u"Füllfarbe\nFüllfarbe bestimmen.", nullptr,
                                          "format-fill-color"};
inline constexpr Command LoadObjectPicture{18767, u"&Laden...", nullptr, "document-open"};
inline constexpr Command ScalePicture{18648, u"&Skalieren"};
// Numbered 18713, away from ScalePicture, FullSize and ActualSize at 18648 to 18650, so the ways
// of sizing a picture are no unbroken range either.
inline constexpr Command ScaleWithFrame{18713, u"Skalieren mit &Rahmen"};
inline constexpr Command FullSize{18649, u"&Vollgröße"};
inline constexpr Command ActualSize{18650, u"&Originalgröße"};
inline constexpr Command SnapToGrid{18955, u"&Anpassen an Raster", nullptr, "view-grid"};
// The seven block commands have seven different mnemonics: L, Z, H, R, O, V and U. That is why
// width and height are marked at "horizontal" and "vertikal" and not at the word "Block", which
// both begin with.
inline constexpr Command BlockLeft{18651, u"&Links", nullptr, "align-horizontal-left"};
inline constexpr Command BlockCentre{18652, u"&Zentriert", nullptr, "align-horizontal-center"};
// Stands before BlockRight although its number is higher, 18655 against 18654. Numbers are written
// out and do not depend on the order of the lines, so lines may be moved but numbers must not be
// changed to match.
inline constexpr Command BlockWidth{18655, u"Block &horizontal", nullptr,
                                    "transform-scale-horizontal"};
inline constexpr Command BlockRight{18654, u"&Rechts", nullptr, "align-horizontal-right"};
inline constexpr Command BlockTop{18656, u"&Oben", nullptr, "align-vertical-top"};
inline constexpr Command BlockHeight{18657, u"Block &vertikal", nullptr,
                                     "transform-scale-vertical"};
inline constexpr Command BlockBottom{18658, u"&Unten", nullptr, "align-vertical-bottom"};

// The insertion tools: the next rubber band on the page places an object of the kind.
inline constexpr Command InsertAddressNumber{18940, u"Adressen-&Nummer", nullptr,
                                             "format-list-ordered"};
// The ten insertion tools use ten different letters: N, E, M, O, T, C, I, B, G and L. Several sit
// inside the word for that reason, as in "K&ombinationsfeld".
inline constexpr Command InsertEdit{18636, u"&Editfeld", nullptr, "insert-text"};
inline constexpr Command InsertMultiLine{18637, u"&Mehrzeiliges Editfeld", nullptr,
                                         "format-justify-left"};
inline constexpr Command InsertComboBox{18638, u"K&ombinationsfeld", nullptr, "view-list-details"};
inline constexpr Command InsertListBox{18639, u"Lis&tenfeld", nullptr, "view-list-text"};
inline constexpr Command InsertCheckBox{18640, u"Kontrollkäst&chen", nullptr, "checkbox"};
inline constexpr Command InsertPictureField{18641, u"B&ildfeld", nullptr, "insert-image"};
inline constexpr Command InsertLabel{18642, u"&Beschreibung", nullptr, "draw-text"};
inline constexpr Command InsertGroup{18643, u"&Gruppe", nullptr, "object-group"};
// Places an empty picture frame; its file is loaded afterwards ("Bild laden...", a double click).
inline constexpr Command InsertPicture{18644, u"Bi&ld", nullptr, "image-x-generic"};

} // namespace command
