// Commands that work with or without an open window: files, the program's windows and tools,
// the window menu and help.
#pragma once

#include "resources/Command.h"

namespace command {

// Files
inline constexpr Command NewFile{18074, u"&Neu anlegen...\nNeue Adressdatei anlegen", "Ctrl+N",
                                 "document-new"};
inline constexpr Command OpenFile{18071, u"Ö&ffnen...\nAdressdatei öffnen", "Ctrl+O",
                                  "document-open"};
inline constexpr Command DeleteFile{
    18076, u"&Löschen...\nAdressdatei mit allen Begleitdateien löschen", nullptr, "edit-delete"};
// First of a run that ends with RecentFile4: 18203 - 18200 + 1 = 4 numbers, with only the two ends
// declared by name. 18201 and 18202 belong to the run, so no other command may take them.
inline constexpr Command RecentFile1{18200, u"&1"};
inline constexpr Command RecentFile4{18203, u"&4"};
// FaxPageSetup repeats this number and text for the fax window; a change to one has to be made in
// the other as well.
inline constexpr Command PageSetup{57605, u"Seite e&inrichten..."};
inline constexpr Command PrintSetup{57606, u"Druckereinrich&tung...\nDruckereinrichtung", nullptr,
                                    "document-print"};
inline constexpr Command RestoreFile{18728, u"Datei &wiederherstellen..."};
// Alt+F4 ends the program, while Ctrl+F4, the key of Close, shuts one window only.
inline constexpr Command Exit{57665, u"&Beenden\nProgramm beenden", "Alt+F4", "application-exit"};

// Windows and tools
inline constexpr Command About{57664, u"In&fo über...", nullptr, "help-about"};
inline constexpr Command Lookup{18401, u"&Auskunft\nPost-, Bank- und Telefonauskunft", "F9",
                                "system-search"};
inline constexpr Command Users{18402, u"&Benutzer...", nullptr, "system-users"};
inline constexpr Command Pictures{18413, u"Bild&verarbeitung", nullptr, "image-x-generic"};
inline constexpr Command DefineDuplicates{18409, u"D&ubletten definieren..."};
inline constexpr Command ManageFavourites{19123, u"&Favoriten verwalten...", nullptr, "bookmarks"};
// FilterOptions has the same number, 18410, but calls itself "Filteraufbau...". Looking up a text
// by number is therefore ambiguous; take it from the constant.
inline constexpr Command Options{18410, u"&Einstellungen...", nullptr, "configure"};
inline constexpr Command SpeechOptions{18412, u"&Sprachausgabe..."};
inline constexpr Command Telephone{18034, u"&Telefon...\nTelefonieren", "Ctrl+T", "call-start"};
inline constexpr Command Fax{18035, u"&Fax...", nullptr, "document-send"};
// FieldProperties in the designer uses Ctrl+E as well, so the two must not be active in the same
// context.
inline constexpr Command EMail{18036, u"&E-Mail\nE-Mail schreiben", "Ctrl+E", "mail-message-new"};
inline constexpr Command Internet{18037, u"&Internet\nInternetseite öffnen", "Ctrl+I",
                                  "internet-web-browser"};
inline constexpr Command TextModules{18941, u"Te&xtbausteine definieren..."};
inline constexpr Command Calendar{18868, u"Ka&lender", nullptr, "view-calendar"};
inline constexpr Command Planner{18096, u"Termin&planer\nTerminplaner öffnen", "F8",
                                 "view-calendar-day"};
inline constexpr Command AddressBook{18934, u"E-Mail-A&dressbuch...", nullptr,
                                     "x-office-address-book"};
inline constexpr Command Tips{18604, u"Ti&pps und Tricks", nullptr, "help-hint"};
inline constexpr Command WebSite{18549, u"&Norvex im Internet"};
inline constexpr Command Support{18550, u"&Support im Internet"};
// StandardToolBar has this number too, with its own menu text and a tool tip, since it stands in a
// sub-menu of the designers.
inline constexpr Command ToolBar{18739, u"&Symbolleiste"};
inline constexpr Command StatusBar{18734, u"Status&zeile"};
inline constexpr Command Close{18070, u"&Schließen\nFenster schließen", "Ctrl+F4", "window-close"};
// Reads like Close in the menu but is a command of its own: Close is 18070 and has the key, the
// icon and a tool tip of its own, while this one has neither key nor icon and its tip falls back
// on "Schließen".
inline constexpr Command CloseWindow{18414, u"&Schließen"};
inline constexpr Command CloseAll{18415, u"&Alle schließen"};
inline constexpr Command Table{18090, u"&Tabelle\nTabellenansicht ein/aus", "F7",
                               "view-list-details"};
// The text after the line feed equals what the fallback of ToolTip() would give, "Suchfilter
// ein/aus". When the menu text changes, the tip does not follow and has to be changed by hand.
inline constexpr Command SearchFilter{18102, u"Such&filter ein/aus\nSuchfilter ein/aus", "F3",
                                      "view-filter"};

// Window menu
inline constexpr Command Cascade{18951, u"Überla&ppend"};
inline constexpr Command TileHorizontally{18952, u"Ü&bereinander"};
inline constexpr Command TileVertically{18953, u"&Nebeneinander"};
inline constexpr Command ArrangeIcons{18954, u"Sy&mbole anordnen"};
// From here to WindowChooser at 19009 lie nine numbers, 19000 to 19008, of which only this first
// one has a name. A new command should not be given one of them.
inline constexpr Command WindowFirst{19000, u"&1"};
inline constexpr Command WindowChooser{19009, u"&Fenster..."};

// Help
inline constexpr Command HelpContents{57666, u"&Inhalt\nHandbuch öffnen", "F1", "help-contents"};
inline constexpr Command HelpFind{57667, u"Hilfe suchen &zu...\nIm Handbuch suchen", nullptr,
                                  "help-contextual"};

} // namespace command
