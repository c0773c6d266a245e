// A temporary TOLVARIN_HOME for one test program: program folder, settings and lock live in it.
// The desktop's launcher is one of the tests' own that opens nothing (DesktopLauncher), so no
// test hands a link or file to the real desktop.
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
    QByteArray m_path;
};
