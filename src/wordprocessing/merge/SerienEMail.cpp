/*
 * Builds and sends one mail per entry of the merge and, if wished, files a copy. SendeSerienEMail
 * packs the attachments once, then has the merge fill a fresh TextDokument for each index, turns
 * it into mail HTML with MailHtml and hands it to the SMTP connection. SpeichereKopie writes its
 * heading into that same document, so it runs after the sending and the mail goes out without the
 * heading. Trouble with a single letter becomes a line in the result, while a failed zip or a
 * refused progress step sets abgebrochen.
 */
#include "wordprocessing/merge/SerienEMail.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/memo/MemoAenderung.h"
#include "addresswindow/FensterDoc.h"
#include "communication/MimeNachricht.h"
#include "communication/SmtpVerbindung.h"
#include "communication/ZipAttachments.h"
#include "foundation/LLocale.h"
#include "foundation/Numbers.h"
#include "foundation/progress/LongRun.h"
#include "platform/TempFolder.h"
#include "resources/texts/Merge.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/merge/Mehrfachbrief.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTextCursor>

namespace {

// The copy: what was sent, to whom and with what, above the letter.
bool SpeichereKopie(const Mehrfachbrief& merge, int index, TextDokument& brief, const QString& path,
                    const QString& adresse, const SerienEMailAuftrag& auftrag, QString& fehler)
{
    // The heading is written into brief itself and stays there, so the mail's HTML must have been
    // taken from it before.
    QTextCursor cursor(&brief.Text());
    cursor.movePosition(QTextCursor::Start);
    QString kopf =
        text::CopySent.Str() + QLocale(QLocale::German).toString(QDate::currentDate(), u"dddd, ") +
        LLocale::CurrentDateText() + QStringLiteral("    ") + LLocale::CurrentTimeText() + u'\n' +
        text::CopyTo.Str() + adresse + u'\n' + text::CopySubject.Str() + auftrag.betreff + u'\n';
    // These are the paths as ordered, even when the mail carried one zip in their place.
    if (!auftrag.anlagen.isEmpty())
        kopf += u'\n' + text::CopyAttachments.Str() + u'\n' + auftrag.anlagen.join(u'\n') + u'\n';
    cursor.insertText(kopf + QStringLiteral("\n\n"));
    if (!brief.Save(path, static_cast<int>(FileFormat::Html), fehler))
        return false;
    // Linking comes last, so a copy that could not be saved is not linked to the record.
    return merge.Zuordnen(index, path);
}

} // namespace

QString MailHtml(const QTextDocument& text)
{
    // Qt writes the letter's white space as it is and marks the paragraphs "pre-wrap"; a mail
    // is broken into short lines at its blanks, which such paragraphs would show as line
    // breaks. So the style goes, and every blank or tab whose width counts is written so that
    // no line break can take its place: a blank after a blank, at the start of a text or
    // before a tag as a non-breaking one, a tab kept inside an unbroken span.
    QString html = text.toHtml();
    // This runs over the whole page, so it catches a style rule in the head as well as the styles
    // of single paragraphs.
    html.remove(QRegularExpression(QStringLiteral("white-space:\\s*pre-wrap;?\\s*")));
    QString result;
    result.reserve(html.size() + html.size() / 8);
    // The head is copied unchanged. Without a body tag this is -1, and the whole text is treated
    // as body.
    const qsizetype bodyStart = html.indexOf(QStringLiteral("<body"));
    bool inTag = false;
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        // Blanks inside a tag separate its attributes and must stay plain. Qt escapes angle
        // brackets in the text, so a raw one marks the edge of a tag.
        if (i < bodyStart || inTag || (c != u' ' && c != u'\t')) {
            if (c == u'<')
                inTag = true;
            else if (c == u'>')
                inTag = false;
            result += c;
            continue;
        }
        if (c == u'\t') {
            result += QStringLiteral("<span style=\"white-space:pre\">&#9;</span>");
            continue;
        }
        // The neighbours are read from the source, not from result: "a  b" becomes "a &#160;b",
        // where the first blank may still break and the second keeps its width.
        const QChar before = i > 0 ? html[i - 1] : u'>';
        const QChar after = i + 1 < html.size() ? html[i + 1] : u'<';
        const bool folded = before == u' ' || before == u'>' || before == u'\t' ||
                            before == u'\n' || after == u'<' || after == u'\n';
        result += folded ? QStringLiteral("&#160;") : QStringLiteral(" ");
    }
    return result;
}

