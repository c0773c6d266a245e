#include "support/TestHome.h"

#include "support/DesktopLauncher.h"

#include <QFile>

TestHome::TestHome()
    : m_path(qgetenv("PATH"))
{
    qputenv("TOLVARIN_HOME", m_dir.path().toUtf8());
    DesktopLauncher::WriteScript(m_bin.path());
    qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
}

TestHome::~TestHome()
{
    qputenv("PATH", m_path);
    qunsetenv("TOLVARIN_HOME");
}
