// The current user's rights as the side windows test them before they change, hand on or print
// anything: a refusal says why.
#pragma once

#include "foundation/Messages.h"
#include "resources/Text.h"
#include "shell/Session.h"

inline bool HasRight(Right right)
{
    return Session::Current().Has(right);
}

inline bool AllowedOrSay(Right right, const Text& refusal)
{
    if (HasRight(right))
        return true;
    ShowMessageById(refusal);
    return false;
}