QString KopieName(const QString& gewaehlt, int n)
{
    const QFileInfo info(gewaehlt);
    // Only the last extension goes: "Brief.neu.htm" with n = 2 gives "Brief.neu 2.htm". The number
    // is put into the literal before the joining, so a "%1" in the chosen name stays as it is.
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(" %1.htm").arg(n));
}

SerienEMailErgebnis SendeSerienEMail(const Mehrfachbrief& merge, const SerienEMailAuftrag& auftrag,
                                     SmtpVerbindung& smtp)
{
    SerienEMailErgebnis ergebnis;
    QStringList anlagen = auftrag.anlagen;
    QString zip;
    if (auftrag.zip && !anlagen.isEmpty()) {
        zip = ZipAttachments(text::MergeAttachmentsZip, anlagen.join(QChar(30)));
        if (zip.isEmpty()) {
            ergebnis.abgebrochen = true;
            return ergebnis;
        }
        // From here on each letter attaches just the zip; auftrag keeps the single paths for the
        // heading of the copies.
        anlagen = {zip};
    }
    {
        LongRun run({.kind = ProgressKind::Mail,
                     .title = text::MergeSendingCaption,
                     .label = text::MergeSendingLabel,
                     .barText = text::MergeSendingBar,
                     .counter = GroupedNumber(0),
                     .total = merge.Count(),
                     .windowFrom = 5});
        for (int i = 0; i < merge.Count(); ++i) {
            // Asked before the letter is made: a stop at i leaves letter i unsent and keeps the
            // results so far. It breaks instead of returning, so the steps after the loop still
            // run.
            if (!run.Step(i)) {
                ergebnis.abgebrochen = true;
                break;
            }
            const Mehrfachbrief::Empfaenger& empfaenger =
                merge.Liste()[static_cast<std::size_t>(i)];
            TextDokument brief;
            QString fehler;
            if (!merge.MacheBrief(i, brief, fehler)) {
                ergebnis.fehler << empfaenger.adresse + QStringLiteral(": ") + fehler;
                continue;
            }
            MimeNachricht message;
            message.sender = auftrag.absender;
            message.subject = auftrag.betreff;
            message.html = MailHtml(brief.Text());
            message.SetRecipient(empfaenger.adresse, {});
            for (const QString& path : anlagen)
                message.AddAttachment(path);
            if (smtp.SendMessage(message)) {
                ++ergebnis.gesendet;
                run.SetCounter(GroupedNumber(ergebnis.gesendet));
                // The index is kept because failures leave gaps: if letter 1 of 0 to 2 fails, the
                // list is {0, 2} and gesendet is 2.
                ergebnis.gesendeteBriefe.push_back(i);
                if (!auftrag.kopien.isEmpty()) {
                    // The number follows the place in the list, not the count of sent mails. A
                    // failed copy leaves gesendet as it is, so fehler can also name a letter that
                    // went out.
                    if (SpeichereKopie(merge, i, brief, KopieName(auftrag.kopien, i + 1),
                                       empfaenger.adresse, auftrag, fehler))
                        ++ergebnis.kopien;
                    else
                        ergebnis.fehler << empfaenger.adresse + QStringLiteral(": ") + fehler;
                }
            } else {
                ergebnis.fehler << empfaenger.adresse + QStringLiteral(": ") + smtp.LastError();
            }
        }
    }
    // The zip must outlive the loop, since each message attaches it by its path.
    TempFolder::RemoveMade(zip);
    merge.ZurueckZumAktuellen();
    return ergebnis;
}
