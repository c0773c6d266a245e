/*
 * Turns the shared busy state into a yes-or-no answer for input handlers.
 */
#include "foundation/controls/BusyRefusal.h"

#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"

bool RefuseWhileBusy()
{
    if (!BusyState::Instance().IsBusy())
        return false;
    ErrorFeedback(Refusal::NotPossible);
    return true;
}
