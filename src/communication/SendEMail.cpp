#include "communication/SendEMail.h"

#include "communication/EMailAdresse.h"
#include "communication/ZipAttachments.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "platform/MailProgram.h"
#include "platform/TempFolder.h"
#include "resources/texts/Communication.h"
#include "resources/texts/Desktop.h"

#include <QDir>
#include <QFileInfo>

namespace {

// What was to be sent, as the address window's hand-offs say it: the files on lines of their
// own (a ZIP file by its name, then the files it held), else the address, else a new mail; then
// what to do.
QString MailProgramText(bool missing, const QStringList& to, const QStringList& files,
                        const QString& archive)
{
    if (!files.isEmpty()) {
        QStringList shown;
        for (const QString& file : files)
            shown << QDir::toNativeSeparators(file);
        if (!archive.isEmpty())
            return (missing ? text::NoMailProgramForZip : text::MailProgramFailedForZip)
                .Str()
                .arg(QFileInfo(archive).fileName(), shown.join(u'\n'));
        const Text& said =
            files.size() == 1
                ? (missing ? text::NoMailProgram : text::MailProgramFailed)
                : (missing ? text::NoMailProgramForFiles : text::MailProgramFailedForFiles);
        return said.Str().arg(shown.join(u'\n'));
    }
    if (!to.isEmpty())
        return (missing ? text::DesktopNoMailProgram : text::DesktopMailProgramFailed)
            .Str()
            .arg(to.join(QStringLiteral(", ")));
    return missing ? text::DesktopNoMailProgramForNewMail.Str()
                   : text::DesktopMailProgramFailedForNewMail.Str();
}

void ReportMailProgram(bool missing, const QStringList& to, const QStringList& files,
                       const QString& archive, const std::function<void()>& remove)
{
    // A ZIP file the mail program did not take is not left in the temporary folder, nor what the
    // caller made for it.
    TempFolder::RemoveMade(archive);
    if (remove)
        remove();
    ShowMessage({missing ? text::NoMailProgram.id : text::MailProgramFailed.id,
                 MailProgramText(missing, to, files, archive), Buttons::Ok, Icon::Warning});
}

} // namespace

bool SendEMail(const QString& recipients, const QString& subject, const QString& text,
               const QString& attachments, bool zip, const MadeForSending& made)
{
    // What was made for the send goes once it cannot be sent; the messages name it as the user
    // knows it.
    const auto removeMade = [&made] {
        if (made.remove)
            made.remove();
    };
    // A record's "mailto:" link gives its address; the launcher would take a whole link as it
    // stands, with whatever "?bcc=" or "?attach=" a record added to it.
    QStringList to;
    for (QString address : emailadresse::Split(recipients)) {
        if (address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
            address = address.mid(7).trimmed();
        to << address;
    }
    // The messages name the files the user chose, and a ZIP file made of them by its name.
    QStringList paths;
    for (const QString& path : AttachmentPaths(attachments))
        paths << QFileInfo(path).absoluteFilePath();
    const QStringList files = made.shown.size() == paths.size() ? made.shown : paths;
    if (mailprogram::Program().isEmpty()) {
        ReportMailProgram(true, to, files, {}, made.remove);
        return false;
    }
    mailprogram::Entwurf entwurf{.to = to, .subject = subject, .body = text};
    for (const QString& address : to) {
        if (!emailadresse::IsSafe(address) || !address.contains(u'@')) {
            removeMade();
            ShowMessageText(text::RecipientRefused.Str() + address, Buttons::Ok, Icon::Warning);
            return false;
        }
    }
    for (const QString& path : paths) {
        if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable()) {
            removeMade();
            ShowMessageText(text::AttachmentMissing.Str() + path, Buttons::Ok, Icon::Error);
            return false;
        }
    }
    QString archive;
    if (zip && !paths.isEmpty()) {
        const QString name =
            subject.isEmpty() ? QFileInfo(paths.front()).completeBaseName() : subject;
        archive = ZipAttachments(name, paths.join(QChar(30)));
        if (archive.isEmpty()) {
            removeMade();
            return false;
        }
        paths = {archive};
        // Only the ZIP file is sent: what was made for it is not needed any more.
        removeMade();
    }
    entwurf.attachments = paths;
    mailprogram::Ergebnis result;
    {
        const LWaitCursor wait;
        // A launcher that fails only after the wait (a slow desktop without a mail program, a
        // mail program that gives up) says so when it does.
        result = mailprogram::Compose(
            entwurf, 3000, [to, files, archive, remove = made.remove](mailprogram::Ergebnis late) {
                ReportMailProgram(late == mailprogram::Ergebnis::NichtVorhanden, to, files, archive,
                                  remove);
            });
    }
    if (result == mailprogram::Ergebnis::Gestartet)
        return true;
    ReportMailProgram(result == mailprogram::Ergebnis::NichtVorhanden, to, files, archive,
                      made.remove);
    return false;
}
