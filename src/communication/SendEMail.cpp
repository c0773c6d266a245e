#include "communication/SendEMail.h"

#include "communication/EMailAdresse.h"
#include "communication/ZipAttachments.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "platform/MailProgram.h"
#include "resources/texts/Communication.h"

#include <QFileInfo>

namespace {

// The message names where the mail program is set up, as that of the SMTP server does.
void ReportNoMailProgram()
{
    ShowMessage({text::NoMailProgram.id,
                 text::NoMailProgram.Str() + QStringLiteral("\n\n") + text::MailProgramWhere.Str(),
                 Buttons::Ok, Icon::Warning});
}

} // namespace

bool SendEMail(const QString& recipients, const QString& subject, const QString& text,
               const QString& attachments, bool zip)
{
    if (mailprogram::Program().isEmpty()) {
        ReportNoMailProgram();
        return false;
    }
    mailprogram::Entwurf entwurf{.subject = subject, .body = text};
    for (QString address : emailadresse::Split(recipients)) {
        // A record's "mailto:" link gives its address; the launcher would take a whole link as
        // it stands, with whatever "?bcc=" or "?attach=" a record added to it.
        if (address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
            address = address.mid(7).trimmed();
        if (!emailadresse::IsSafe(address) || !address.contains(u'@')) {
            ShowMessageText(text::RecipientRefused.Str() + address, Buttons::Ok, Icon::Warning);
            return false;
        }
        entwurf.to << address;
    }
    QStringList paths;
    for (const QString& path : AttachmentPaths(attachments)) {
        if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable()) {
            ShowMessageText(text::AttachmentMissing.Str() + path, Buttons::Ok, Icon::Error);
            return false;
        }
        paths << QFileInfo(path).absoluteFilePath();
    }
    if (zip && !paths.isEmpty()) {
        const QString name =
            subject.isEmpty() ? QFileInfo(paths.front()).completeBaseName() : subject;
        const QString archive = ZipAttachments(name, paths.join(QChar(30)));
        if (archive.isEmpty())
            return false;
        paths = {archive};
    }
    entwurf.attachments = paths;
    mailprogram::Ergebnis result;
    {
        const LWaitCursor wait;
        // A desktop slow to find that it has no mail program says so when it does.
        result = mailprogram::Compose(entwurf, 3000, ReportNoMailProgram);
    }
    switch (result) {
    case mailprogram::Ergebnis::Gestartet:
        return true;
    case mailprogram::Ergebnis::NichtVorhanden:
        ReportNoMailProgram();
        return false;
    case mailprogram::Ergebnis::Fehlgeschlagen:
        break;
    }
    ShowMessageById(text::MailProgramFailed, Buttons::Ok, Icon::Error);
    return false;
}
