/*
 * Turns a web page into an internet shortcut file and passes that file's path to a callback that
 * ties it to an address record. AssignLink runs the whole chain: it checks for the callback,
 * derives a file path from title and address, lets the user settle the path in a save dialog,
 * writes the file and then calls the callback. The callback is one object shared by the whole
 * process, so SetLinker has to run before AssignLink can get past its first test.
 */
#include "communication/internet/SeitenVerknuepfung.h"

#include "addressfile/TableHelpers.h"
#include "communication/internet/InternetRegeln.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LActionFileDialog.h"
#include "platform/ProgramFolder.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/Internet.h"
#include "resources/texts/NewFile.h"
#include "resources/texts/Search.h"
#include "shell/Session.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace SeitenVerknuepfung {

namespace {

// A function-local static is built on first use, so SetLinker works whatever the order in which
// static objects of other source files are initialised.
Linker& Current()
{
    static Linker linker;
    return linker;
}

} // namespace

void SetLinker(Linker linker)
{
    Current() = std::move(linker);
}

bool HasLinker()
{
    return bool(Current());
}

QString LinkFolder()
{
    const QString fallback = ProgramFolder::File(text::LinkFolderName.Str());
    // A setting made of blanks alone trims to empty and leads to the fallback below, just as a
    // missing one does.
    const QString folder = Settings().String(u"Internet", u"InternetPfad", fallback).trimmed();
    return QDir::fromNativeSeparators(folder.isEmpty() ? fallback : folder);
}

QString ProposedPath(const QString& title, const QUrl& url)
{
    const QString name = internet::LinkName(title, url.toString());
    if (name.isEmpty())
        return {};
    return QDir(LinkFolder()).filePath(name + QStringLiteral(".url"));
}

bool WriteShortcut(const QString& path, const QUrl& url)
{
    // QSaveFile collects the bytes in a temporary file, so an older shortcut at this path stays
    // intact until the commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ShowMessageWithPath(text::FileBuildFailed, path);
        return false;
    }
    file.write(WriteInternetShortcut(url.toString(QUrl::FullyEncoded)).toUtf8());
    if (!CommitSaveFile(file)) {
        ShowMessageById(text::FileWriteFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    return true;
}

bool AssignLink(QWidget* parent, FensterDoc& owner, int number, const QString& title,
                const QUrl& url)
{
    if (!HasLinker()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    // A page without an address and a page without a usable name end in the same message.
    const QString proposed = url.isEmpty() ? QString() : ProposedPath(title, url);
    if (proposed.isEmpty()) {
        ShowMessageById(text::DocumentEmpty);
        return false;
    }
    // Created before the dialog opens, so that the dialog can start in it.
    QDir().mkpath(LinkFolder());
    QString start = Settings().String(Session::Current().UserName(), u"LastFilesDirURL");
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = ProgramFolder::Path() + u'/';
    LActionFileDialog dialog(parent, false, PreviewKind::None, start, text::CreateButton);
    dialog.setWindowTitle(text::NewFileDialogTitle);
    dialog.setNameFilters({text::LinkFilter.Str(), text::AllFiles.Str()});
    dialog.setDefaultSuffix(QStringLiteral("url"));
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(QFileInfo(proposed).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.SelectedPath().isEmpty())
        return false;
    const QString path = dialog.SelectedPath();
    if (!WriteShortcut(path, url))
        return false;
    // Linking comes last: a record is not given the path of a shortcut that could not be written.
    return Current()(owner, number, path);
}

} // namespace SeitenVerknuepfung
