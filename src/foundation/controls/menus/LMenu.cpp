/*
 * Builds menus from commands and finds entries again by number. Sub-menus are entries of their
 * parent menu, so the search walks down a tree of menus.
 */
#include "foundation/controls/menus/LMenu.h"

#include "foundation/CommandAction.h"

LMenu::LMenu(QWidget* parent)
    : QMenu(parent)
{}

LMenu::LMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
{}

bool LMenu::IsMainEntry(const QString& text)
{
    // Case-sensitive, and any "&" counts as part of the text: "Ö&ffnen" still matches through
    // "fnen".
    return text.contains(QStringLiteral("Bear")) || text.contains(QStringLiteral("fnen"));
}

QAction* LMenu::AddCommand(const Command& command)
{
    QAction* action = MakeAction(command, this);
    if (IsMainEntry(action->text())) {
        QFont bold = font();
        bold.setBold(true);
        action->setFont(bold);
    }
    addAction(action);
    return action;
}

LMenu* LMenu::AddSubMenu(const QString& title)
{
    auto* sub = new LMenu(title, this);
    addMenu(sub);
    return sub;
}

QAction* LMenu::FindAction(int commandId) const
{
    for (QAction* action : actions()) {
        // An entry that opens a sub-menu isn't compared itself; a sub-menu of another class is
        // passed over.
        if (action->menu()) {
            if (auto* sub = qobject_cast<LMenu*>(action->menu()))
                if (QAction* found = sub->FindAction(commandId))
                    return found;
        } else if (!action->isSeparator() && action->data().toInt() == commandId) {
            return action;
        }
    }
    return nullptr;
}
