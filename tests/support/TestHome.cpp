#include "support/TestHome.h"

TestHome::TestHome()
{
    qputenv("TOLVARIN_HOME", m_dir.path().toUtf8());
}

TestHome::~TestHome()
{
    qunsetenv("TOLVARIN_HOME");
}
