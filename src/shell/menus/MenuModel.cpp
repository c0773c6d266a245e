#include "shell/menus/MenuModel.h"

#include "shell/commands/CommandRouter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

const char* const kNameProperty = "tolvarinMenuNames";

bool InsertInto(std::vector<MenuEntry>& entries, const QString& anchor,
                std::vector<MenuEntry>& inserted)
{
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->kind == MenuEntry::Kind::Anchor && it->anchor == anchor) {
            entries.insert(it, std::make_move_iterator(inserted.begin()),
                           std::make_move_iterator(inserted.end()));
            return true;
        }
        if (it->kind == MenuEntry::Kind::Submenu) {
            if (it->anchor == anchor) {
                it->children.insert(it->children.end(), std::make_move_iterator(inserted.begin()),
                                    std::make_move_iterator(inserted.end()));
                return true;
            }
            if (InsertInto(it->children, anchor, inserted))
                return true;
        }
    }
    return false;
}

bool Contains(const std::vector<MenuEntry>& entries, const QString& name)
{
    for (const MenuEntry& entry : entries) {
        if ((entry.kind == MenuEntry::Kind::Anchor || entry.kind == MenuEntry::Kind::Submenu) &&
            entry.anchor == name)
            return true;
        if (entry.kind == MenuEntry::Kind::Submenu && Contains(entry.children, name))
            return true;
    }
    return false;
}

void Fill(QMenu& menu, const std::vector<MenuEntry>& entries)
{
    QStringList names = menu.property(kNameProperty).toStringList();
    bool pendingSeparator = false;
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::Command:
            if (pendingSeparator && !menu.isEmpty())
                menu.addSeparator();
            pendingSeparator = false;
            menu.addAction(CommandRouter::Instance().Action(entry.declaration));
            break;
        case MenuEntry::Kind::Separator:
            pendingSeparator = true;
            break;
        case MenuEntry::Kind::Anchor: {
            // An invisible marker, so that the frame can put entries of its own before it; a line
            // above the marker stays above them (the window list, the last files).
            if (pendingSeparator && !menu.isEmpty())
                menu.addSeparator();
            pendingSeparator = false;
            QAction* marker = menu.addSeparator();
            marker->setVisible(false);
            marker->setObjectName(entry.anchor);
            names << entry.anchor;
            break;
        }
        case MenuEntry::Kind::Submenu: {
            if (pendingSeparator && !menu.isEmpty())
                menu.addSeparator();
            pendingSeparator = false;
            QMenu* sub = menu.addMenu(entry.title);
            sub->setProperty(kNameProperty, QStringList{entry.anchor});
            Fill(*sub, entry.children);
            break;
        }
        }
    }
    menu.setProperty(kNameProperty, names);
}

// A submenu of commands none of which may run now is greyed itself, so that it does not open
// on nothing but greyed entries; one that fills itself as it opens keeps its own state.
void GreyClosedSubmenus(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        QMenu* sub = action->menu();
        if (!sub)
            continue;
        GreyClosedSubmenus(*sub);
        bool commands = false;
        bool open = false;
        for (const QAction* entry : sub->actions()) {
            if (entry->isSeparator() || !entry->isVisible())
                continue;
            commands = true;
            open = open || entry->isEnabled();
        }
        if (commands)
            action->setEnabled(open);
    }
}

} // namespace

MenuEntry MenuEntry::Item(const Command& command)
{
    CommandRouter::Instance().Action(command);
    MenuEntry entry;
    entry.kind = Kind::Command;
    entry.command = command.id;
    entry.declaration = command;
    return entry;
}

MenuEntry MenuEntry::Separator()
{
    return MenuEntry{};
}

MenuEntry MenuEntry::Anchor(const QString& name)
{
    MenuEntry entry;
    entry.kind = Kind::Anchor;
    entry.anchor = name;
    return entry;
}

MenuEntry MenuEntry::Submenu(const Text& title, const QString& name,
                             std::vector<MenuEntry> children)
{
    MenuEntry entry;
    entry.kind = Kind::Submenu;
    entry.title = title.Str();
    entry.anchor = name;
    entry.children = std::move(children);
    return entry;
}

bool MenuModel::Insert(const QString& anchor, std::vector<MenuEntry> entries)
{
    return InsertInto(m_popups, anchor, entries);
}

bool MenuModel::Has(const QString& name) const
{
    return Contains(m_popups, name);
}

void MenuModel::Build(QMenuBar& bar) const
{
    // The pop-ups of the bar before are no longer found by name, so that what fills a pop-up
    // when it opens is bound to the one shown; they go once the event that rebuilt the bar is
    // over.
    for (QMenu* old : bar.findChildren<QMenu*>()) {
        old->setProperty(kNameProperty, QVariant());
        old->deleteLater();
    }
    bar.clear();
    for (const MenuEntry& popup : m_popups) {
        if (popup.kind != MenuEntry::Kind::Submenu)
            continue;
        QMenu* menu = bar.addMenu(popup.title);
        menu->setProperty(kNameProperty, QStringList{popup.anchor});
        Fill(*menu, popup.children);
        QObject::connect(menu, &QMenu::aboutToShow, &CommandRouter::Instance(), [menu] {
            CommandRouter::Instance().UpdateStates();
            GreyClosedSubmenus(*menu);
        });
    }
}

QMenu* MenuModel::FindMenu(QMenuBar& bar, const QString& name)
{
    for (QMenu* menu : bar.findChildren<QMenu*>()) {
        if (menu->property(kNameProperty).toStringList().contains(name))
            return menu;
    }
    return nullptr;
}

QAction* MenuModel::FindAnchor(QMenuBar& bar, const QString& name)
{
    QMenu* menu = FindMenu(bar, name);
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}
