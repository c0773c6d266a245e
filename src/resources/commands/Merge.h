// Commands of the mail-merge window: moving between letters, printing, saving and sending them,
// and the serial e-mail's attachments and outbox.
#pragma once

#include "resources/Command.h"

namespace command {

// The letter control takes the keys of these four itself (and only with more than one letter),
// so the menu names them without binding them.
inline constexpr Command FirstLetter{18832, u"&Erster\tStrg+Pos1\nErster Brief", nullptr,
                                     "go-first"};
// A tab parts the label from a key that is only displayed: "&Vorheriger", then "Strg+Bild
// aufwärts", and after the newline the longer wording "Vorheriger Brief". The key value stays
// nullptr; filling it in too would bind the key a second time, beside the letter control.
inline constexpr Command PreviousLetter{18833, u"&Vorheriger\tStrg+Bild aufwärts\nVorheriger Brief",
                                        nullptr, "go-previous"};
inline constexpr Command NextLetter{18834, u"&Nächster\tStrg+Bild abwärts\nNächster Brief", nullptr,
                                    "go-next"};
inline constexpr Command LastLetter{18835, u"&Letzter\tStrg+Ende\nLetzter Brief", nullptr,
                                    "go-last"};
inline constexpr Command DeleteLetter{18836, u"&Löschen\nBrief aus der Liste nehmen", nullptr,
                                      "list-remove"};
inline constexpr Command PrintAllLetters{23201, u"D&rucken aller Briefe\nAlle Briefe drucken",
                                         nullptr, "document-print"};
// 57604 is also the id of SaveTextAs in the word-processor windows. Code that goes by id has to
// know its window: there the text is saved, here one letter out of several.
inline constexpr Command SaveLetterAs{57604, u"Speichern &als...\nDiesen Brief speichern", nullptr,
                                      "document-save-as"};
inline constexpr Command SaveAllLetters{
    18842, u"S&peichern aller Briefe als...\nAlle Briefe in einem Dokument speichern", nullptr,
    "document-save-all"};
inline constexpr Command SendAllLetters{
    18839, u"Senden aller &Briefe\nAlle Briefe als E-Mail senden", nullptr, "mail-send"};
// The zipped variant has an id of its own, 18841 against 18839 for SendAllLetters, so it needs its
// own case in a handler.
inline constexpr Command SendAllLettersZip{18841, u"Senden aller Briefe als ZIP-&Datei", nullptr,
                                           "package-x-generic"};
inline constexpr Command OpenLetterTemplate{57601, u"Briefvorlage ö&ffnen...\nAndere Vorlage",
                                            "Ctrl+O", "document-open"};
inline constexpr Command SendSerialEMail{18029, u"Se&nden\nSerien-E-Mail senden", nullptr,
                                         "mail-send"};
inline constexpr Command SendSerialAndAssign{
    18848, u"Senden und in Adressdatei &zuordnen...\nSenden und Kopien den Adressen zuordnen",
    nullptr, "mail-send-receive"};
inline constexpr Command NewAttachment{18028, u"&Neu...\nAnlage hinzufügen", nullptr,
                                       "mail-attachment"};
inline constexpr Command AttachmentsAsZip{19154, u"Senden als &ZIP-Datei\nAnlagen als ZIP-Datei",
                                          nullptr, "package-x-generic"};
inline constexpr Command OutboxSettings{19153, u"&Postausgang-Einstellungen...\nPostausgang",
                                        nullptr, "mail-folder-outbox"};

// Id and key equal those of OpenLetterTemplate; only the wording turns from letter to e-mail. Use
// one or the other in a window: with both, the same command would appear twice and Ctrl+O would be
// ambiguous.
inline constexpr Command OpenSerialTemplate{57601, u"E-Mail-Vorlage ö&ffnen...\nAndere Vorlage",
                                            "Ctrl+O", "document-open"};
// Wording of SaveAllLetters for e-mails under the same id 18842, so whatever handles that id
// serves both.
inline constexpr Command SaveAllEMails{
    18842, u"S&peichern aller E-Mails als...\nAlle E-Mails in einem Dokument speichern", nullptr,
    "document-save-all"};
// Adjacent literals join into one string, so the space before the first closing quote is what
// keeps "speichern" and "und" apart. Letters are saved one by one here, whereas SaveAllLetters
// puts them into a single document.
inline constexpr Command SaveAllAndAssign{
    18849,
    u"Speichern aller Briefe und in Adressdatei &zuordnen...\nJeden Brief einzeln speichern "
    u"und seiner Adresse zuordnen",
    nullptr, "document-save"};
inline constexpr Command SaveAllEMailsAndAssign{
    18849,
    u"Speichern aller E-Mails &und in Adressdatei zuordnen...\nJede E-Mail einzeln speichern "
    u"und ihrer Adresse zuordnen",
    nullptr, "document-save"};
inline constexpr Command PrintAllEMails{23201, u"D&rucken aller E-Mails\nAlle E-Mails drucken",
                                        nullptr, "document-print"};
// Key and icon are left out and fall back to what Command gives them by default. The zoom boxes of
// the picture window and the print-format designer use the same id 18828.
inline constexpr Command MergeZoomBox{18828, u"Zoom\nZoom"};
// The two pages of the window: the letter shown and the list of all letters.
inline constexpr Command GoToLetters{19151, u"&Briefe\nBrief zeigen", nullptr, "document-edit"};
// The e-mail wording of GoToLetters, with the same id 19151. Only the list page, GoToAddressList,
// has a different id.
inline constexpr Command GoToEMails{19151, u"E-&Mails\nE-Mail zeigen", nullptr, "mail-message"};
inline constexpr Command GoToAddressList{18902, u"&Adressenliste\nAdressenliste zeigen", nullptr,
                                         "view-list-details"};
inline constexpr Command GoToLetterOfRow{19152, u"&Gehe zu\nBrief dieser Adresse zeigen", nullptr,
                                         "go-jump"};
inline constexpr Command OpenAttachment{18698, u"Ö&ffnen\nAnlage öffnen", nullptr, "document-open"};
inline constexpr Command ExploreAttachment{
    18693, u"Ordner im Datei&manager\nOrdner der Anlage im Dateimanager zeigen", nullptr,
    "folder-open"};

} // namespace command
