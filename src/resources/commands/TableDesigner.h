// Commands of the table designer: its catalogue of table layouts, its columns and the table-wide
// switches, and printing the layout.
#pragma once

#include "resources/Command.h"

namespace command {

// The designer's own words for closing its window.
inline constexpr Command CloseTableDesigner{18070, u"&Schließen\nFenster schließen", "Ctrl+F4",
                                            "window-close"};
inline constexpr Command TableTemplate{19155, u"Vorl&age...\nTabelle aus Vorlage erzeugen", nullptr,
                                       "document-import"};
inline constexpr Command NewTable{18597, u"&Neue Tabelle anlegen\nNeue Tabelle", nullptr,
                                  "document-new"};
inline constexpr Command DuplicateTable{18598, u"Tabelle d&uplizieren\nTabelle duplizieren",
                                        nullptr, "edit-copy"};
// Renames the table, as the longer wording and the icon show, although label and name speak of
// changing it.
inline constexpr Command ChangeTable{18599, u"Tabelle ände&rn\nTabelle umbenennen", nullptr,
                                     "edit-rename"};
inline constexpr Command DeleteTable{18600, u"Tabelle &löschen\nTabelle löschen", nullptr,
                                     "edit-delete"};
// Id and key are those of SaveRecord and SaveFormat; only the wording is the designer's own. If
// two windows listen for 18092, the active one has to decide what is saved.
inline constexpr Command SaveTable{18092, u"S&peichern\nTabelle speichern", "Shift+Return",
                                   "document-save"};
// Reuses the id 18091 of RevertRecord but leaves out its Shift+Esc, so no key declared here throws
// the changes away.
inline constexpr Command CancelTable{18091, u"A&bbrechen\nÄnderungen verwerfen", nullptr,
                                     "document-revert"};
inline constexpr Command LayoutPrint{57607, u"&Drucken...\nLayout drucken", "Ctrl+P",
                                     "document-print"};
inline constexpr Command LayoutPrintDirect{57608, u"Drucken\nLayout ohne Dialog drucken", nullptr,
                                           "document-print-direct"};
inline constexpr Command LayoutPreview{57609, u"&Vorschau\nSeitenansicht", nullptr,
                                       "document-print-preview"};

inline constexpr Command NewColumn{18602, u"&Textfelder\nNeue Spalte", nullptr, "insert-table"};
// Del removes a column. DeleteTable, which removes the whole table, declares no key.
inline constexpr Command DeleteColumn{18605, u"&Löschen\nSpalte löschen", "Del", "edit-delete"};
// TextCase of the print-format designer has the same id 18612, with other wording and no icon.
inline constexpr Command ColumnCase{18612, u"&Groß-/Kleinschreibung...\nGroß- und Kleinschreibung",
                                    nullptr, "format-text-uppercase"};
// The four moves run from 18617 to 18620 in the order first, left, right, last. The outer two lead
// to the ends, the inner two in a direction, so the id fixes the target only together with the
// column's present place.
inline constexpr Command MoveColumnFirst{18617, u"An &Anfang\nSpalte an den Anfang", nullptr,
                                         "go-first"};
inline constexpr Command MoveColumnLeft{18618, u"&Links\nSpalte nach links", nullptr,
                                        "go-previous"};
inline constexpr Command MoveColumnRight{18619, u"&Rechts\nSpalte nach rechts", nullptr, "go-next"};
inline constexpr Command MoveColumnLast{18620, u"An &Ende\nSpalte an das Ende", nullptr, "go-last"};
inline constexpr Command TitleFont{18622, u"Schri&ftart der Titelzeile...\nSchrift der Titelzeile",
                                   nullptr, "preferences-desktop-font"};
// One command both shows and hides the row, as CursorColumnShown does for its column. The id
// carries no direction, so the present state decides what a call does.
inline constexpr Command TitleRowShown{18689, u"&Titel-Zeile\nTitelzeile ein- oder ausblenden"};
inline constexpr Command CursorColumnShown{18623,
                                           u"&Cursor-Spalte\nCursorspalte ein- oder ausblenden"};
// The two literals join into one string; the space that ends the first one gives "Gleiche
// Zeilenhöhe" its gap.
inline constexpr Command EqualRowHeights{18690, u"Alle Zeilen mit gleicher &Höhe\nGleiche "
                                                u"Zeilenhöhe"};

} // namespace command
