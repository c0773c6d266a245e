// The tests' own "xdg-email", put first on the PATH while it lives: it writes its arguments, one
// a line, into a file beside itself and ends with the exit code given (3: the desktop has no
// mail program), after delaySeconds. kNone plays a system without any mail launcher.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

class MailLauncher
{
public:
    static constexpr int kNone = -1;

    explicit MailLauncher(int exitCode = 0, double delaySeconds = 0)
        : m_path(qgetenv("PATH"))
    {
        if (exitCode == kNone) {
            qputenv("PATH", QFile::encodeName(m_folder.path()));
            return;
        }
        QFile script(m_folder.filePath(QStringLiteral("xdg-email")));
        script.open(QIODevice::WriteOnly);
        script.write(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\nsleep " +
            QByteArray::number(delaySeconds) + "\nexit " + QByteArray::number(exitCode) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + m_path);
    }
    ~MailLauncher() { qputenv("PATH", m_path); }
    MailLauncher(const MailLauncher&) = delete;
    MailLauncher& operator=(const MailLauncher&) = delete;

    // The arguments of the last start, once it has written them.
    QStringList Arguments() const
    {
        QFile file(m_folder.filePath(QStringLiteral("xdg-email.args")));
        for (int i = 0; i < 200 && !file.exists(); ++i)
            QTest::qWait(10);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
};
