#include "foundation/dialogs/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void PlaceInside(QWidget& window, const QWidget& area)
{
    QRect room(area.mapToGlobal(QPoint(0, 0)), area.size());
    if (const QScreen* screen = area.screen())
        room &= screen->availableGeometry();
    if (room.isEmpty())
        return;
    const QSize size = window.size().boundedTo(room.size());
    window.resize(size);
    const QPoint corner(room.x() + std::max(0, (room.width() - size.width()) / 2),
                        room.y() + std::max(0, (room.height() - size.height()) / 2));
    window.move(corner);
}
