// A menu bar as data: pop-ups of commands, separators and named anchors. A feature puts its
// commands in at an anchor ("Datei.Drucken") without knowing the rest of the menu, and the main
// frame builds the menu bar of the active window from its model.
#pragma once

#include "resources/Command.h"
#include "resources/Text.h"

#include <QString>

#include <vector>

class QAction;
class QMenu;
class QMenuBar;

struct MenuEntry
{
    enum class Kind
    {
        Command,
        Separator,
        Submenu,
        Anchor, // a place where others insert; shows nothing itself
    };

    Kind kind = Kind::Separator;
    int command = 0;
    Command declaration{0, nullptr}; // commands only: the words this menu shows
    QString title;                   // pop-ups only
    QString anchor;                  // anchors and pop-ups: the name others insert by
    std::vector<MenuEntry> children;

    static MenuEntry Item(const Command& command);
    static MenuEntry Separator();
    static MenuEntry Anchor(const QString& name);
    static MenuEntry Submenu(const Text& title, const QString& name,
                             std::vector<MenuEntry> children);
};

class MenuModel
{
public:
    MenuModel() = default;
    explicit MenuModel(std::vector<MenuEntry> popups)
        : m_popups(std::move(popups))
    {}

    // Inserts the entries before the anchor of that name, or at the end of the pop-up of that
    // name; false when neither exists.
    bool Insert(const QString& anchor, std::vector<MenuEntry> entries);

    // True when the model has a pop-up or anchor of that name.
    bool Has(const QString& name) const;

    // Fills the menu bar with pop-ups whose entries are the router's actions.
    void Build(QMenuBar& bar) const;
    // The pop-up of that name, or the one that holds the anchor, in a bar built from a model.
    static QMenu* FindMenu(QMenuBar& bar, const QString& name);
    // The invisible marker of an anchor, before which the frame puts entries of its own.
    static QAction* FindAnchor(QMenuBar& bar, const QString& name);

    const std::vector<MenuEntry>& Popups() const { return m_popups; }

private:
    std::vector<MenuEntry> m_popups;
};
