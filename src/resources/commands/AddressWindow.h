// Commands of the address window that act on the file, its records and its formats beyond
// entering and moving: output, exchange, search, sorting, the side bars, the designers and
// letters. Each has its place in the window's menus; the feature that does the work gives it
// its handler.
#pragma once

#include "resources/Command.h"

namespace command {

// File
inline constexpr Command BackUpFile{18727, u"Datei &sichern..."};
// With no line feed in the text, ToolTip() falls back on the menu text: "Speichern &als..." gives
// "Speichern als".
inline constexpr Command SaveRecordsAs{18077, u"Speichern &als..."};
inline constexpr Command MoveRecords{18078, u"Versc&hieben..."};
inline constexpr Command MergeFiles{18079, u"&Zusammenführen..."};
inline constexpr Command ImportRecords{18082, u"I&mportieren..."};
inline constexpr Command ExportRecords{18081, u"E&xportieren..."};
// Not to be mixed up with the other entries that say "wiederherstellen": RestoreFile is 18728,
// RevertMask 18091 and Redo 57644.
inline constexpr Command RestoreRecords{18098, u"&Wiederherstellen..."};
inline constexpr Command Reorganise{18075, u"&Reorganisieren"};
inline constexpr Command Properties{18080, u"Ei&genschaften..."};
// ToolTip() strips dots and mnemonics only in its fallback. A text after the line feed comes back
// as written, so this tip keeps its dots: "Liste drucken...".
inline constexpr Command PrintList{18084, u"&Liste\nListe drucken..."};
inline constexpr Command PrintLabels{18085, u"&Etiketten\nEtiketten drucken..."};
inline constexpr Command PrintIndexCard{18087, u"&Karteikarte\nKarteikarte drucken..."};

// The pop-up of a field on the form and of a cell's editor in the table
inline constexpr Command FieldUndo{57643, u"&Rückgängig", nullptr, "edit-undo"};
// CutRecord, DesignerCut and PageCut carry 57635 too, and copy and paste share 57634 and 57637 in
// the same way. Code that goes by the number alone cannot tell the text of a field from a whole
// record; it has to know where the command came from.
inline constexpr Command FieldCut{57635, u"&Ausschneiden", nullptr, "edit-cut"};
inline constexpr Command FieldCopy{57634, u"&Kopieren", nullptr, "edit-copy"};
inline constexpr Command FieldPaste{57637, u"&Einfügen", nullptr, "edit-paste"};
// MenuText() cuts at the line feed only, so "Strg+B" stays in it after the tab, where Qt's menus
// show a key. It is mere text: keys is null, and nothing here binds the key.
inline constexpr Command FieldInsertTextModule{18950, u"Einfügen von Te&xtbausteinen...\tStrg+B",
                                               nullptr, "insert-text"};
inline constexpr Command FieldDelete{57632, u"Löschen", nullptr, "edit-delete"};
inline constexpr Command FieldSelectAll{57642, u"Alles &markieren", nullptr, "edit-select-all"};
// This and the next three repeat the numbers of Telephone, Fax, EMail and Internet (18034 to
// 18037) under other texts and without their keys. A key added here would stand twice wherever
// both sets are active.
inline constexpr Command FieldPhone{18034, u"&Telefon", nullptr, "call-start"};
inline constexpr Command FieldSendFax{18035, u"&Fax senden...", nullptr, "document-send"};
inline constexpr Command FieldSendMail{18036, u"E-Mail se&nden", nullptr, "mail-message-new"};
inline constexpr Command FieldOpenPage{18037, u"&Internetseite öffnen", nullptr,
                                       "internet-web-browser"};
// Text and icon equal those of Calendar, but that one is 18868: only the number tells the field's
// calendar from the program's.
inline constexpr Command FieldCalendar{18929, u"Ka&lender", nullptr, "view-calendar"};

// The record clipboard
inline constexpr Command CutRecord{57635, u"&Ausschneiden\nDatensatz ausschneiden", "Ctrl+X",
                                   "edit-cut"};
// Two keys for one command: Ctrl+C is the one shown, Ctrl+Ins works beside it. The separator must
// be "; ", because QKeySequence reads a comma as the next step of one key sequence.
inline constexpr Command CopyRecord{57634, u"&Kopieren\nDatensatz kopieren", "Ctrl+C; Ctrl+Ins",
                                    "edit-copy"};
inline constexpr Command PasteRecord{57637, u"&Einfügen\nDatensatz einfügen", "Ctrl+V; Shift+Ins",
                                     "edit-paste"};

// Letters
inline constexpr Command SingleLetter{18724, u"Einzel&brief", "Ctrl+F"};
inline constexpr Command MultipleLetter{18726, u"&Mehrfachbrief..."};
// Ctrl+S belongs to the serial letter here, not to saving.
inline constexpr Command SerialLetter{18750, u"&Serienbrief...", "Ctrl+S"};

// Side bars
inline constexpr Command ViewNotes{18416, u"&Notizen"};
inline constexpr Command ViewKeywords{18418, u"Stich&wörter"};
inline constexpr Command ViewDocuments{18023, u"&Dokumente"};
inline constexpr Command ViewAppointments{18417, u"T&ermine"};
inline constexpr Command KeywordCatalog{18548, u"Ka&talog...", nullptr, "view-list-text"};
// Same text and icon as KeywordCatalog; 18548 and 18710 are all that tells the two catalogues
// apart.
inline constexpr Command DocumentCatalog{18710, u"Ka&talog...", nullptr, "view-list-text"};

// Search
inline constexpr Command ExtendedFilter{18780, u"Er&weiterter Suchfilter..."};
inline constexpr Command ChangeCriteria{18100, u"Such&kriterien ändern"};
inline constexpr Command SaveFilter{18107, u"Suchfilter s&peichern..."};
inline constexpr Command LoadFilter{18101, u"Su&chfilter laden..."};
inline constexpr Command QuickSearch{18908, u"&Schnell-Suche..."};
inline constexpr Command FullTextSearch{18110, u"Vollte&xt-Suche..."};
inline constexpr Command SelectAllDuplicates{18752, u"&Alle Dubletten selektieren"};
// Number 19111 is also that of SearchServices in the internet window, which has another text, a
// tool tip and an icon.
inline constexpr Command SearchInternet{19111, u"Suchen im &Internet..."};
inline constexpr Command Replace{18109, u"&Ersetzen..."};
inline constexpr Command SortCriteria{18111, u"&Sortierkriterien..."};

// Formats and designers
inline constexpr Command MaskDesigner{18400, u"&Maske"};
inline constexpr Command DesignTables{18404, u"&Tabellen"};
inline constexpr Command DesignLists{18405, u"&Listen"};
inline constexpr Command DesignLabels{18406, u"&Etiketten"};
inline constexpr Command DesignIndexCards{18407, u"&Karteikarten"};
inline constexpr Command LetterTemplates{18797, u"&Brief- und E-Mail-Vorlagen"};

// Directory, map and communication
inline constexpr Command PhoneBook{18909, u"Teilnehmer im &Telefonbuch"};
inline constexpr Command ShowOnMap{18718, u"Adresse in Karte / &Route", "Ctrl+K"};
inline constexpr Command SerialEMail{18725, u"&Serien-E-Mail..."};
inline constexpr Command SerialFax{18751, u"Serien-Fa&x..."};
inline constexpr Command AddToAddressBook{18936, u"Z&ufügen in E-Mail-Adressbuch..."};

} // namespace command
