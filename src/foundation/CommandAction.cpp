#include "foundation/CommandAction.h"

#include "foundation/ThemeIconEngine.h"

#include <QAction>

QIcon CommandIcon(const Command& command)
{
    if (!command.icon)
        return {};
    const QString name = QString::fromLatin1(command.icon);
    return name.startsWith(u':') ? QIcon(name) : ThemeIconEngine::Icon(name);
}

QAction* MakeAction(const Command& command, QObject* parent)
{
    auto* action = new QAction(CommandIcon(command), command.MenuText(), parent);
    action->setToolTip(command.ToolTip());
    action->setStatusTip(command.ToolTip());
    action->setData(command.id);
    if (command.keys)
        action->setShortcut(QKeySequence(QString::fromLatin1(command.keys)));
    return action;
}
