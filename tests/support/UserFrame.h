// Stands in for the user at a window's frame: resizing by the corner and moving by the title bar.
// Under a real window manager the mouse drags the frame it draws, so the window learns of it as it
// learns of the user's own drag; elsewhere the window system is told to resize or move the window,
// which the window learns of the same way (not as the program's own resize or move).
#pragma once

class QPoint;
class QSize;
class QWidget;

namespace userframe {

// Drags the window's lower right corner until its inside is `size`; true once it is. The size and
// place asked for keep clear of the screen's edges, where a window manager holds a frame back.
bool DragFrameTo(QWidget& window, const QSize& size);
// Drags the window by its title bar until its inside's top left stands at `place`; true once it
// does.
bool MoveFrameTo(QWidget& window, const QPoint& place);

} // namespace userframe
