// One look for the program's pop-up menus: every entry shows its command's words and, where the
// command has one, its icon, as the window's own menus do.
#pragma once

#include "foundation/CommandAction.h"
#include "resources/Command.h"

#include <QAction>
#include <QMenu>

inline QAction* AddMenuEntry(QMenu& menu, const Command& command, bool enabled)
{
    QAction* action = menu.addAction(command.MenuText());
    action->setEnabled(enabled);
    if (command.icon)
        action->setIcon(CommandIcon(command));
    return action;
}

template <typename Run>
QAction* AddMenuEntry(QMenu& menu, const Command& command, bool enabled, const QObject* context,
                      Run run)
{
    QAction* action = AddMenuEntry(menu, command, enabled);
    QObject::connect(action, &QAction::triggered, context, run);
    return action;
}
