/*
 * Paints the numbered frame styles and the small pictures that show them. The icon and the example
 * each prepare a pixmap with a background and dummy text and then hand over to DrawFrameStyle, so
 * both show what that function draws. The 3-D styles are built from DrawEdge, one ring for each
 * call, and take their colours from the palette, apart from a fixed white.
 */
#include "designer/RahmenZeichnung.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace {

// QApplication's palette is asked for only when the running application object really is a
// QApplication; otherwise a default-constructed palette serves.
QPalette Palette()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::palette()
                                                                     : QPalette();
}

} // namespace

void DrawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // This pair is drawn second, so the top right and bottom left corners, which both pairs touch,
    // end in the bottomRight colour. The pen stays changed; DrawFrameStyle undoes that with its
    // restore.
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

void DrawFrameStyle(QPainter& painter, const QRect& rect, int style, const QColor& color)
{
    const QPalette palette = Palette();
    // Strong enough to tell the edges apart at 16 pixels.
    const QColor dark = palette.color(QPalette::Dark).darker(130);
    const QColor shadow = palette.color(QPalette::Shadow);
    const QColor light = Qt::white;
    const QColor mid = palette.color(QPalette::Mid);
    painter.save();
    // With a one-pixel pen drawRect reaches one pixel beyond the rectangle at the right and
    // bottom. A width of 14 is therefore cut to 13 here, and the box is drawn 14 wide again.
    const QRect r = rect.adjusted(0, 0, -1, -1);
    QRect body = r;
    if (style >= 12 && style <= 15) {
        // The shadow takes two pixels on the sides it falls to, as two strips beside the body.
        const bool left = style == 13 || style == 14, top = style == 13 || style == 15;
        // Style 14, for example, has left set and top clear: the body gives up two pixels at the
        // left and two at the bottom, and the shade is the body moved by -2 across and +2 down.
        body = r.adjusted(left ? 2 : 0, top ? 2 : 0, left ? 0 : -2, top ? 0 : -2);
        const QRect shade = body.translated(left ? -2 : 2, top ? -2 : 2).adjusted(0, 0, 1, 1);
        const int x = left ? shade.left() : body.right() + 1;
        const int y = top ? shade.top() : body.bottom() + 1;
        painter.fillRect(x, shade.top(), 2, shade.height(), mid);
        painter.fillRect(shade.left(), y, shade.width(), 2, mid);
    }
    painter.setPen(color);
    switch (style) {
    case 1:
    case 12:
    case 13:
    case 14:
    case 15:
        // The outline comes after the strips, because a strip at the right or bottom begins on the
        // same pixels as the outline's far edge and would cover it.
        painter.drawRect(body);
        break;
    case 2:
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        break;
    case 3:
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.drawLine(r.topRight(), r.bottomRight());
        break;
    case 4:
        painter.drawLine(r.topLeft(), r.topRight());
        break;
    case 5:
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        break;
    case 6:
        painter.drawLine(r.topLeft(), r.bottomLeft());
        break;
    case 7:
        painter.drawLine(r.topRight(), r.bottomRight());
        break;
    case 8:
        // Dark above and left with light below and right reads as sunken; style 10 swaps the two
        // and looks raised.
        DrawEdge(painter, r, dark, light);
        break;
    case 9:
        DrawEdge(painter, r, dark, light);
        DrawEdge(painter, r.adjusted(1, 1, -1, -1), shadow, mid);
        break;
    case 10:
        DrawEdge(painter, r, light, dark);
        break;
    case 11:
        DrawEdge(painter, r, mid, shadow);
        DrawEdge(painter, r.adjusted(1, 1, -1, -1), light, dark);
        DrawEdge(painter, r.adjusted(2, 2, -2, -2), mid, mid);
        break;
    // Style 0 and numbers without a case draw nothing.
    default:
        break;
    }
    painter.restore();
}

QPixmap FrameStyleIcon(int style)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QRect sheet(1, 2, 14, 12);
    // A pale grey sheet, so that the white side of a 3-D edge shows.
    painter.fillRect(sheet, QColor(228, 228, 228));
    painter.setPen(QColor(170, 170, 170));
    // The sheet covers rows 2 to 13, so the dummy lines fall on rows 5, 8 and 11.
    for (int y = sheet.top() + 3; y < sheet.bottom() - 1; y += 3)
        painter.drawLine(sheet.left() + 3, y, sheet.right() - 3, y);
    DrawFrameStyle(painter, sheet, style, Qt::black);
    return pixmap;
}

QPixmap FrameStyleExample(int style, const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Palette().color(QPalette::Window));
    QPainter painter(&pixmap);
    const QRect field(QPoint(0, 0), size);
    painter.fillRect(field.adjusted(1, 1, -1, -1), Palette().color(QPalette::Base));
    painter.setPen(Palette().color(QPalette::Text));
    painter.drawText(field.adjusted(6, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("Text"));
    DrawFrameStyle(painter, field, style, Qt::black);
    return pixmap;
}
