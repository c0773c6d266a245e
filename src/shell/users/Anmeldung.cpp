#include "shell/users/Anmeldung.h"

#include "foundation/AccessCode.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "platform/Paths.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Users.h"
#include "shell/Session.h"
#include "shell/users/AnmeldungDialog.h"
#include "shell/users/UserTable.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// A message of a user table that is gone or cannot be made: its first sentence, the table's path
// on a line of its own, then the rest.
Message UserTableMessage(const Text& text, const QString& path, const QStringList& after,
                         Buttons buttons, Icon icon)
{
    const auto [first, rest] = SplitFirstSentence(text.Str());
    return {text.id,
            FileProblemText(first, QDir::toNativeSeparators(path), QStringList{rest} + after),
            buttons, icon};
}

} // namespace

bool Anmeldung::Run()
{
    Session& session = Session::Current();
    const QString path = UserTable::PathIn(session.DataFolder());
    if (!QFileInfo(path).isFile())
        return RecreateTable(path);

    bool indexFailed = false;
    auto table = UserTable::Open(path, &indexFailed);
    if (!table) {
        // A folder under the index's name takes no index: that, not a lock, is why the table
        // cannot be opened. The user can mend it for the next start, but this one ends: an error.
        if (const QString index = paths::Companion(path, u"mdx"); QFileInfo(index).isDir()) {
            const auto [first, rest] = SplitFirstSentence(text::IndexingFailed.Str());
            ShowMessage(
                {text::IndexingFailed.id,
                 FileProblemText(first, QDir::toNativeSeparators(index),
                                 {text::NameTakenByFolder.Str(), rest,
                                  text::UserIndexFolderAdvice.Str(), text::ProgramAborted.Str()}),
                 Buttons::Ok, Icon::Error});
            return Abort();
        }
        if (const QString damaged = UserTable::DamagedText(
                table.GetError(), path, SplitFirstSentence(text::UserTableUnreadable.Str()).second);
            !damaged.isEmpty())
            ShowMessageText(damaged, Buttons::Ok, Icon::Error);
        else
            ShowMessage(
                UserTableMessage(indexFailed ? text::IndexingFailed : text::CannotOpenExclusively,
                                 path, {text::ProgramAborted.Str()}, Buttons::Ok, Icon::Error));
        return Abort();
    }
    std::vector<Benutzer> users;
    if ((*table)->LiveUsers(users)) {
        ShowMessage(
            UserTableMessage(text::UserTableUnreadable, path, {}, Buttons::Ok, Icon::Error));
        return Abort();
    }
    if (users.empty()) {
        session.LogInNobody();
        return true;
    }
    AnmeldungDialog dialog(AnmeldungDialog::Mode::Login, table->get(), m_parent);
    if (dialog.Run() != QDialog::Accepted || !dialog.LoggedIn())
        return dialog.Refused() ? Abort() : false;
    const Benutzer& user = *dialog.LoggedIn();
    session.LogIn(user.DisplayName(), user.number, user.shortCode, user.storedPassword,
                  user.Granted());
    return true;
}

bool Anmeldung::RecreateTable(const QString& path)
{
    QGuiApplication::restoreOverrideCursor();
    if (!installation::HasAccessCode()) {
        ShowMessage(UserTableMessage(text::NoAccessCodeConfigured, path,
                                     {text::ProgramAborted.Str()}, Buttons::Ok, Icon::Error));
        return Abort();
    }
    // The users and their rights are lost: OK makes a new, empty table, it brings none back.
    if (ShowMessage(UserTableMessage(text::UserTableDeleted, path, {}, Buttons::OkCancel,
                                     Icon::Error)) != Answer::Ok)
        return false;
    AnmeldungDialog dialog(AnmeldungDialog::Mode::AccessCode, nullptr, m_parent);
    if (dialog.Run() != QDialog::Accepted)
        return dialog.Refused() ? Abort() : false;
    Session::Current().LogInNobody();
    if (!CreateTable(path, true))
        return Abort();
    ShowMessageById(text::UserTableRecreated, Buttons::Ok, Icon::Information);
    return true;
}

bool Anmeldung::CreateTable(const QString& path, bool exclusive)
{
    const dbase::Error error = UserTable::Create(path, exclusive);
    if (!error)
        return true;
    // The program cannot go on without it: the user is told so, and what to do where the disk
    // is full.
    QGuiApplication::restoreOverrideCursor();
    if (error.kind == dbase::ErrorKind::DiskFull)
        ShowMessage(UserTableMessage(text::FileCreateDiskFull, path,
                                     {text::UserTableRoomAdvice.Str(), text::ProgramAborted.Str()},
                                     Buttons::Ok, Icon::Warning));
    else
        ShowMessage({text::FileBuildFailed.id,
                     FileProblemText(text::FileBuildFailed.Str(), QDir::toNativeSeparators(path),
                                     {text::ProgramAborted.Str()}),
                     Buttons::Ok, Icon::Error});
    return false;
}

bool Anmeldung::Abort()
{
    m_aborted = true;
    return false;
}
