// A data folder of its own for each test, with the session pointing at it, and helpers that put
// users into its user table.
#pragma once

#include "platform/Settings.h"
#include "shell/Session.h"
#include "shell/users/UserTable.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Gives each test a fresh temporary folder, points both session folders at it, logs nobody in and
// clears the installation's Sicherheit section, so that a test starts from the default settings. A
// test calls CreateAndOpen for a new table and fills it with what User builds.
class UserFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        Session::Current().SetFolders(m_dir.path(), m_dir.path());
        Session::Current().LogInNobody();
        Settings(Settings::Scope::Installation).RemoveSection(u"Sicherheit");
    }
    void TearDown() override
    {
        // Clears what a test wrote there, such as an addend, before other tests run.
        Settings(Settings::Scope::Installation).RemoveSection(u"Sicherheit");
    }

    QString TablePath() const { return m_dir.path() + QStringLiteral("/DBUSER.DAT"); }

    std::unique_ptr<UserTable> CreateAndOpen()
    {
        EXPECT_FALSE(UserTable::Create(TablePath()));
        auto table = UserTable::Open(TablePath());
        EXPECT_TRUE(table.Ok());
        // EXPECT_TRUE does not stop the helper, so a failed open still reaches this line and
        // returns null.
        return table ? std::move(*table) : nullptr;
    }

    static Benutzer User(const QString& first, const QString& surname, const QString& id,
                         const QString& password, bool administrator = false)
    {
        Benutzer user;
        user.firstName = first;
        user.surname = surname;
        user.id = id;
        user.password = password;
        user.administrator = administrator;
        user.rights.set(size_t(Right::Add));
        user.rights.set(size_t(Right::Change));
        return user;
    }

    QTemporaryDir m_dir;
};
