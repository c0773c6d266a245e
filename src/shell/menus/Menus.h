// The menu bar and the tool bar of each kind of window. The shell fills in the main menu; each
// window kind fills in its own, and features add their commands at the anchors.
#pragma once

#include "shell/Document.h"
#include "shell/menus/MenuModel.h"

#include <QString>

#include <functional>
#include <map>
#include <set>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

class Menus
{
public:
    static MenuModel& Model(DocumentKind kind);
    // The buttons of the kind's tool bar; a command numbered 0 stands for a separator.
    static std::vector<Command>& ToolBar(DocumentKind kind);
    static constexpr Command kSeparator{0, u""};
    // The button of the kind's bar before which a bar wider than the screen goes on in a second
    // row, at the gap between two groups (0: the bar keeps one row).
    static int& SecondRowFrom(DocumentKind kind);
    // Puts the buttons into the bar as the kind's bars show them: separators, the kind's boxes
    // and the buttons with an arrow beside them.
    static void AddTools(QToolBar& bar, const std::vector<Command>& buttons, DocumentKind kind);
    // The tool-bar buttons with an arrow beside them (CommandHandler::dropDown).
    static std::set<int>& DropDowns();
    // Boxes that stand in a tool bar in the place of a command, made by the feature that owns
    // them when the bar is built.
    using WidgetMaker = std::function<QWidget*(QWidget* bar)>;
    static std::map<int, WidgetMaker>& Widgets();
    // Arrows and boxes that stand only in the tool bar of one kind, where a command of that
    // number means something else in other bars; they go before the general ones.
    static std::set<int>& DropDowns(DocumentKind kind);
    static std::map<int, WidgetMaker>& Widgets(DocumentKind kind);
    // The kind whose tool bar a window of this kind shows (address windows share the standard
    // bar).
    static DocumentKind ToolBarOf(DocumentKind kind);

    // Entries that change with the active window (its sort orders, say): each time the pop-up
    // that holds the anchor opens, the filler puts them in before the anchor's marker.
    using Filler = std::function<void(QMenu& menu, QAction* anchor)>;
    static void SetFiller(const QString& anchor, Filler fill);
    static const std::map<QString, Filler>& Fillers();
};
