#include "shell/users/Anmeldung.h"

#include "foundation/AccessCode.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "resources/texts/Application.h"
#include "resources/texts/Users.h"
#include "shell/Session.h"
#include "shell/users/AnmeldungDialog.h"
#include "shell/users/UserTable.h"

#include <QFileInfo>
#include <QGuiApplication>

bool Anmeldung::Run()
{
    Session& session = Session::Current();
    const QString path = UserTable::PathIn(session.DataFolder());
    if (!QFileInfo(path).isFile())
        return RecreateTable(path);

    bool indexFailed = false;
    auto table = UserTable::Open(path, &indexFailed);
    if (!table) {
        if (const QString damaged = UserTable::DamagedText(
                table.GetError(), path, SplitFirstSentence(text::UserTableUnreadable.Str()).second);
            !damaged.isEmpty())
            ShowMessageText(damaged, Buttons::Ok, Icon::Error);
        else
            ShowMessageById(indexFailed ? text::IndexingFailed : text::CannotOpenExclusively,
                            Buttons::Ok, Icon::Error);
        return false;
    }
    std::vector<Benutzer> users;
    if ((*table)->LiveUsers(users)) {
        ShowMessageById(text::UserTableUnreadable, Buttons::Ok, Icon::Error);
        return false;
    }
    if (users.empty()) {
        session.LogInNobody();
        return true;
    }
    AnmeldungDialog dialog(AnmeldungDialog::Mode::Login, table->get(), m_parent);
    if (dialog.Run() != QDialog::Accepted || !dialog.LoggedIn())
        return false;
    const Benutzer& user = *dialog.LoggedIn();
    session.LogIn(user.DisplayName(), user.number, user.shortCode, user.storedPassword,
                  user.Granted());
    return true;
}

bool Anmeldung::RecreateTable(const QString& path)
{
    QGuiApplication::restoreOverrideCursor();
    if (!installation::HasAccessCode()) {
        ShowMessageById(text::NoAccessCodeConfigured, Buttons::Ok, Icon::Error);
        return false;
    }
    if (ShowMessageById(text::UserTableDeleted, Buttons::OkCancel, Icon::Warning) != Answer::Ok)
        return false;
    AnmeldungDialog dialog(AnmeldungDialog::Mode::AccessCode, nullptr, m_parent);
    if (dialog.Run() != QDialog::Accepted)
        return false;
    Session::Current().LogInNobody();
    if (!CreateTable(path, true))
        return false;
    ShowMessageById(text::UserTableRecreated, Buttons::Ok, Icon::Information);
    return true;
}

bool Anmeldung::CreateTable(const QString& path, bool exclusive)
{
    const dbase::Error error = UserTable::Create(path, exclusive);
    if (!error)
        return true;
    if (error.kind == dbase::ErrorKind::DiskFull)
        ShowMessageById(text::FileCreateDiskFull, Buttons::Ok, Icon::Error);
    else
        ShowMessageText(text::FileBuildFailed.Str() + QStringLiteral("dbuser.dat"), Buttons::Ok,
                        Icon::Error);
    return false;
}
