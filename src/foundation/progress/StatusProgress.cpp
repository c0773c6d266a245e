/*
 * Holds one shared, unowned pointer to the registered progress display, null until SetCurrent
 * runs.
 */
#include "foundation/progress/StatusProgress.h"

namespace {
StatusProgress* g_current = nullptr;
}

StatusProgress* StatusProgress::Current()
{
    return g_current;
}

void StatusProgress::SetCurrent(StatusProgress* progress)
{
    g_current = progress;
}
