#include "shell/menus/MenuModel.h"

#include "shell/commands/CommandRouter.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <vector>

namespace {

const char* const kNameProperty = "tolvarinMenuNames";

// A pop-up of a built bar. A command chosen in it may rebuild the bar before the pop-up's own key
// or mouse handler returns (a dialog it opens activates another window, a file opened or closed,
// a right changed); a deferred deletion would then run in the dialog's event loop, under that
// handler. Pop-ups a rebuild retires therefore go only once no built pop-up is handling an event.
class BuiltMenu : public QMenu
{
public:
    BuiltMenu(const QString& title, QWidget* parent)
        : QMenu(title, parent)
    {}

    static void Retire(QMenu* menu)
    {
        menu->setProperty(kNameProperty, QVariant());
        Retired().emplace_back(menu);
        DeleteRetiredWhenIdle();
    }

protected:
    bool event(QEvent* event) override
    {
        ++s_handling;
        const bool handled = QMenu::event(event);
        --s_handling;
        DeleteRetiredWhenIdle();
        return handled;
    }

private:
    static std::vector<QPointer<QMenu>>& Retired()
    {
        static std::vector<QPointer<QMenu>> retired;
        return retired;
    }

    static void DeleteRetiredWhenIdle()
    {
        if (s_handling > 0)
            return;
        std::vector<QPointer<QMenu>> retired;
        retired.swap(Retired());
        for (const QPointer<QMenu>& menu : retired) {
            if (menu)
                menu->deleteLater();
        }
    }

    static inline int s_handling = 0;
};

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
            auto* sub = new BuiltMenu(entry.title, &menu);
            menu.addMenu(sub);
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
    // when it opens is bound to the one shown; they go once no pop-up handles an event any more.
    for (QMenu* old : bar.findChildren<QMenu*>())
        BuiltMenu::Retire(old);
    bar.clear();
    for (const MenuEntry& popup : m_popups) {
        if (popup.kind != MenuEntry::Kind::Submenu)
            continue;
        auto* menu = new BuiltMenu(popup.title, &bar);
        bar.addMenu(menu);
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
