/*
 * Registers the application's own commands in the command table and carries out those that open
 * web pages or e-mail. Each entry supplies the action and, where needed, a test for availability
 * or a required right. The shortcut commands read an address from a .url file in the program
 * folder through ShortcutAddress and pass it to the desktop; an empty address means the file gave
 * nothing usable.
 */
#include "shell/ApplicationCommands.h"

#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Speech.h"
#include "foundation/dialogs/KalenderDialog.h"
#include "platform/ProgramFolder.h"
#include "resources/commands/Application.h"
#include "resources/texts/Desktop.h"
#include "shell/ApplicationPrinter.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/FileDelete.h"
#include "shell/SpeechDialog.h"
#include "shell/StartBild.h"
#include "shell/TippDialog.h"
#include "shell/commands/CommandTable.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

// Reads line by line and lets the first URL entry inside the [InternetShortcut] section decide: if
// that is not a web address with a host, the result is empty and later lines are not tried. Any
// other section header ends the section, so a URL entry under it is ignored. A file that cannot be
// opened also gives an empty address.
QUrl ShortcutAddress(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bool inShortcut = false;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine(4096)).trimmed();
        if (line.startsWith(u'[')) {
            inShortcut =
                line.compare(QStringLiteral("[InternetShortcut]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inShortcut || !line.startsWith(QStringLiteral("URL="), Qt::CaseInsensitive))
            continue;
        // Drops the four characters of "URL="; strict mode makes a malformed address invalid
        // instead of having it corrected.
        const QUrl url(line.mid(4), QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && !url.host().isEmpty() &&
            (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")))
            return url;
        return {};
    }
    return {};
}

namespace {

QString ShortcutFile(const Command& command)
{
    // Whatever is not WebSite gets the support file, which is why OpenWithoutRecord passes WebSite
    // and not its own command.
    return ProgramFolder::File(command.id == command::WebSite.id ? u"Norvex.url" : u"Support.url");
}

// A shortcut the installation did not write, or one that names no web page, is said with the
// file and what to put there; the desktop says itself when no browser takes the page.
void OpenShortcut(const Command& command)
{
    const QString file = ShortcutFile(command);
    QUrl url;
    {
        // The block ends the wait cursor before any message appears.
        const LWaitCursor wait;
        url = ShortcutAddress(file);
    }
    if (url.isEmpty()) {
        ErrorFeedback(Refusal::NotPossible);
        const Text& why =
            QFileInfo::exists(file) ? text::ShortcutFileWithoutAddress : text::ShortcutFileMissing;
        // The ampersand marks the menu's access key and would otherwise show up in the message.
        ShowMessageText(why.Str()
                            .arg(QString(command.MenuText()).remove(u'&'))
                            .arg(QDir::toNativeSeparators(file)),
                        Buttons::Ok, Icon::Warning);
        return;
    }
    if (!QDesktopServices::openUrl(url))
        ErrorFeedback(Refusal::NotPossible);
}

// Without an address window behind it, e-mail opens a new message of the mail program and the
// internet command the program's web site, or an empty page where none is installed.
void OpenWithoutRecord(const Command& command)
{
    const LWaitCursor wait;
    QUrl url(QStringLiteral("mailto:"));
    if (command.id == command::Internet.id) {
        url = ShortcutAddress(ShortcutFile(command::WebSite));
        if (url.isEmpty())
            url = QUrl(QStringLiteral("about:blank"));
    }
    if (!QDesktopServices::openUrl(url))
        ErrorFeedback(Refusal::NotPossible);
}

} // namespace

void InstallApplicationCommands(CommandTable& commands)
{
    commands.Add(command::About,
                 {.run = [] { StartBild::ShowAbout(CMainFrame::Instance()); }, .whileBusy = true});
    commands.Add(command::Tips, {.run = [] { TippDialog::Run(CMainFrame::Instance()); }});
    // Available while nothing is busy; a shortcut file the installation did not write is refused
    // when chosen.
    for (const Command& shortcut : {command::WebSite, command::Support})
        commands.Add(shortcut, {.run = [shortcut] { OpenShortcut(shortcut); }});
    // Here and in the loop above, the action holds its own copy of the command, since it runs
    // after the loop's list is gone.
    for (const Command& open : {command::EMail, command::Internet})
        commands.Add(open, {.run = [open] { OpenWithoutRecord(open); }});
    commands.Add(command::Calendar, {.run = [] {
                     KalenderDialog calendar(nullptr, QString(), false, QRect());
                     calendar.exec();
                 }});
    commands.Add(command::SpeechOptions, {.run = [] { SpeechDialog::Run(CMainFrame::Instance()); },
                                          .enabled = [] { return Speech::Instance().IsActive(); }});
    // Disabled as long as one mask designer is open; the command also needs the delete right.
    commands.Add(command::DeleteFile,
                 {.run = FileDelete::OnFileDelete,
                  .enabled = [] { return Documents::OfKind(DocumentKind::MaskDesigner).empty(); },
                  .needs = Right::Delete});
    commands.Add(command::PageSetup,
                 {.run = [] { ApplicationPrinter::OnFilePageSetup(CMainFrame::Instance()); }});
    commands.Add(command::PrintSetup,
                 {.run = [] { ApplicationPrinter::OnFilePrintSetup(CMainFrame::Instance()); }});
}
