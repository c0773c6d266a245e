/*
 * Holds the run's one user and folders; before a login, Has grants nothing but Right::None.
 */
#include "shell/Session.h"

Session& Session::Current()
{
    static Session session;
    return session;
}

bool Session::Has(Right right) const
{
    // None is tested first: its value 14 lies outside the bits 0 to 13, and test would throw.
    return right == Right::None || m_rights.test(size_t(right));
}

void Session::LogIn(const QString& name, int number, const QString& shortCode,
                    const std::string& storedPassword, Rights rights)
{
    SetUserName(name);
    m_userNumber = number;
    m_shortCode = shortCode;
    m_storedPassword = storedPassword;
    m_rights = rights;
}

void Session::LogInNobody()
{
    LogIn(QStringLiteral("@"), 0, QString(), {}, Rights().set());
}

void Session::SetFolders(const QString& program, const QString& data)
{
    m_programFolder = program;
    m_dataFolder = data;
}
