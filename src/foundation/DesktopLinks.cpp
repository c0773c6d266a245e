#include "foundation/DesktopLinks.h"

#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "platform/Launcher.h"
#include "resources/texts/Desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char* kSchemes[] = {"mailto", "http", "https", "ftp", "about", "tel", "file"};

} // namespace

void DesktopLinks::Install()
{
    static DesktopLinks* handler = new DesktopLinks;
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), handler, "OpenUrl");
}

QString DesktopLinks::FailureText(const QUrl& url, bool noHandler)
{
    const QString scheme = url.scheme().toLower();
    // A new mail without a recipient and the empty page of an address left blank are said
    // without the link, which would only show the user a bare "mailto:" or "about:blank".
    const bool newMail = scheme == u"mailto" && url.path().isEmpty();
    const QString shown = url.isLocalFile()    ? QDir::toNativeSeparators(url.toLocalFile())
                          : newMail            ? text::DesktopNewMail.Str()
                          : scheme == u"about" ? text::DesktopEmptyPage.Str()
                                               : url.toDisplayString();
    // For a file or folder that is there and may be read, a failure is the desktop's program's:
    // it is said as a desktop without a working program for it, not as a file to look for.
    const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : QString());
    const bool readable = url.isLocalFile() && file.exists() && file.isReadable() &&
                          (!file.isDir() || file.isExecutable());
    // A file or folder that failed is one to look for; a link failed in the program that the
    // desktop gave it to.
    if (!noHandler && !readable) {
        if (url.isLocalFile())
            return text::DesktopOpenFailed.Str().arg(shown);
        if (scheme == u"mailto")
            return newMail ? text::DesktopMailProgramFailedForNewMail.Str()
                           : text::DesktopMailProgramFailed.Str().arg(url.path());
        if (scheme == u"about")
            return text::DesktopEmptyPageFailed.Str();
        if (scheme == u"http" || scheme == u"https" || scheme == u"ftp")
            return text::DesktopPageFailed.Str().arg(shown);
        if (scheme == u"tel")
            return text::DesktopNumberFailed.Str().arg(url.path());
        return text::DesktopLinkFailed.Str().arg(shown);
    }
    if (scheme == u"mailto")
        return newMail ? text::DesktopNoMailProgramForNewMail.Str()
                       : text::DesktopNoMailProgram.Str().arg(url.path());
    if (scheme == u"about")
        return text::DesktopNoBrowserForEmptyPage.Str();
    if (scheme == u"http" || scheme == u"https" || scheme == u"ftp")
        return text::DesktopNoBrowser.Str().arg(shown);
    if (scheme == u"tel")
        return text::DesktopNoTelephone.Str().arg(url.path());
    if (url.isLocalFile()) {
        if (file.isDir())
            return text::DesktopNoFileManager.Str().arg(shown);
        // An HTML page is the browser's.
        const QString suffix = file.suffix().toLower();
        if (suffix == u"htm" || suffix == u"html")
            return text::DesktopNoBrowser.Str().arg(shown);
        return text::DesktopNoProgramForFile.Str().arg(shown);
    }
    return text::DesktopNoProgram.Str().arg(shown);
}

bool DesktopLinks::Open(const QUrl& url, std::function<void()> noProgramLater)
{
    launcher::Verdict verdict;
    {
        const LWaitCursor wait;
        // A file goes as its absolute path, a link fully encoded with its scheme in front:
        // neither can read as an option of the launcher.
        const QString argument = url.isLocalFile() ? QFileInfo(url.toLocalFile()).absoluteFilePath()
                                                   : url.toString(QUrl::FullyEncoded);
        // A desktop slow to find that it has no program for it says so when it does.
        verdict =
            launcher::Run(QStringLiteral("xdg-open"), {argument}, 3000,
                          [url, later = std::move(noProgramLater)](launcher::Verdict late) {
                              // Any other late ending may be that of the program it runs (a browser
                              // closed long after it showed the page).
                              if (late != launcher::Verdict::NoHandler)
                                  return;
                              if (later)
                                  later();
                              ShowMessageText(FailureText(url, true), Buttons::Ok, Icon::Warning);
                          });
    }
    if (verdict == launcher::Verdict::Started)
        return true;
    ShowMessageText(FailureText(url, verdict == launcher::Verdict::NoHandler), Buttons::Ok,
                    Icon::Warning);
    return false;
}
