/*
 * Draws a thin frame around the visible part of a page and repaints the page when it scrolls,
 * because the frame's place depends on the view.
 */
#include "designer/PageFocusMark.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QWidget>

namespace pagefocusmark {

void Draw(QPainter& painter, const QWidget& page, bool nothingSelected)
{
    if (!nothingSelected || !page.hasFocus())
        return;
    const QRect shown = page.visibleRegion().boundingRect();
    if (shown.width() < 4 || shown.height() < 4)
        return;
    painter.save();
    // The painter may arrive zoomed, shifted or clipped, but the frame is measured in the widget's
    // own pixels; restore() gives the caller's state back.
    painter.resetTransform();
    painter.setClipping(false);
    painter.setPen(QPen(page.palette().color(QPalette::Highlight), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom lines just outside the rectangle, hence one less.
    painter.drawRect(shown.adjusted(0, 0, -1, -1));
    painter.restore();
}

void FollowScrolling(QWidget& page)
{
    QAbstractScrollArea* area = nullptr;
    for (QWidget* up = page.parentWidget(); up && !area; up = up->parentWidget())
        area = qobject_cast<QAbstractScrollArea*>(up);
    if (!area)
        return;
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        // With the page as context the connection ends with it, so the captured reference cannot
        // outlive it.
        QObject::connect(bar, &QScrollBar::valueChanged, &page, [&page] {
            if (page.hasFocus())
                page.update();
        });
    }
}

} // namespace pagefocusmark
