/*
 * Converts the main window's placement between ten comma-separated pixel numbers and a rectangle
 * in points, dividing by the scale on reading and multiplying on writing.
 */
#include "shell/KeptPlacement.h"

#include <QStringList>

#include <array>
#include <cmath>

std::optional<KeptPlacement> ReadPlacement(const QString& stored, qreal scale)
{
    const QStringList numbers = stored.split(u',');
    if (numbers.size() != 10 || scale <= 0)
        return std::nullopt;
    std::array<int, 10> values{};
    for (int i = 0; i < 10; ++i) {
        bool ok = false;
        values[size_t(i)] = numbers[i].trimmed().toInt(&ok);
        // One unreadable number rejects the whole value, so no half-filled placement gets out.
        if (!ok)
            return std::nullopt;
    }
    const auto points = [scale](int pixels) { return int(std::lround(pixels / scale)); };
    KeptPlacement placement;
    placement.maximised = values[0] & 2 || values[1] == 3;
    // QRect's right and bottom lie inside the rectangle, the stored ones just past it. At scale 2,
    // left 200 and right 1000 become 100 and 499, 400 points wide; writing gives (499 + 1) * 2 =
    // 1000 again.
    placement.normal = QRect(QPoint(points(values[6]), points(values[7])),
                             QPoint(points(values[8]) - 1, points(values[9]) - 1));
    return placement;
}

QString WritePlacement(const KeptPlacement& placement, qreal scale)
{
    const auto pixels = [scale](int points) { return int(std::lround(points * scale)); };
    const QRect& normal = placement.normal;
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10")
        .arg(placement.maximised ? 2 : 0)
        .arg(placement.maximised ? 3 : 1)
        .arg(-1)
        .arg(-1)
        .arg(-1)
        .arg(-1)
        .arg(pixels(normal.left()))
        .arg(pixels(normal.top()))
        .arg(pixels(normal.right() + 1))
        .arg(pixels(normal.bottom() + 1));
}
