// The tests' own "xdg-open": it writes what it is given, one argument a line, beside itself and
// exits with the code of the environment's TOLVARIN_TEST_OPEN_EXIT (0, "opened", by default).
// A test that plays a desktop without a program for a link sets the code for its run.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

class DesktopLauncher
{
public:
    // Plays a desktop whose launcher answers with exitCode (3: no program for it) while it lives.
    explicit DesktopLauncher(int exitCode)
        : m_before(qgetenv("TOLVARIN_TEST_OPEN_EXIT"))
    {
        qputenv("TOLVARIN_TEST_OPEN_EXIT", QByteArray::number(exitCode));
        QFile::remove(LogPath());
    }
    ~DesktopLauncher() { qputenv("TOLVARIN_TEST_OPEN_EXIT", m_before); }

    // What the launcher was given, one start after the other.
    static QStringList Given()
    {
        QFile file(LogPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    static QString LogPath()
    {
        const QString script = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        return script + QStringLiteral(".log");
    }

    static void WriteScript(const QString& folder)
    {
        QFile script(QDir(folder).filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly))
            return;
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$0.log\"\n"
                     "exit \"${TOLVARIN_TEST_OPEN_EXIT:-0}\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QByteArray m_before;
};
