// Commands of the internet window: its services, the page shown and the link of a stored page.
#pragma once

#include "resources/Command.h"

namespace command {

// Number 19111 is shared with SearchInternet of the address window.
inline constexpr Command SearchServices{19111, u"&Suchen...\nIn anderen Suchdiensten suchen",
                                        nullptr, "edit-find"};
inline constexpr Command FirstService{19112, u"E&rster\nErster Suchdienst", "Ctrl+Home",
                                      "go-first"};
// The page keys are written in QKeySequence's portable spelling, "PgUp" and "PgDown"; the German
// key names would not be understood.
inline constexpr Command PreviousService{19113, u"&Vorheriger\nVorheriger Suchdienst", "Ctrl+PgUp",
                                         "go-previous"};
inline constexpr Command NextService{19114, u"&Nächster\nNächster Suchdienst", "Ctrl+PgDown",
                                     "go-next"};
inline constexpr Command LastService{19115, u"&Letzter\nLetzter Suchdienst", "Ctrl+End", "go-last"};
// The "Gehe zu" entries: one per service of the window.
inline constexpr Command GoToService{18150, u""};
// Marks the end of the run and is itself part of it. Moving it changes kGoToServices, and no other
// command may take a number between 18150 and 18199.
inline constexpr Command GoToServiceLast{18199, u""};
// Both ends count, hence the + 1: 18199 - 18150 + 1 = 50 entries. Entry i, from 0 to 49, has the
// number GoToService.id + i; a service beyond the fiftieth would have no number in the run.
inline constexpr int kGoToServices = GoToServiceLast.id - GoToService.id + 1;
inline constexpr Command ServicesBox{19122, u"Suchdienst"};

inline constexpr Command PageSaveAs{57604, u"Speichern &als...\nSeite speichern", nullptr,
                                    "document-save-as"};
inline constexpr Command AssignLink{
    19121, u"Verknüpfung in Adressdatei &zuordnen...\nSeite als Dokument der Adresse speichern",
    nullptr, "insert-link"};
inline constexpr Command PagePrint{18532, u"&Drucken\nSeite drucken", nullptr, "document-print"};
inline constexpr Command Offline{19119, u"&Offlinebetrieb"};
// These four share numbers, keys and icons with the editing commands of other windows, so here too
// the window decides what is cut, copied or pasted.
inline constexpr Command PageCut{57635, u"&Ausschneiden", "Ctrl+X", "edit-cut"};
inline constexpr Command PageCopy{57634, u"&Kopieren", "Ctrl+C", "edit-copy"};
inline constexpr Command PagePaste{57637, u"&Einfügen", "Ctrl+V", "edit-paste"};
inline constexpr Command PageSelectAll{57642, u"Alles &markieren", "Ctrl+A", "edit-select-all"};
// "Ansicht" also holds "&Symbolleiste" and "Status&zeile", whose letters every window shares.
inline constexpr Command PageBack{53700, u"Zu&rück", "Alt+Left", "go-previous-view"};
inline constexpr Command PageForward{53704, u"&Vorwärts", "Alt+Right", "go-next-view"};
inline constexpr Command PageHome{53702, u"S&tartseite", nullptr, "go-home"};
// Numbered 53701, between PageBack and PageHome, so the numbers do not follow the order of the
// lines.
inline constexpr Command PageStop{53701, u"A&bbrechen\nLaden abbrechen", "Esc", "process-stop"};
// Has 18097, outside the run of 53700 to 53704 that the other page commands above use.
inline constexpr Command PageReload{18097, u"&Aktualisieren\nSeite neu laden", "F5",
                                    "view-refresh"};

} // namespace command
