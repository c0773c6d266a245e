// Commands of the address window's side windows (notes, keywords, secondary addresses) and of
// the keyword catalogue and text-module windows.
#pragma once

#include "resources/Command.h"

namespace command {

// Showing the bars
inline constexpr Command ShowSecondaryBar{6004, u"N&ebenadressen"};

// Notes
// The notes take Ctrl+B themselves, as every text control does; the menus name the key.
inline constexpr Command NotesTextModule{
    18956, u"Einfügen von Te&xtbausteinen...\tStrg+B\nEinfügen von Textbausteinen", nullptr,
    "insert-text"};
// Date, time and user name take 18537 to 18539. The word processor's InsertDate and InsertTime
// have 18811 and 18813, so handling those does not cover the notes.
inline constexpr Command NotesDate{18537, u"Da&tum einfügen", nullptr, "view-calendar"};
inline constexpr Command NotesTime{18538, u"&Uhrzeit einfügen", nullptr, "chronometer"};
inline constexpr Command NotesUserName{18539, u"&Benutzername einfügen", nullptr, "user-identity"};
// Unlike date and time, the hyperlink has the same id as the word processor's InsertLink, 18820,
// so code that goes by id meets both.
inline constexpr Command NotesHyperlink{18820, u"&Hyperlink einfügen...", nullptr, "insert-link"};
inline constexpr Command NotesSend{18746, u"Se&nden\nNotizen als E-Mail senden", nullptr,
                                   "mail-send"};
inline constexpr Command NotesPreview{18779, u"&Vorschau\nSeitenansicht der Notizen", nullptr,
                                      "document-print-preview"};
inline constexpr Command NotesPrint{18532, u"&Drucken\nNotizen drucken", nullptr, "document-print"};

inline constexpr Command NotesSpeak{18894, u"Ansa&gen\nNotizen vorlesen", nullptr, "text-speak"};

// Keywords
inline constexpr Command NewKeyword{18544, u"&Neu...\nNeu", nullptr, "list-add"};
// The three keyword commands have the ids of ListNew, ListChange and ListDelete, but declare no
// keys, while the list versions bring F2 and Del. Using ListNew in the address window instead
// would set its F2 against that of NewRecord.
inline constexpr Command ChangeKeyword{18546, u"Än&dern...\nÄndern", nullptr, "document-edit"};
inline constexpr Command DeleteKeyword{18547, u"&Löschen\nLöschen", nullptr, "list-remove"};

// Secondary addresses
inline constexpr Command NewSecondary{18844, u"&Neu...", nullptr, "list-add"};
// Secondary addresses have ids of their own, 18844 to 18846, so they stay distinct from the
// keyword commands, whose labels are nearly the same.
inline constexpr Command ChangeSecondary{18845, u"&Ändern...", nullptr, "document-edit"};
inline constexpr Command DeleteSecondary{18846, u"&Löschen", nullptr, "list-remove"};
inline constexpr Command PreviewSecondary{18910, u"&Vorschau", nullptr, "document-print-preview"};
inline constexpr Command PrintSecondary{18911, u"&Drucken", nullptr, "document-print"};

// The list windows of the keyword catalogue and the text modules
inline constexpr Command CatalogueAssign{
    18852, u"In Adressdatei &zuordnen...\nIn Adressdatei zuordnen", nullptr, "go-jump"};
// Saves with Ctrl+S, whereas SaveRecord in the address window uses Shift+Return and another id.
inline constexpr Command CatalogueSave{18541, u"S&peichern\nSpeichern", "Ctrl+S", "document-save"};
inline constexpr Command CatalogueRestore{18543, u"&Wiederherstellen\nWiederherstellen", nullptr,
                                          "document-revert"};
inline constexpr Command CatalogueClose{18540, u"&Schließen\nSchließen", nullptr, "window-close"};
// Preview, print and direct print (57609, 57607, 57608) come back in the table designer as
// LayoutPreview, LayoutPrint and LayoutPrintDirect with other wording, so each window needs its
// own set.
inline constexpr Command ListPreview{57609, u"&Vorschau\nSeitenansicht", nullptr,
                                     "document-print-preview"};
inline constexpr Command ListPrint{57607, u"&Drucken\nDrucken", "Ctrl+P", "document-print"};
// The tool that prints on the default printer without asking.
inline constexpr Command ListPrintDirect{57608, u"Drucken\nDrucken", nullptr, "document-print"};
// Cut, copy, paste and select all match TextCut, TextCopy, TextPaste and TextSelectAll in id and
// key, so these numbers stand for the same actions in the word processor.
inline constexpr Command ListCut{57635, u"&Ausschneiden\nAusschneiden", "Ctrl+X", "edit-cut"};
inline constexpr Command ListCopy{57634, u"&Kopieren\nKopieren", "Ctrl+C", "edit-copy"};
inline constexpr Command ListPaste{57637, u"&Einfügen\nEinfügen", "Ctrl+V", "edit-paste"};
inline constexpr Command ListSelectAll{57642, u"Alles &markieren", "Ctrl+A", "edit-select-all"};
inline constexpr Command ListNew{18544, u"&Neu...\nNeu", "F2", "list-add"};
// 18545 lies between ListNew and ListChange and has no counterpart among the keyword commands
// above.
inline constexpr Command ListDuplicate{18545, u"&Duplizieren\nDuplizieren", "F4", "edit-copy"};
inline constexpr Command ListChange{18546, u"&Ändern...\nÄndern", nullptr, "document-edit"};
inline constexpr Command ListDelete{18547, u"Lö&schen\nLöschen", "Del", "edit-delete"};
// Assigning text modules has the id 18945 and assigning from the catalogue, CatalogueAssign,
// 18852; a handler for one does not receive the other.
inline constexpr Command TextModuleAssign{18945, u"Zu&ordnen\nZuordnen", nullptr, "go-jump"};

} // namespace command
