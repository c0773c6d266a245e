// Commands of the address window's records: begin, copy, change, save, revert, move.
#pragma once

#include "resources/Command.h"

namespace command {

inline constexpr Command NewRecord{18093, u"&Neu\nNeuer Datensatz", "F2", "document-new"};
// F4 duplicates and Shift+F4, on ChangeRecord, edits. Only the modifier separates them, so
// changing either key affects how easily one is hit for the other.
inline constexpr Command DuplicateRecord{18099, u"D&uplizieren\nDatensatz duplizieren", "F4",
                                         "edit-copy"};
inline constexpr Command ChangeRecord{18088, u"Än&dern\nDatensatz ändern", "Shift+F4",
                                      "document-edit"};
// Id 18092 and Shift+Return recur in SaveFormat and SaveTable; the window, not the id, decides
// what gets saved.
inline constexpr Command SaveRecord{18092, u"S&peichern\nDatensatz speichern", "Shift+Return",
                                    "document-save"};
// Discards the input, as the longer wording says. CancelTable reuses the id 18091, but without
// this key.
inline constexpr Command RevertRecord{18091, u"&Zurücklesen/Abbrechen\nEingaben verwerfen",
                                      "Shift+Esc", "document-revert"};
inline constexpr Command DeleteRecord{18089, u"Lö&schen\nDatensatz löschen", "Shift+Del",
                                      "edit-delete"};
inline constexpr Command Refresh{18097, u"Akt&ualisieren\nDatensätze neu einlesen", "F5",
                                 "view-refresh"};
inline constexpr Command FirstRecord{18103, u"E&rster\nErster Datensatz", "Ctrl+Home", "go-first"};
inline constexpr Command PreviousRecord{18104, u"&Vorheriger\nVorheriger Datensatz", "Ctrl+PgUp",
                                        "go-previous"};
inline constexpr Command NextRecord{18105, u"Nä&chster\nNächster Datensatz", "Ctrl+PgDown",
                                    "go-next"};
// Declared between next and last, yet its id lies outside their run: 18103 to 18106 are the four
// moves, and NextRecord's 18105 + 1 gives LastRecord.
inline constexpr Command StartSearch{18907, u"Suchvorgang s&tarten\nSuche starten"};
inline constexpr Command LastRecord{18106, u"&Letzter\nLetzter Datensatz", "Ctrl+End", "go-last"};

} // namespace command
