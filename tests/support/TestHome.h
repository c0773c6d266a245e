// A temporary TOLVARIN_HOME for one test program: program folder, settings and lock live in it.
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
};
