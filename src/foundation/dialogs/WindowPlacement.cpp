#include "foundation/dialogs/WindowPlacement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// The window system's frame around the window: known once the window has one, before that room
// for a title bar, so that the frame too stays inside the area.
QMargins FrameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    if (outer != inner)
        return {inner.left() - outer.left(), inner.top() - outer.top(),
                outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0, 0};
}

} // namespace

void PlaceInside(QWidget& window, const QWidget& area)
{
    QRect room(area.mapToGlobal(QPoint(0, 0)), area.size());
    if (const QScreen* screen = area.screen())
        room &= screen->availableGeometry();
    const QMargins frame = FrameOf(window);
    const QRect inner = room.marginsRemoved(frame);
    if (inner.isEmpty())
        return;
    const QSize size = window.size().boundedTo(inner.size());
    window.resize(size);
    // The position of a window is that of its frame.
    const QSize outer = size.grownBy(frame);
    const QPoint corner(room.x() + std::max(0, (room.width() - outer.width()) / 2),
                        room.y() + std::max(0, (room.height() - outer.height()) / 2));
    window.move(corner);
}
