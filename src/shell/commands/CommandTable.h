// The handlers of one window's commands (or of the application's): what a command does, when it
// is enabled or checked, and which right it needs. A feature adds its commands to the table of
// the document it works on; the router asks the active window's table first, then the
// application's.
//
//     doc.Commands().Add(command::Replace, {
//         .run     = [=] { replace->OnReplace(); },
//         .enabled = [&] { return doc.CanChange(); },
//         .needs   = Right::Change,
//     });
#pragma once

#include "resources/Command.h"
#include "shell/Right.h"

#include <QRect>
#include <QString>

#include <functional>
#include <unordered_map>

struct CommandHandler
{
    std::function<void()> run;
    std::function<bool()> enabled;    // empty: always enabled
    std::function<bool()> checked;    // empty: the command carries no check mark
    std::function<QString()> toolTip; // empty: the tool tip of the command's declaration
    // The menu text a window names, as it shows it (a bar's title); it gets an access key that
    // no other entry of its menu uses. Empty: the text of the command's declaration.
    std::function<QString()> text;
    // The arrow beside a tool-bar button that has one (Menus::DropDowns): opens what the window
    // offers there below the button, given in screen coordinates.
    std::function<void(const QRect& button)> dropDown;
    Right needs = Right::None;     // greys the entry and guards every other way in
    Right alsoNeeds = Right::None; // a second right, for a command that copies and deletes
    // What a way in past the greyed entry (its key, a trigger) does for a user without the right.
    // Empty: the right's own message, or the short refusal for a right that has none.
    std::function<void()> refuse;
    bool whileBusy = false; // stays available while a long run is busy

    // The first of the command's rights that the user lacks; Right::None when he has them all.
    Right MissingRight() const;
};

class CommandTable
{
public:
    void Add(const Command& command, CommandHandler handler)
    {
        Add(command.id, std::move(handler));
    }
    void Add(int id, CommandHandler handler) { m_handlers[id] = std::move(handler); }
    void Remove(int id) { m_handlers.erase(id); }
    const CommandHandler* Find(int id) const;

private:
    std::unordered_map<int, CommandHandler> m_handlers;
};
