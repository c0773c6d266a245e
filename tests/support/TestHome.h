// A temporary TOLVARIN_HOME for one test program: program folder, settings and lock live in it.
// The desktop's launcher is one of the tests' own that opens nothing (DesktopLauncher), so no
// test hands a link or file to the real desktop. Qt's own settings (what its file dialog keeps:
// list or details, the columns' widths, the last folders) go to a temporary folder too, so that
// no test depends on what a user of the machine last chose in a file dialog.
#pragma once

#include <QTemporaryDir>

class TestHome
{
public:
    TestHome();
    ~TestHome();

    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_bin;
    QTemporaryDir m_config;
    QByteArray m_path;
    QByteArray m_configHome;
};
