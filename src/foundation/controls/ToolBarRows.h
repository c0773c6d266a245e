// The room a window's tool bar has on a screen, most of all at 200 %, where a screen holds half
// the tools: a bar wider than that keeps one row, and the tools beyond wait behind its arrow.
#pragma once

class QWidget;

namespace toolbarrows {

// The room a row of a window's tool bar has on the window's screen: its width less the frames
// of the windows around the bar.
int Room(const QWidget& window, int frames = 16);

} // namespace toolbarrows
