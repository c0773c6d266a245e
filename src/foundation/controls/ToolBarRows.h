// A dialog's tool bar that shows every tool: a bar wider than the room it gets goes on in further
// rows below it, broken between groups of tools where it can, instead of hiding its last tools
// behind the extension button, which outside a main window offers them only as a menu. Most of
// all at 200 %, where a screen holds half the tools.
#pragma once

#include <vector>

class QToolBar;
class QWidget;

namespace toolbarrows {

// The room a row of a window's tool bar has on the window's screen: its width less the frames
// of the windows around the bar.
int Room(const QWidget& window, int frames = 16);

// Spreads the bar's tools over as many rows as the width needs; returns the rows, the given bar
// first. The rows after the first are new bars beside it, with its title, its look and its
// object name with ".2", ".3" and so on.
std::vector<QToolBar*> Spread(QToolBar& bar, int width);

} // namespace toolbarrows
