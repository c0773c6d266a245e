// Texts of sending e-mail: the mail program, zipped attachments, the outbox settings and the
// SMTP dialogue of the serial e-mail.
#pragma once

#include "resources/Text.h"

namespace text {

// The mail program: the message names the file that was to be sent on a line of its own, then
// what to do. A mail without a file is said as the address window says it (texts/Desktop.h).
inline constexpr Text NoMailProgram{
    20477, u"Auf diesem Rechner ist kein E-Mail-Programm eingerichtet, das eine E-Mail mit dieser "
           u"Datei anlegen könnte:\n%1\nRichten Sie in der Arbeitsumgebung ein "
           u"E-Mail-Programm als Standard ein und wiederholen Sie."};
inline constexpr Text NoMailProgramForFiles{
    20477, u"Auf diesem Rechner ist kein E-Mail-Programm eingerichtet, das eine E-Mail mit diesen "
           u"Dateien anlegen könnte:\n%1\nRichten Sie in der Arbeitsumgebung ein "
           u"E-Mail-Programm als Standard ein und wiederholen Sie."};
inline constexpr Text MailProgramFailed{
    20478, u"Das E-Mail-Programm der Arbeitsumgebung konnte keine E-Mail mit dieser Datei "
           u"anlegen:\n%1\nPrüfen Sie, ob es als Standard eingerichtet ist und startet, und "
           u"wiederholen Sie."};
inline constexpr Text MailProgramFailedForFiles{
    20478, u"Das E-Mail-Programm der Arbeitsumgebung konnte keine E-Mail mit diesen Dateien "
           u"anlegen:\n%1\nPrüfen Sie, ob es als Standard eingerichtet ist und startet, und "
           u"wiederholen Sie."};
// A ZIP file the mail program did not take is deleted again; the message names it and what it
// held, as the user's own files.
inline constexpr Text NoMailProgramForZip{
    20477, u"Auf diesem Rechner ist kein E-Mail-Programm eingerichtet, das eine E-Mail mit der "
           u"ZIP-Datei „%1“ anlegen könnte. Sie enthielt:\n%2\nDie ZIP-Datei wurde wieder "
           u"gelöscht. Richten Sie in der Arbeitsumgebung ein E-Mail-Programm als Standard ein "
           u"und wiederholen Sie."};
inline constexpr Text MailProgramFailedForZip{
    20478, u"Das E-Mail-Programm der Arbeitsumgebung konnte keine E-Mail mit der ZIP-Datei „%1“ "
           u"anlegen. Sie enthielt:\n%2\nDie ZIP-Datei wurde wieder gelöscht. Prüfen Sie, ob es "
           u"als Standard eingerichtet ist und startet, und wiederholen Sie."};
inline constexpr Text RecipientRefused{
    20600, u"Die E-Mail-Adresse enthält unzulässige Zeichen und wird nicht verwendet:\n"};
inline constexpr Text AttachmentMissing{20601,
                                        u"Die Anlage kann nicht gelesen werden. Die E-Mail wird "
                                        u"nicht versendet:\n"};

// Zipped attachments
inline constexpr Text NoTempFolder{20215,
                                   u"Das temporäre Verzeichnis konnte nicht ermittelt werden!"};

// The outbox settings
inline constexpr Text OutboxTitle{16660, u"E-Mail-Übertragung"};
inline constexpr Text OutboxUserGroup{20602, u"Benutzerinfo"};
inline constexpr Text OutboxReplyAddress{20603, u"A&ntwortadresse:"};
inline constexpr Text OutboxServerGroup{20604, u"Postausgang"};
inline constexpr Text OutboxServer{20605, u"&Server (SMTP):"};
inline constexpr Text OutboxFormat{20606, u"Senden im &Format:"};
inline constexpr Text OutboxFormatHtml{20607, u"HTML"};
inline constexpr Text OutboxFormatText{20608, u"Nur Text"};
inline constexpr Text OutboxSearch{20609, u"Su&chen"};
inline constexpr Text NoSmtpServer{20510, u"SMTP-Servername nicht vorhanden. Bitte korrigieren."};
// Where the server is set, said after the message above when a serial e-mail is sent: in the
// outbox settings that open next, named by their title, and by the menu entry that opens them.
inline constexpr Text SmtpServerWhere{
    0, u"Tragen Sie ihn im Fenster „E-\u2060Mail-\u2060Übertragung“ ein, das sich jetzt öffnet. Im "
       u"Fenster der Serien-E-Mail erreichen Sie es jederzeit über "
       u"„Anlagen\u00A0>\u00A0Postausgang-\u2060Einstellungen...“."};
inline constexpr Text SettingsCurrent{20511, u"Die Einstellungen sind aktuell."};
inline constexpr Text SmtpServerNotFound{20513, u"SMTP-Servername nicht gefunden."};
inline constexpr Text ReplyAddressNotFound{20514, u"Antwortadresse nicht gefunden."};

// The SMTP dialogue; the first four follow the code of the reply that was not expected.
inline constexpr Text SmtpServerError{20610, u"SMTP-Server-Fehler"};
inline constexpr Text SmtpNotAvailable{20611, u"SMTP-Server nicht verfügbar"};
inline constexpr Text SmtpNotReadyForData{20612,
                                          u"SMTP-Server ist nicht bereit, die Daten zu lesen"};
inline constexpr Text SmtpSessionNotEnded{20613,
                                          u"Die Sitzung wurde nicht vom SMTP-Server beendet"};
inline constexpr Text SmtpSocketError{20614, u"Socket-Fehler"};
inline constexpr Text SmtpCannotConnect{20615, u"Serveranschluss zurzeit nicht möglich"};
inline constexpr Text SmtpNoGreeting{20616, u"Server antwortet nicht."};
inline constexpr Text SmtpNotConnected{20617, u"Anschluss wird benötigt"};
inline constexpr Text SmtpNoRecipient{20618, u"Kein Empfänger"};
inline constexpr Text SmtpTimeOut{20619, u"Zeitüberschreitung: Der SMTP-Server antwortet nicht."};
inline constexpr Text SmtpBadAddress{20620, u"Unzulässige E-Mail-Adresse"};
inline constexpr Text SmtpNoRecipientAccepted{20621,
                                              u"Der SMTP-Server hat keinen Empfänger angenommen"};

// Encryption of the SMTP connection: the server and the reason follow.
inline constexpr Text SmtpCertificateRefused{
    20650, u"Das Zertifikat des SMTP-Servers %1 wurde nicht angenommen:\n%2\nDie Verbindung "
           u"wurde getrennt, es wurde nichts gesendet."};
inline constexpr Text SmtpTlsFailed{
    20651, u"Die verschlüsselte Verbindung zum SMTP-Server %1 kam nicht zustande:\n%2\nDie "
           u"Verbindung wurde getrennt, es wurde nichts gesendet."};
inline constexpr Text SmtpNoTls{20652,
                                u"Auf diesem System steht keine Verschlüsselung (OpenSSL) bereit."};
inline constexpr Text SmtpPlainAfterStartTls{
    20653, u"Der Server hat vor der Verschlüsselung weitere unverschlüsselte Daten gesandt."};
// What the outbox settings find out about the server.
inline constexpr Text OutboxChecking{20654, u"Die Verbindung zu %1 wird geprüft …"};
inline constexpr Text OutboxEncrypted{
    20655, u"Die E-Mails gehen verschlüsselt an %1, sein Zertifikat ist gültig."};
inline constexpr Text OutboxUnencrypted{
    20656, u"%1 bietet keine Verschlüsselung an: Die E-Mails gehen unverschlüsselt an diesen "
           u"Server."};
inline constexpr Text SentUnencrypted{
    20657, u"Die E-Mails gingen unverschlüsselt an %1, denn der Server bietet keine "
           u"Verschlüsselung an."};

} // namespace text
