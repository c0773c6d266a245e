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
    // A key named after a tab in the menu text is no part of a tool-bar button's text.
    if (const QString text = command.MenuText(); text.contains(u'\t'))
        action->setIconText(text.section(u'\t', 0, 0).remove(u'&'));
    if (command.keys)
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(command.keys)));
    return action;
}
