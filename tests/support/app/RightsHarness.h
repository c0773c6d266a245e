// What the rights tests share: logging in a user who has every right but one, and reading the
// entries of a pop-up menu as it is shown.
#pragma once

#include "shell/Right.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "support/PopUpEntries.h"

#include <functional>
#include <map>

// Logs in user 1 with every right but the one missing (Right::None: with every right).
inline void LogInWithout(Right missing)
{
    Rights rights;
    rights.set();
    if (missing != Right::None)
        rights.reset(std::size_t(missing));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    CommandRouter::Instance().UpdateStates();
}

// Opens a pop-up menu and gives its entries with their enabled state, by their words as shown
// (without the key) and, where they have one, by their object name.
inline std::map<QString, bool> PopUp(const std::function<void()>& open)
{
    std::map<QString, bool> entries;
    for (const PopUpEntry& entry : ReadPopUp(open)) {
        entries[entry.text] = entry.enabled;
        if (!entry.name.isEmpty())
            entries[entry.name] = entry.enabled;
    }
    return entries;
}
