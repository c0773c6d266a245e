#include "wordprocessing/merge/SerienEMail.h"

#include "communication/MimeNachricht.h"
#include "communication/SmtpVerbindung.h"
#include "communication/ZipAttachments.h"
#include "foundation/progress/LongRun.h"
#include "resources/texts/Merge.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/merge/Mehrfachbrief.h"

#include <QFile>

SerienEMailErgebnis SendeSerienEMail(const Mehrfachbrief& merge, const SerienEMailAuftrag& auftrag,
                                     SmtpVerbindung& smtp)
{
    SerienEMailErgebnis ergebnis;
    QStringList anlagen = auftrag.anlagen;
    QString zip;
    if (auftrag.zip && !anlagen.isEmpty()) {
        zip = ZipAttachments(auftrag.betreff, anlagen.join(QChar(30)));
        if (zip.isEmpty()) {
            ergebnis.abgebrochen = true;
            return ergebnis;
        }
        anlagen = {zip};
    }
    {
        LongRun run({.kind = ProgressKind::Mail,
                     .title = text::MergeSendingCaption,
                     .label = text::MergeSendingLabel,
                     .total = merge.Count(),
                     .windowFrom = 25});
        for (int i = 0; i < merge.Count(); ++i) {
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
            message.html = brief.Text().toHtml();
            message.SetRecipient(empfaenger.adresse, {});
            for (const QString& path : anlagen)
                message.AddAttachment(path);
            if (smtp.SendMessage(message)) {
                ++ergebnis.gesendet;
                ergebnis.gesendeteBriefe.push_back(i);
            } else {
                ergebnis.fehler << empfaenger.adresse + QStringLiteral(": ") + smtp.LastError();
            }
        }
    }
    if (!zip.isEmpty())
        QFile::remove(zip);
    merge.ZurueckZumAktuellen();
    return ergebnis;
}
