// One look for the pop-up menus of the side bars: every entry shows its command's words and,
// where the command has one, its icon, as the window's own menus do.
#pragma once

#include "foundation/CommandAction.h"
#include "resources/Command.h"

#include <QAction>
#include <QMenu>

template <typename Run>
QAction* AddBarEntry(QMenu& menu, const Command& command, bool enabled, const QObject* context,
                     Run run)
{
    QAction* action = menu.addAction(command.MenuText(), context, run);
    action->setEnabled(enabled);
    if (command.icon)
        action->setIcon(CommandIcon(command));
    return action;
}
