// The program's menu: each command shows its tool-bar image beside its text, and the entries
// that open or edit ("Öffnen", "Bearbeiten") stand out in bold, as the context menus show
// them.
#pragma once

#include "resources/Command.h"

#include <QMenu>

class LMenu : public QMenu
{
    Q_OBJECT

public:
    explicit LMenu(QWidget* parent = nullptr);
    explicit LMenu(const QString& title, QWidget* parent = nullptr);

    // Appends the command as an entry; it runs the command through the action's triggered signal.
    QAction* AddCommand(const Command& command);
    LMenu* AddSubMenu(const QString& title);
    // The entry of the command number in this menu or its sub-menus, or null.
    QAction* FindAction(int commandId) const;

    // True for an entry whose text marks it as the menu's main entry.
    static bool IsMainEntry(const QString& text);
};
