// What the rights tests share: logging in a user who has every right but one, and reading the
// entries of a pop-up menu as it is shown.
#pragma once

#include "shell/Right.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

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
    QTimer::singleShot(0, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            entries[action->text().section(u'\t', 0, 0)] = action->isEnabled();
            if (!action->objectName().isEmpty())
                entries[action->objectName()] = action->isEnabled();
        }
        menu->close();
    });
    open();
    QApplication::processEvents();
    return entries;
}
