/*
 * Finds the scroll area around the page, maps the box into the area's widget and sets each bar
 * separately through Fitting().
 */
#include "designer/PageScroll.h"

#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace pagescroll {

namespace {

constexpr int kMargin = 8;

// The bar's value that shows [start, start + length) in `room`, moved as little as may be.
int Fitting(int value, int start, int length, int room)
{
    // With value 0 and room 100, a box at 120 of length 30 gives 120 + 30 + 8 - 100 = 58. A box at
    // 5 gives -3, which setValue() limits to the bar's minimum.
    if (length + 2 * kMargin > room || start - kMargin < value)
        return start - kMargin;
    if (start + length + kMargin > value + room)
        return start + length + kMargin - room;
    return value;
}

} // namespace

void Show(QWidget& page, const QRect& box)
{
    QScrollArea* area = nullptr;
    for (QWidget* up = page.parentWidget(); up && !area; up = up->parentWidget())
        area = qobject_cast<QScrollArea*>(up);
    const QRect normal = box.normalized();
    if (!area || !area->widget() || normal.isEmpty())
        return;
    // The page may lie deeper inside the area's widget, while the bars count in that widget's
    // coordinates.
    const QRect shown(page.mapTo(area->widget(), normal.topLeft()), normal.size());
    const QSize room = area->viewport()->size();
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    across->setValue(Fitting(across->value(), shown.left(), shown.width(), room.width()));
    down->setValue(Fitting(down->value(), shown.top(), shown.height(), room.height()));
}

} // namespace pagescroll
