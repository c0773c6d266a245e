// Who works with the program in this run and where its data lie: the logged-in user with the
// rights, the program folder and the data folder of the program-wide tables. Fixed by the
// start-up; user administration may rename the settings section when it creates the first user
// or deletes the last one.
#pragma once

#include "shell/Right.h"

#include <QString>

class Session
{
public:
    static Session& Current();

    // The user's display name, which also names the per-user settings section; "@" when nobody
    // is logged in.
    QString UserName() const { return m_userName; }
    void SetUserName(const QString& name)
    {
        m_userName = name.isEmpty() ? QStringLiteral("@") : name;
    }
    int UserNumber() const { return m_userNumber; }
    QString ShortCode() const { return m_shortCode; }
    // The password as the user table stores it (scrambled).
    std::string StoredPassword() const { return m_storedPassword; }

    bool Has(Right right) const;
    Rights AllRights() const { return m_rights; }

    // Logs the user in with these values (or nobody, with every right, for an empty user table).
    void LogIn(const QString& name, int number, const QString& shortCode,
               const std::string& storedPassword, Rights rights);
    void LogInNobody();

    QString ProgramFolder() const { return m_programFolder; }
    QString DataFolder() const { return m_dataFolder; }
    void SetFolders(const QString& program, const QString& data);

private:
    QString m_userName = QStringLiteral("@");
    int m_userNumber = 0;
    QString m_shortCode;
    std::string m_storedPassword;
    Rights m_rights;
    QString m_programFolder;
    QString m_dataFolder;
};
