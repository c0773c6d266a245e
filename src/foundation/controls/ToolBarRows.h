// The room a window's tool bar has on a screen, most of all at 200 %, where a screen holds half
// the tools: a bar wider than that keeps one row, and the tools beyond wait behind its arrow. A
// bar that names a gap between two of its groups goes on in a second row there instead.
#pragma once

#include <Qt>

class QAction;
class QMainWindow;
class QToolBar;
class QWidget;

namespace toolbarrows {

// The room a row of a window's tool bar has on the window's screen: its width less the frames
// of the windows around the bar.
int Room(const QWidget& window, int frames = 16);

// Adds the bar to the window's area. Where the bar is wider than `width`, its tools from `from`
// on go on in a second row below it, without the separator before them; that row shows and
// hides with the bar and follows it to another side of the window (on the left or the right it
// stands as a second column). Each row keeps one row: the tools it has no room for wait behind its
// arrow. Returns the second row, or null.
QToolBar* Place(QMainWindow& window, QToolBar& bar, Qt::ToolBarArea area, int width, QAction* from);

} // namespace toolbarrows
