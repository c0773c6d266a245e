#include "shell/FileCommands.h"

#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "platform/DiskSpace.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/texts/Application.h"
#include "resources/texts/FileDialogs.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Openers.h"
#include "shell/RecentFiles.h"
#include "shell/Session.h"
#include "shell/commands/CommandTable.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

bool MaskDesignerOpen()
{
    return !Documents::OfKind(DocumentKind::MaskDesigner).empty();
}

// Brings an open address window of the path to the front; false when there is none.
bool ActivateIfOpen(const QString& path)
{
    Document* open = Documents::FindByPath(DocumentKind::Address, path);
    if (!open || !open->IsOpen())
        return false;
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->Activate(*open);
    return true;
}

// Only a folder on a fixed drive is worth starting from next time.
void RememberFolder(const QString& path)
{
    if (disk::IsNetworkPath(path) || disk::IsRemovablePath(path))
        return;
    Settings settings;
    settings.SetValue(Session::Current().UserName(), u"LastFilesDirOpen",
                      QFileInfo(path).absolutePath() + u'/');
}

QString StartFolder()
{
    const QString fallback =
        Session::Current().ProgramFolder() + QStringLiteral("/Beispieldateien/");
    const QString stored =
        Settings().String(Session::Current().UserName(), u"LastFilesDirOpen", fallback);
    return QFileInfo(stored).isDir() ? stored : Session::Current().ProgramFolder() + u'/';
}

// Letters, templates and other texts open in the word processor.
bool IsTextFile(const QString& path)
{
    static const QStringList suffixes{QStringLiteral("brf"),  QStringLiteral("rtf"),
                                      QStringLiteral("doc"),  QStringLiteral("htm"),
                                      QStringLiteral("html"), QStringLiteral("txt")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

// A file that the picture readers know by its name or its bytes opens in the picture window;
// any other file is offered to the address window, which opens a dBASE table of another program
// or says why it cannot.
bool IsPictureFile(const QString& path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    return QImageReader::supportedImageFormats().contains(suffix) || QImageReader(path).canRead();
}

void Reopen(int index)
{
    const QStringList files = RecentFiles::List();
    if (index >= files.size())
        return;
    const QString path = files[index];
    if (ActivateIfOpen(path))
        return;
    if (QFileInfo(paths::Resolve(path)).isFile()) {
        Openers::Open(DocumentKind::Address, paths::Resolve(path));
        return;
    }
    ShowMessageText(text::FileDoesNotExistColon.Str() + path, Buttons::Ok, Icon::Error);
    RecentFiles::Remove(path, Qt::CaseInsensitive);
}

} // namespace

void OpenFile(const QString& path)
{
    const QString resolved = paths::Resolve(path);
    const QFileInfo info(resolved);
    if (!info.exists())
        return;
    if (!info.isFile()) {
        ShowMessageText(text::FileDoesNotExistColon.Str() + resolved);
        return;
    }
    const QString absolute = info.absoluteFilePath();
    if (IsTextFile(absolute) && Openers::Has(DocumentKind::WordProcessor)) {
        if (Document* open = Documents::FindByPath(DocumentKind::WordProcessor, absolute))
            CMainFrame::Instance()->Activate(*open);
        else
            Openers::Open(DocumentKind::WordProcessor, absolute);
        return;
    }
    if (info.suffix().compare(QStringLiteral("tvn"), Qt::CaseInsensitive) != 0 &&
        IsPictureFile(absolute)) {
        if (Documents::FindByPath(DocumentKind::Picture, absolute))
            return;
        Openers::Open(DocumentKind::Picture, absolute);
        return;
    }
    if (ActivateIfOpen(absolute))
        return;
    Openers::Open(DocumentKind::Address, absolute);
}

void OnFileOpen()
{
    OpenFileFrom(StartFolder());
}

void OpenFileFrom(const QString& folder)
{
    if (MaskDesignerOpen())
        return;
    // The program's own dialog, with its places bar.
    LFileDialog dialog(true, PreviewKind::None, folder, QStringLiteral("tvn"), {},
                       {text::TvnFiles.Str(), text::AllFiles.Str()}, CMainFrame::Instance());
    dialog.setWindowTitle(text::OpenFileTitle);
    if (dialog.exec() != QDialog::Accepted || dialog.SelectedPath().isEmpty())
        return;
    const QString path = dialog.SelectedPath();
    if (!QFileInfo::exists(path)) {
        ShowMessageText(text::FileDoesNotExistColon.Str() + path);
        return;
    }
    RememberFolder(path);
    if (ActivateIfOpen(path))
        return;
    Openers::Open(DocumentKind::Address, QFileInfo(path).absoluteFilePath());
}

void OpenLastFileOrAsk(LastFile use, const QStringList& tried)
{
    if (!Documents::OfKind(DocumentKind::Address).empty() ||
        !Documents::OfKind(DocumentKind::Picture).empty() ||
        !Documents::OfKind(DocumentKind::WordProcessor).empty())
        return;
    const QString last = RecentFiles::First();
    if (use == LastFile::Opened && !last.isEmpty() && QFileInfo(paths::Resolve(last)).isFile()) {
        OpenFile(last);
        return;
    }
    if (!Openers::Has(DocumentKind::Address))
        return;
    // After a file that did not open (a damaged mask, a damaged table) the dialog starts where
    // it is: another file or its backup is most likely beside it.
    for (auto file = tried.rbegin(); file != tried.rend(); ++file) {
        const QFileInfo info(paths::Resolve(*file));
        if (info.isFile() && info.dir().exists()) {
            OpenFileFrom(info.absolutePath() + u'/');
            return;
        }
    }
    OnFileOpen();
}

void InstallFileCommands(CommandTable& commands)
{
    commands.Add(command::OpenFile,
                 {.run = OnFileOpen, .enabled = [] { return !MaskDesignerOpen(); }});
    for (int n = 0; n < 4; ++n) {
        commands.Add(command::RecentFile1.id + n,
                     {.run = [n] { Reopen(n); }, .enabled = [] { return !MaskDesignerOpen(); }});
    }
}
