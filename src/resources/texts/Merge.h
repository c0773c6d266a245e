// Texts of the mail merge: letters of one template to a range of records, and the serial
// e-mail.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text MergeLettersCaption{6001, u"Mehrfachbrief..."};
inline constexpr Text MergeTemplateFile{5500, u"&Datei"};
inline constexpr Text MergeTemplateCreate{5501, u"&Erfassen "};
inline constexpr Text MergeLettersTitle{12405, u"Mehrfachbrief: "};
inline constexpr Text MergeSerialTitle{12533, u"Serien-E-Mail: "};
// Asked before a serial e-mail that has not gone out closes: its subject and attachments cannot
// be saved.
inline constexpr Text CloseUnsentSerialMail{
    0, u"Betreff und Anlagen dieser Serien-E-Mail werden nirgends gespeichert. Soll das Fenster "
       u"trotzdem geschlossen werden?"};
// The same where only a subject, or only attachments, would be lost.
inline constexpr Text CloseUnsentSubject{
    0, u"Der Betreff dieser Serien-E-Mail wird nirgends gespeichert. Soll das Fenster trotzdem "
       u"geschlossen werden?"};
inline constexpr Text CloseUnsentAttachments{
    0, u"Die Anlagen dieser Serien-E-Mail werden nirgends gespeichert. Soll das Fenster trotzdem "
       u"geschlossen werden?"};
// The attachment list's columns beside "Dateiname" and "Geändert am".
inline constexpr Text AttachmentType{12216, u"Typ"};
inline constexpr Text AttachmentCreated{12305, u"Erfasst am"};
inline constexpr Text MergeCombineCaption{12406, u"Mehrfachbrief zusammenfassen... "};
inline constexpr Text MergeCombineLabel{12407, u"Bisher bearbeitet:"};
inline constexpr Text MergeTemplateLabel{20622, u"&Vorlage:"};
inline constexpr Text MergeSubjectLabel{20623, u"&Betreff:"};
inline constexpr Text MergeAttachmentsLabel{20624, u"&Anlagen:"};
inline constexpr Text MergeSendingCaption{12239, u"E-Mail senden..."};
inline constexpr Text MergeSendingLabel{12240, u"Bisher gesendet:"};
inline constexpr Text MergeSendingBar{10028, u" Senden"};
// The name of the zip file that packs the attachments of a serial e-mail.
inline constexpr Text MergeAttachmentsZip{12160, u"Anlagen"};
inline constexpr Text MergeSearchAddresses{12399, u"Suche E-Mail-Adressen..."};
inline constexpr Text MergePrintedLabel{12409, u"Bisher Dokumente:"};
inline constexpr Text MergeRefreshFailed{20366, u"Fehler beim Aktualisieren der Dokumentdatei!"};
inline constexpr Text MergeNotTemplate{20360, u"Die Datei ist keine Brief- oder E-Mail-Vorlage!"};
inline constexpr Text MergeNoEMailField{
    20340, u"Die Datei enthält kein Feld mit Eigenschaft EMAIL. Benutzen Sie bitte den "
           u"Maskendesigner, um die Eigenschaft zu setzen und wiederholen."};
inline constexpr Text MergeNoEMailFieldOffer{
    20415, u"Die Datei enthält kein Feld mit Eigenschaft EMAIL. Benutzen Sie bitte den "
           u"Maskendesigner, um die Eigenschaft zu setzen. Wollen Sie jetzt das tun?"};
inline constexpr Text MergeNoAddresses{20520, u"Keine E-Mail-Adressen gefunden!"};
inline constexpr Text MergeNoLetters{20627, u"Der Datenbereich enthält keinen Datensatz."};
inline constexpr Text MergeNothingSent{20343, u"Keine E-Mail wurde versendet!"};
inline constexpr Text MergeAllSent{
    20344, u"Versand erfolgreich durchgeführt. Es wurde(n) %1 E-Mails gesendet. "};
inline constexpr Text MergeMoreNotSent{20658, u"… und %1 weitere."};
inline constexpr Text MergePartlySent{
    20479, u"Versand teilweise durchgeführt. Es wurde(n) %1 E-Mails gesendet.\n%2 E-Mails konnten "
           u"nicht gesendet werden. Bitte sehen Sie die E-Mail-Adressen-Liste an und wiederholen."};
// The lines above a serial e-mail's stored copy.
inline constexpr Text CopySent{12542, u"Gesendet:  "};
inline constexpr Text CopyTo{12543, u"An:  "};
inline constexpr Text CopySubject{12544, u"Betreff:  "};
inline constexpr Text CopyAttachments{12545, u"Anlagen:  "};
inline constexpr Text MergeEmptyText{
    20342, u"Die E-Mail enthält keinen Text! Wollen Sie trotzdem versenden?"};
inline constexpr Text MergeColumnNumber{20628, u"Lfd."};
inline constexpr Text MergeColumnAddress{20629, u"E-Mail"};
inline constexpr Text MergeColumnName{20630, u"Name"};
inline constexpr Text MergeColumnProblem{20631, u"Hinweis"};

// The pages of the window and its status texts.
inline constexpr Text MergePageLetter{12397, u"Brief"};
inline constexpr Text MergePageEMail{12159, u"E-Mail"};
inline constexpr Text MergePageAddresses{12158, u"Adressenliste"};
inline constexpr Text MergeStatusLetter{12394, u"Dok.  "};
inline constexpr Text MergeFirstLetter{20361, u"Erstes Dokument."};
inline constexpr Text MergePreviousLetter{20362, u"Vorheriges Dokument."};
inline constexpr Text MergeNextLetter{20363, u"Nächstes Dokument."};
inline constexpr Text MergeLastLetter{20364, u"Letztes Dokument."};
inline constexpr Text MergeNoLettersLeft{20365, u"Kein Dokument mehr vorhanden!"};
// The folder that the letters saved one by one go to, below the program folder.
inline constexpr Text MergeLettersFolder{12523, u"Briefe"};
// Before letters or copies are saved one by one under numbered names of which some are there:
// %1 the folder, %2 how many are there, %3 the first of them.
inline constexpr Text MergeFilesThere{
    0, u"Im Ordner „%1“ gibt es schon %2 Dateien mit den Namen, unter denen die Briefe gespeichert "
       u"werden sollen, darunter „%3“. Darin können Briefe anderer Datensätze oder anderer "
       u"Benutzer stehen.\nSollen diese Dateien ersetzt werden?"};
// The same where one of them is there: %1 the folder, %2 its name.
inline constexpr Text MergeFileThere{
    0, u"Im Ordner „%1“ gibt es schon eine Datei mit einem der Namen, unter denen die Briefe "
       u"gespeichert werden sollen: „%2“. Sie kann Briefe anderer Datensätze oder anderer Benutzer "
       u"enthalten.\nSoll diese Datei ersetzt werden?"};
// The folder that the stored copies of serial e-mails go to, below the program folder.
inline constexpr Text EMailCopiesFolder{12524, u"E-Mails"};
inline constexpr Text MergePreview{20632, u"Vor&schau "};

} // namespace text
