// Routes every command of the program, whether it comes from a menu, a tool bar, a key or a
// context menu: one QAction per declaration of a command, run by the active window's handler
// first and the application's otherwise. A number declared in several areas with words of its own
// (Copy copies a record in the address window, a selection in the editor) gets one action per
// declaration, so that each window shows its own words and keys. Enabling and check marks come from
// the handlers' predicates; rights and the busy state are enforced here, once, for every way in.
#pragma once

#include "resources/Command.h"
#include "shell/commands/CommandTable.h"

#include <QObject>

#include <functional>
#include <unordered_map>
#include <vector>

class QAction;
class QKeySequence;
class QWidget;

class CommandRouter : public QObject
{
    Q_OBJECT

public:
    explicit CommandRouter(QObject* parent = nullptr);
    ~CommandRouter() override;

    static CommandRouter& Instance();

    // The action of a command's declaration, made on first use.
    QAction* Action(const Command& command);
    // An action whose text the caller sets (window list, recent files).
    QAction* Action(int id, const QString& text);
    // The first action made for the number, or the one of that declaration.
    QAction* Find(int id) const;
    QAction* Find(const Command& command) const;

    void SetApplicationTable(const CommandTable* table) { m_application = table; }
    // Gives the command table of the window that is active at the moment of asking.
    void SetActiveTable(std::function<const CommandTable*()> active)
    {
        m_active = std::move(active);
    }

    // True when the command may run now: a handler exists, the user has its right, the program is
    // not busy (unless the command is marked for that) and its own predicate agrees.
    bool IsEnabled(int id) const;
    // True when the active window or the application has a handler that runs the command,
    // whether or not it may run now.
    bool Handles(int id) const;
    // Runs the command as its menu entry would; false when it may not run now.
    bool Trigger(int id);
    // Opens the drop-down of the command's tool-bar button; false when it has none now.
    bool DropDown(int id, const QRect& button);

    // A window's own action (a dialog's menu entry and tool) under the rule of the router's
    // commands: it may run while the program is not busy, the user has the handler's rights and
    // its predicate agrees, and its key pressed past an entry greyed only for a missing right
    // says so (the handler's refuse, else the right's message). The action runs what it is
    // connected to; the handler's run is not used.
    void Guard(QAction* action, CommandHandler handler);
    // Whether a command with the handler may run now, by the rule above.
    static bool Allows(const CommandHandler& handler);

    // Brings every action's enabled and checked state up to date.
    void UpdateStates();
    // Asks for UpdateStates once the current event has been handled.
    void ScheduleUpdate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether an enabled command shown in the window has the key.
    bool ClaimsKey(const QWidget& window, const QKeySequence& key) const;
    // The handler of a command shown in the window with the key that is greyed only because the
    // user lacks its right; null when there is none.
    const CommandHandler* RefusedKey(const QWidget& window, const QKeySequence& key) const;
    // True when nothing but the user's right keeps the command from running.
    bool LacksOnlyRight(const CommandHandler& handler) const;
    static void Refuse(const CommandHandler& handler);
    const CommandHandler* Resolve(int id) const;
    QAction* Adopt(int id, QAction* action);

    // In the order they were made, per number.
    std::unordered_map<int, std::vector<QAction*>> m_actions;
    std::unordered_map<QAction*, CommandHandler> m_guarded;
    const CommandTable* m_application = nullptr;
    std::function<const CommandTable*()> m_active;
    bool m_updatePending = false;
};
