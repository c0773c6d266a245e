#include "shell/FileDelete.h"

#include "dbase/Table.h"
#include "foundation/FileHelpers.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LActionFileDialog.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/FileDialogs.h"
#include "shell/AddressFileCompanions.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/FileRights.h"
#include "shell/OpenHereMessage.h"
#include "shell/RecentFiles.h"
#include "shell/Session.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPushButton>

namespace FileDelete {
namespace {

// The fourteen fields that every address table carries after the user's own.
constexpr const char* kSystemFields[] = {"NUMER",   "CTY_NR1", "CTY_PL1", "CTY_PP1", "CTY_NR2",
                                         "CTY_PL2", "CTY_PP2", "SE_NAME", "SE_DATE", "SA_NAME",
                                         "SA_DATE", "MEMO1",   "MEMO2",   "MEMO3"};

QString StartFolder()
{
    const QString program = Session::Current().ProgramFolder() + u'/';
    const QString stored =
        Settings().String(Session::Current().UserName(), u"LastFilesDirOpen", program);
    return QFileInfo(stored).isDir() ? stored : program;
}

// The address or secondary-address table a file belongs to: itself, or the table of its name
// whose companion it is; empty for none.
QString TableOf(const QString& path)
{
    const QFileInfo info(path);
    const QString extension = info.suffix().toLower();
    if (extension == u"tvn" || extension == u"tvs")
        return path;
    bool companion = false;
    for (const char16_t* own : companions::kAll)
        companion = companion || extension == QStringView(own);
    if (!companion)
        return {};
    const QString base = info.absoluteDir().filePath(info.completeBaseName());
    for (const QString& table : {base + QStringLiteral(".tvn"), base + QStringLiteral(".tvs")})
        if (const QString found = paths::Resolve(table); QFileInfo(found).isFile())
            return found;
    return {};
}

// The address table a secondary-address table ("Kunden_.tvs") belongs to; any other table itself.
QString AddressTableOf(const QString& table)
{
    const QFileInfo info(table);
    if (info.suffix().compare(u"tvs", Qt::CaseInsensitive) != 0 ||
        !info.completeBaseName().endsWith(u'_'))
        return table;
    return paths::Resolve(
        info.absoluteDir().filePath(info.completeBaseName().chopped(1) + QStringLiteral(".tvn")));
}

} // namespace

Check Examine(const QString& path)
{
    dbase::OpenOptions options;
    options.exclusive = true;
    auto table = dbase::Table::Open(QFile::encodeName(path).toStdString(), options);
    if (!table) {
        switch (table.GetError().kind) {
        case dbase::ErrorKind::NotDataFile:
            return Check::NotADbfFile;
        case dbase::ErrorKind::Locked:
            return Check::Locked;
        default:
            return Check::CannotOpen;
        }
    }
    for (const char* field : kSystemFields) {
        if (!(*table)->FieldIndex(field))
            return Check::NotAnAddress;
    }
    return Check::AddressTable;
}

QStringList FilesOf(const QString& path)
{
    QStringList files{path};
    for (const char16_t* extension : companions::kAll)
        files << paths::Companion(path, QStringView(extension));
    const QFileInfo info(path);
    const QString secondary = paths::Resolve(
        info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral("_.TVS")));
    // The secondary-address table goes with its index and, when it has memos, its memo file.
    files << secondary << paths::Companion(secondary, u"MDX")
          << paths::Companion(secondary, u"DBT");
    QStringList existing;
    for (const QString& file : files) {
        if (QFileInfo(file).isFile() && !existing.contains(file))
            existing << file;
    }
    return existing;
}

QStringList DeleteSet(const QString& path)
{
    QStringList failed;
    for (const QString& file : FilesOf(path)) {
        if (!QFile::remove(file))
            failed << file;
    }
    return failed;
}

void OnFileDelete()
{
    // The file goes with all its records: the menu greys the command, and this holds every
    // other way in.
    if (!MayDeleteFile())
        return;
    // The program's own dialog, with its places bar, and a button that says what it does.
    LActionFileDialog dialog(CMainFrame::Instance(), true, PreviewKind::None, StartFolder(),
                             text::DeleteButton);
    dialog.setWindowTitle(text::DeleteFileTitle);
    dialog.setNameFilters({text::TvnFiles.Str(), text::AllFiles.Str()});
    dialog.setDefaultSuffix(QStringLiteral("tvn"));
    // The button deletes: it shows the delete sign, not the folder of an open dialog.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Open))
            accept->setIcon(QIcon::fromTheme(QStringLiteral("edit-delete")));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.SelectedPath().isEmpty())
        return;
    const QString path = dialog.SelectedPath();
    if (Documents::FindByPath(DocumentKind::Address, path)) {
        ShowOpenInOwnWindow(path, text::CloseOwnWindowToDelete);
        return;
    }
    switch (Examine(path)) {
    case Check::NotADbfFile:
        ShowMessageById(text::NotADbfFile, Buttons::Ok, Icon::Error);
        return;
    case Check::Locked:
        // The user can wait for the file and try again.
        ShowMessageText(FileLockedText(path, text::DeleteWaitsForTheFile, text::FileNotDeleted),
                        Buttons::Ok, Icon::Warning);
        return;
    case Check::CannotOpen:
        ShowMessageText(text::FileCannotBeOpened + QDir::toNativeSeparators(path), Buttons::Ok,
                        Icon::Error);
        return;
    case Check::NotAnAddress:
        ShowMessageText(text::NotATolvarinFile.Str() + QDir::toNativeSeparators(path), Buttons::Ok,
                        Icon::Error);
        return;
    case Check::AddressTable:
        break;
    }
    // The question names the file it deletes, and Enter keeps it.
    if (ShowMessage({.id = text::ReallyDeleteFile.id,
                     .text = text::ReallyDeleteFile.Str() + u'\n' + QDir::toNativeSeparators(path),
                     .buttons = Buttons::OkCancel,
                     .icon = Icon::Question,
                     .preferred = Answer::Cancel}) != Answer::Ok)
        return;
    QStringList failed;
    {
        const LWaitCursor wait;
        failed = DeleteSet(path);
    }
    if (!QFileInfo::exists(path))
        RecentFiles::Remove(path, Qt::CaseSensitive);
    if (!failed.isEmpty())
        ShowMessageText(text::DeleteFailed.Str() + u'\n' + failed.join(u'\n'), Buttons::Ok,
                        Icon::Error);
}

QString RenameOrDeleteRefusal(const QString& path, bool rename)
{
    const QString table = TableOf(path);
    if (table.isEmpty())
        return {};
    if (Documents::FindByPath(DocumentKind::Address, AddressTableOf(table)))
        return OpenInOwnWindowText(path, rename ? text::CloseOwnWindowToRename
                                                : text::CloseOwnWindowToDelete);
    if (Examine(table) != Check::Locked)
        return {};
    return rename ? FileLockedText(path, text::RenameWaitsForTheFile, text::FileNotRenamed)
                  : FileLockedText(path, text::DeleteWaitsForTheFile, text::FileNotDeleted);
}

} // namespace FileDelete
