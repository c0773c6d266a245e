// The menu bar and the tool bar of each kind of window. The shell fills in the main menu; each
// window kind fills in its own, and features add their commands at the anchors.
#pragma once

#include "shell/Document.h"
#include "shell/menus/MenuModel.h"

#include <set>
#include <vector>

class Menus
{
public:
    static MenuModel& Model(DocumentKind kind);
    // The buttons of the kind's tool bar; a command numbered 0 stands for a separator.
    static std::vector<Command>& ToolBar(DocumentKind kind);
    static constexpr Command kSeparator{0, u""};
    // The tool-bar buttons with an arrow beside them (CommandHandler::dropDown).
    static std::set<int>& DropDowns();
    // The kind whose tool bar a window of this kind shows (address windows share the standard
    // bar).
    static DocumentKind ToolBarOf(DocumentKind kind);
};
