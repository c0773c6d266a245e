/*
 * Sets the environment for the object's lifetime and puts back the PATH and XDG_CONFIG_HOME saved
 * at its start.
 */
#include "support/TestHome.h"

#include "support/DesktopLauncher.h"

#include <QFile>

TestHome::TestHome()
    : m_path(qgetenv("PATH"))
    , m_configHome(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("TOLVARIN_HOME", m_dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    DesktopLauncher::WriteScript(m_bin.path());
    qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
}

TestHome::~TestHome()
{
    qputenv("PATH", m_path);
    qunsetenv("TOLVARIN_HOME");
    // qgetenv gives the same empty value for an unset variable as for an empty one.
    if (m_configHome.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_configHome);
}
