/*
 * Draws the picture at a zoom and lets the mouse mark a part of it. The widget itself is resized
 * to the zoomed picture, so view and picture share the origin and differ only by the factor m_zoom
 * / 100. The selection is kept in picture pixels: ToImage converts the mouse on the way in, ToView
 * the frame on the way out, and a change of zoom leaves it valid.
 */
#include "pictures/BildView.h"

#include "foundation/controls/LMagnifierWnd.h"
#include "platform/Settings.h"
#include "shell/Session.h"

#include <QMouseEvent>
#include <QPainter>

BildView::BildView(QWidget* parent)
    : QWidget(parent)
{
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
    setMouseTracking(false);
}

void BildView::SetImage(const QImage& image)
{
    m_image = image;
    // A new picture may be smaller; the frame is cut to what still lies inside it.
    m_selection = m_selection.intersected(m_image.rect());
    SetZoom(m_zoom);
}

void BildView::SetZoom(int percent)
{
    // The lower limit also keeps ToImage from dividing by zero.
    m_zoom = std::clamp(percent, 5, 1600);
    resize(sizeHint());
    update();
}

int BildView::FitZoom(const QSize& room) const
{
    if (m_image.isNull() || room.isEmpty())
        return 100;
    const double x = double(room.width()) / m_image.width();
    const double y = double(room.height()) / m_image.height();
    // A picture of 1600 × 900 in a room of 800 × 600 gives 0.5 and 0.67, so 50. Cutting off the
    // fraction keeps it from outgrowing the room.
    return std::max(5, int(std::min(x, y) * 100));
}

QSize BildView::sizeHint() const
{
    if (m_image.isNull())
        return {1, 1};
    return m_image.size() * m_zoom / 100;
}

QPoint BildView::ToImage(const QPoint& point) const
{
    // At zoom 200 the view point 300 is picture point 150. The clamp stops a drag outside the
    // widget at the picture's edge.
    const QPoint at = point * 100 / m_zoom;
    return {std::clamp(at.x(), 0, std::max(0, m_image.width())),
            std::clamp(at.y(), 0, std::max(0, m_image.height()))};
}

QRect BildView::ToView(const QRect& rect) const
{
    return {rect.topLeft() * m_zoom / 100, rect.size() * m_zoom / 100};
}

void BildView::ClearSelection()
{
    if (m_selection.isEmpty())
        return;
    m_selection = {};
    update();
}

void BildView::ReloadMagnifierSettings()
{
    if (m_magnifier)
        m_magnifier->LoadSettings(Settings(), Session::Current().UserName());
}

void BildView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, m_zoom < 100);
    painter.drawImage(QRect(QPoint(0, 0), sizeHint()), m_image);
    if (!m_selection.isEmpty()) {
        QPen pen(Qt::white, 1, Qt::DashLine);
        painter.setPen(QPen(Qt::black, 1));
        const QRect frame = ToView(m_selection).adjusted(0, 0, -1, -1);
        // Solid black under dashed white shows on dark and light pictures alike.
        painter.drawRect(frame);
        painter.setPen(pen);
        painter.drawRect(frame);
    }
}

void BildView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_image.isNull())
        return QWidget::mousePressEvent(event);
    const QPoint point = event->position().toPoint();
    if ((event->modifiers() & Qt::ShiftModifier) && m_selection.isEmpty()) {
        if (!m_magnifier)
            m_magnifier = new LMagnifierWnd(this);
        ReloadMagnifierSettings();
        m_magnifier->SetBounds(rect());
        m_magnifier->Start(point);
        return;
    }
    m_anchor = ToImage(point);
    m_dragging = true;
    m_selection = {};
    update();
}

void BildView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return QWidget::mouseMoveEvent(event);
    m_selection = QRect(m_anchor, ToImage(event->position().toPoint())).normalized();
    update();
}

void BildView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    // A plain click spans one pixel, so it just removes the frame.
    if (m_selection.width() < 2 || m_selection.height() < 2)
        m_selection = {};
    update();
}
