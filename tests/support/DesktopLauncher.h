// The tests' own "xdg-open": it writes what it is given, one argument a line, beside itself and
// exits with the code of the environment's TOLVARIN_TEST_OPEN_EXIT (0, "opened", by default),
// after TOLVARIN_TEST_OPEN_DELAY seconds (none by default). A test that plays a desktop without a
// program for a link, or a slow one, sets them for its run.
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
    // With delaySeconds, it answers only after that long.
    explicit DesktopLauncher(int exitCode, double delaySeconds = 0)
        : m_before(qgetenv("TOLVARIN_TEST_OPEN_EXIT"))
        , m_delayBefore(qgetenv("TOLVARIN_TEST_OPEN_DELAY"))
    {
        qputenv("TOLVARIN_TEST_OPEN_EXIT", QByteArray::number(exitCode));
        qputenv("TOLVARIN_TEST_OPEN_DELAY", QByteArray::number(delaySeconds));
        QFile::remove(LogPath());
    }
    ~DesktopLauncher()
    {
        qputenv("TOLVARIN_TEST_OPEN_EXIT", m_before);
        qputenv("TOLVARIN_TEST_OPEN_DELAY", m_delayBefore);
    }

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
                     "sleep \"${TOLVARIN_TEST_OPEN_DELAY:-0}\"\n"
                     "exit \"${TOLVARIN_TEST_OPEN_EXIT:-0}\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QByteArray m_before;
    QByteArray m_delayBefore;
};
