/*
 * Covers the owner with a child widget that paints a frozen picture of it and, on top, an enlarged
 * part of the same picture. Start takes the picture and grabs the mouse, each move shifts the
 * centre and repaints, and releasing the left button ends it. The lens and the part it shows are
 * both placed within m_bounds.
 */
#include "foundation/controls/LMagnifierWnd.h"

#include "platform/Settings.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The outline of the lens: a dark blue.
const QColor kOutline(0, 0, 128);

int Clamp(int value, int low, int high)
{
    // The low limit wins when the range is empty, as for a lens larger than its bounds.
    return qMax(low, qMin(value, high));
}

} // namespace

LMagnifierWnd::LMagnifierWnd(QWidget* owner)
    : QWidget(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    hide();
}

void LMagnifierWnd::LoadSettings(const Settings& settings, QStringView userSection)
{
    SetLens(settings.Int(userSection, u"ZoomVorschauGroesse", 140),
            settings.Int(userSection, u"ZoomVorschauZoom", 200),
            settings.Int(userSection, u"ZoomVorschauKreis", 0) != 0);
}

void LMagnifierWnd::SetLens(int size, int zoomTenths, bool round)
{
    m_size = size <= 10 ? 10 : size;
    // 200 becomes 20, a twofold enlargement; the floor of 11 also keeps SourceSquare from dividing
    // by zero.
    m_zoom = qMax(zoomTenths / 10, 11);
    m_round = round;
}

QRect LMagnifierWnd::LensRect(const QPoint& point, int size, const QRect& bounds)
{
    // QRect::right() is the last pixel inside, hence the + 1. With size 140, bounds 400 wide from
    // 0 and x at 390, 320 is brought back to 260.
    const int left = Clamp(point.x() - size / 2, bounds.left(), bounds.right() + 1 - size);
    const int top = Clamp(point.y() - size / 2, bounds.top(), bounds.bottom() + 1 - size);
    return QRect(qMax(left, bounds.left()), qMax(top, bounds.top()), size, size);
}

QRect LMagnifierWnd::SourceSquare(const QPoint& centre, int size, int zoom, const QRect& bounds)
{
    // Size 140 at zoom 20 shows a square of 70 pixels.
    const int source = size / zoom * 10;
    const int half = source / 2;
    const int right = bounds.right() + 1, bottom = bounds.bottom() + 1;
    int left = centre.x() - half;
    // Near an edge the square stops there while the centre goes on: 70 wide in bounds of 400, x at
    // 390 gives left 330.
    if (centre.x() <= bounds.left() + half)
        left = bounds.left();
    else if (centre.x() >= right - half)
        left = right - source;
    int top = centre.y() - half;
    if (centre.y() <= bounds.top() + half)
        top = bounds.top();
    else if (centre.y() >= bottom - half)
        top = bottom - source;
    return QRect(left, top, source, source);
}

void LMagnifierWnd::Start(const QPoint& point)
{
    QWidget* owner = parentWidget();
    if (!owner)
        return;
    if (m_bounds.isEmpty())
        m_bounds = owner->rect();
    // Grabbing the owner also renders its visible children, so this widget must be hidden first.
    hide();
    m_snapshot = owner->grab();
    setGeometry(owner->rect());
    m_centre = point;
    m_active = true;
    show();
    raise();
    // The button was pressed before this widget was shown; the grab brings the moves and the
    // release here.
    grabMouse();
    update();
}

void LMagnifierWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_active)
        return;
    const QRect before = LensRect(m_centre, m_size, m_bounds);
    m_centre = event->position().toPoint();
    // The old place is included so that the frozen picture covers the lens that was there.
    update(before.united(LensRect(m_centre, m_size, m_bounds)));
}

void LMagnifierWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_active || event->button() != Qt::LeftButton)
        return;
    releaseMouse();
    m_active = false;
    hide();
    if (QWidget* owner = parentWidget())
        owner->update(LensRect(m_centre, m_size, m_bounds));
}

void LMagnifierWnd::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The source rectangle counts in the pixmap's own pixels: at a ratio of 1.5, x 100 is read at
    // 150.
    const qreal ratio = m_snapshot.devicePixelRatio();
    const auto inSnapshot = [ratio](const QRect& r) {
        return QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
    };
    // The frozen picture stands in for the owner while the lens moves.
    painter.drawPixmap(QRectF(event->rect()), m_snapshot, inSnapshot(event->rect()));
    if (!m_active)
        return;
    const QRect lens = LensRect(m_centre, m_size, m_bounds);
    const QRectF source = inSnapshot(SourceSquare(m_centre, m_size, m_zoom, m_bounds));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_round) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath circle;
        circle.addEllipse(QRectF(lens));
        painter.save();
        painter.setClipPath(circle);
        painter.drawPixmap(QRectF(lens), m_snapshot, source);
        painter.restore();
        painter.setPen(kOutline);
        // Half a pixel inwards keeps the one-pixel outline inside the lens, the area that moves
        // repaint.
        painter.drawEllipse(QRectF(lens).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        painter.drawPixmap(QRectF(lens.adjusted(1, 1, -1, -1)), m_snapshot, source);
        painter.setPen(kOutline);
        painter.drawRect(lens.adjusted(0, 0, -1, -1));
    }
}
