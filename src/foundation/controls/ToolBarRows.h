// The room a window's tool bar has on a screen, most of all at 200 %, where a screen holds half
// the tools: a bar wider than that keeps one row, and the tools beyond wait behind its arrow. A
// bar that names a gap between two of its groups goes on in a second row there instead, and on
// a side of the window in as many columns as its tools need.
#pragma once

#include <Qt>

#include <vector>

class QAction;
class QMainWindow;
class QToolBar;
class QWidget;

namespace toolbarrows {

// The room a row of a window's tool bar has on the window's screen: its width less the frames
// of the windows around the bar.
int Room(const QWidget& window, int frames = 16);

// Adds the bar to the window's area. Where the bar is wider than `width`, its tools from `from`
// on go on in a second row below it, without the separator before them. On the left or the
// right the tools from `from` on stand in a column of their own, and the tools before them go
// on in further columns where the height leaves no room for them, at a gap between two groups
// where one is near. The rows show and hide with the bar and follow it to another side of the
// window. Each row keeps one row: the tools it has no room for wait behind its arrow. Returns
// every bar that may hold the tools, the bar itself first; the bar alone where `from` names no
// gap.
std::vector<QToolBar*> Place(QMainWindow& window, QToolBar& bar, Qt::ToolBarArea area, int width,
                             QAction* from);

// The bars that hold the bar's tools now, in the order they stand: the bar itself first.
std::vector<QToolBar*> Rows(QToolBar& bar);

} // namespace toolbarrows
