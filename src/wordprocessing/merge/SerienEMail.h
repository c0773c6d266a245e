// The serial e-mail: every letter of a mail merge as an HTML message of its own to the address
// of its record, over one SMTP connection, with the same attachments for all.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class Mehrfachbrief;
class QTextDocument;
class SmtpVerbindung;

struct SerienEMailAuftrag
{
    QString absender;
    QString betreff;
    QStringList anlagen;
    bool zip = false; // all attachments in one zip file
    // Where copies of the sent mails go, linked to their records: "Rundschreiben.htm" gives
    // "Rundschreiben 1.htm" for the first letter, "Rundschreiben 2.htm" for the second beside
    // it; none when empty.
    QString kopien;
};

struct SerienEMailErgebnis
{
    int gesendet = 0;
    std::vector<int> gesendeteBriefe; // indexes into the mail merge's list
    QStringList fehler;               // one line per letter not sent
    int kopien = 0;                   // copies stored and linked
    bool abgebrochen = false;
};

// The letter as the HTML body of a mail: it shows the same after the mail's lines were broken
// at its blanks.
QString MailHtml(const QTextDocument& text);

// Sends the letters over the open connection; letters that fail are told in the result and
// the run goes on with the next. The address window is put back on its record afterwards.
// The name of copy n: the chosen name with its extension cut off, a blank, n and ".htm".
QString KopieName(const QString& gewaehlt, int n);

SerienEMailErgebnis SendeSerienEMail(const Mehrfachbrief& merge, const SerienEMailAuftrag& auftrag,
                                     SmtpVerbindung& smtp);
