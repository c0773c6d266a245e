/*
 * Draws a map plane into a widget or onto a printer and keeps the part of it in view. SetView is
 * the usual way to a new view: it saves the view in use for LastView and repaints. ShowAll, the
 * zoom steps, AddMarker and SetRoute all go through it, while dragging and LastView change the
 * view directly. Draw turns map points into pixels with ToScreen and serves both paintEvent and
 * Print, so screen and paper show the same view.
 */
#include "lookup/KartenAnsicht.h"

#include "foundation/Numbers.h"
#include "foundation/printing/PrinterChoice.h"
#include "resources/texts/Directory.h"
#include "shell/ApplicationPrinter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Map y grows to the north; the screen's grows downwards.
QPointF ToScreen(const QRectF& view, const QRect& area, QPointF p)
{
    // The smaller of the two ratios fits the whole view into the area without distortion. A view
    // of 1000 by 1000 in an area of 500 by 300 gets scale 0.3, and the spare width shows more of
    // the map. The view must not have zero width or height.
    const double scale = std::min(area.width() / view.width(), area.height() / view.height());
    const QPointF centre = view.center();
    return {area.center().x() + (p.x() - centre.x()) * scale,
            area.center().y() - (p.y() - centre.y()) * scale};
}

} // namespace

KartenAnsicht::KartenAnsicht(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(320, 240);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(0xEE, 0xF3, 0xE8)));
}

// Replaces all the points. The first call finds no view in use, so ShowAll then leaves nothing
// behind for LastView.
void KartenAnsicht::SetPoints(std::vector<std::pair<QString, QPoint>> points)
{
    m_points = std::move(points);
    ShowAll();
}

// Covers the points and the markers but not the route.
QRectF KartenAnsicht::Bounds() const
{
    QRectF bounds;
    const auto include = [&](QPoint p) {
        // The dot has a size because isNull is true of a rectangle without one: a lone point of
        // zero size would still count as nothing found.
        const QRectF dot(p, QSizeF(1, 1));
        bounds = bounds.isNull() ? dot : bounds.united(dot);
    };
    for (const auto& [label, p] : m_points)
        include(p);
    for (const auto& [number, marker] : m_markers)
        include(marker.at);
    if (bounds.isNull())
        return {0, 0, 1000, 1000};
    // The fixed 500 keeps a lone point from filling the view; an extent of 100000 gets about 8500
    // on each side.
    const double margin = std::max(bounds.width(), bounds.height()) * 0.08 + 500;
    return bounds.adjusted(-margin, -margin, margin, margin);
}

void KartenAnsicht::SetView(const QRectF& view)
{
    if (!m_view.isNull())
        m_history.push_back(m_view);
    m_view = view;
    update();
}

void KartenAnsicht::ShowAll()
{
    SetView(Bounds());
}

// Halves the view about its centre: 0 to 1000 becomes 250 to 750.
void KartenAnsicht::ZoomIn()
{
    const QPointF c = m_view.center();
    SetView(QRectF(0, 0, m_view.width() / 2, m_view.height() / 2)
                .translated(c - QPointF(m_view.width() / 4, m_view.height() / 4)));
}

// Doubles the view about its centre: 0 to 1000 becomes -500 to 1500.
void KartenAnsicht::ZoomOut()
{
    const QPointF c = m_view.center();
    SetView(QRectF(c - QPointF(m_view.width(), m_view.height()),
                   QSizeF(m_view.width() * 2, m_view.height() * 2)));
}

// Steps back one view per call and does nothing once the history is used up. It must not go
// through SetView, which would save the view being left and make the next call return to it.
void KartenAnsicht::LastView()
{
    if (m_history.empty())
        return;
    m_view = m_history.back();
    m_history.pop_back();
    update();
}

// A marker already held under the number is replaced.
void KartenAnsicht::AddMarker(int number, QPoint at, const QString& label)
{
    m_markers[number] = {at, label};
    // The marker comes into view, at the scale of a town.
    const double span = std::min(std::max(m_view.width(), 1.0), 60000.0);
    // The new view is a square around the marker. A view 800000 wide narrows to 60000, one of
    // 20000 keeps its width, so adding a marker never zooms out beyond the width in use, except
    // from less than 1.
    SetView(QRectF(at.x() - span / 2, at.y() - span / 2, span, span));
}

void KartenAnsicht::RemoveMarker(int number)
{
    m_markers.erase(number);
    update();
}

void KartenAnsicht::SetRoute(std::optional<std::pair<QPoint, QPoint>> route,
                             const QString& startName)
{
    m_route = route;
    m_startName = route ? startName : QString();
    if (!route) {
        update();
        return;
    }
    // The whole leg comes into view, its ends clear of the edges.
    const QRectF leg = QRectF(route->first, route->second).normalized();
    // A leg of 100000 by 40000 gets 12000 on each side. The fixed 2000 leaves a usable view even
    // when both ends are the same point.
    const double margin = std::max(leg.width(), leg.height()) * 0.1 + 2000;
    SetView(leg.adjusted(-margin, -margin, margin, margin));
}

// Paints in layers: points, postal codes, route, then markers on top. Postal codes are fitted
// around the markers and labels that follow, so their places are worked out beforehand with the
// same markerLabelAt that draws them.
void KartenAnsicht::Draw(QPainter& painter, const QRect& area) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x6B, 0x7F, 0x99));
    // Only points inside the area are kept, with their screen positions, and their number decides
    // whether postal codes are drawn.
    std::vector<std::pair<QString, QPointF>> shown;
    for (const auto& [label, p] : m_points) {
        const QPointF at = ToScreen(m_view, area, p);
        if (!area.contains(at.toPoint()))
            continue;
        painter.drawEllipse(at, 3, 3);
        shown.emplace_back(label, at);
    }
    QFont bold = painter.font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    // Where a marker's label stands: right of it, or left where it would leave the map.
    const auto markerLabelAt = [&](const QPointF& at, const QString& label) {
        const int width = boldMetrics.horizontalAdvance(label);
        // With the right edge at 500, a label 60 wide at x 450 would end at 521, so it starts at
        // 379 instead.
        const double x = at.x() + 11 + width > area.right() ? at.x() - 11 - width : at.x() + 11;
        return QPointF(x, at.y() + 5);
    };
    // Close enough to read: the postal codes beside their points.
    if (shown.size() <= 150) {
        painter.setPen(QColor(0x4A, 0x55, 0x66));
        const QFontMetrics metrics(painter.font());
        // The markers and their labels, drawn last, keep their room free of postal codes.
        std::vector<QRectF> taken;
        for (const auto& [number, marker] : m_markers) {
            const QPointF at = ToScreen(m_view, area, marker.at);
            taken.emplace_back(at - QPointF(8, 8), QSizeF(16, 16));
            // boundingRect is relative to the text's baseline origin; moved to the drawing
            // position it gives the room the label covers.
            taken.push_back(QRectF(boldMetrics.boundingRect(marker.label))
                                .translated(markerLabelAt(at, marker.label)));
        }
        if (m_route && !m_startName.isEmpty()) {
            const QPointF at = ToScreen(m_view, area, m_route->first);
            taken.push_back(QRectF(boldMetrics.boundingRect(m_startName))
                                .translated(markerLabelAt(at, m_startName)));
        }
        for (const auto& [label, at] : shown) {
            // Labels that would overlap one drawn already wait for a closer view.
            const QRectF box = QRectF(metrics.boundingRect(label)).translated(at + QPointF(5, -4));
            if (std::any_of(taken.begin(), taken.end(),
                            [&](const QRectF& other) { return other.intersects(box); }))
                continue;
            // Each drawn code blocks its room for the ones after it, so where two collide the
            // earlier point in m_points wins.
            taken.push_back(box);
            painter.drawText(at + QPointF(5, -4), label);
        }
        painter.setPen(Qt::NoPen);
    }
    if (m_route) {
        const QPointF a = ToScreen(m_view, area, m_route->first);
        const QPointF b = ToScreen(m_view, area, m_route->second);
        painter.setPen(QPen(QColor(0xC0, 0x39, 0x2B), 3, Qt::DashLine));
        painter.drawLine(a, b);
        // The start, the own location, as a ring beside the destination's marker.
        painter.setPen(QPen(QColor(0xC0, 0x39, 0x2B), 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(a, 5, 5);
        painter.setBrush(Qt::NoBrush);
        if (!m_startName.isEmpty()) {
            painter.setPen(Qt::black);
            painter.drawText(markerLabelAt(a, m_startName), m_startName);
        }
        // Measured in map metres, not pixels, so zooming does not change it: 30000 east and 40000
        // north give 50 km.
        const double km = std::hypot(m_route->second.x() - m_route->first.x(),
                                     m_route->second.y() - m_route->first.y()) /
                          1000.0;
        painter.setPen(QColor(0x7B, 0x24, 0x1C));
        painter.drawText((a + b) / 2 + QPointF(6, -6),
                         text::BeeLineKm.Str().arg(FormatNumber(km, 1)));
    }
    for (const auto& [number, marker] : m_markers) {
        const QPointF at = ToScreen(m_view, area, marker.at);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(QColor(0xC0, 0x39, 0x2B));
        painter.drawEllipse(at, 7, 7);
        painter.setPen(Qt::black);
        painter.setFont(bold);
        painter.drawText(markerLabelAt(at, marker.label), marker.label);
        painter.setFont(font());
    }
}

void KartenAnsicht::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Draw(painter, rect().adjusted(8, 8, -8, -8));
}

// Only the direction of the wheel counts, one step per event, and the zoom keeps the centre of the
// view rather than the place under the pointer.
void KartenAnsicht::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        ZoomIn();
    else if (event->angleDelta().y() < 0)
        ZoomOut();
}

void KartenAnsicht::mousePressEvent(QMouseEvent* event)
{
    m_dragFrom = event->position().toPoint();
}

void KartenAnsicht::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_view.isNull())
        return;
    const QPoint now = event->position().toPoint();
    const double scale = std::min(width() / m_view.width(), height() / m_view.height());
    const QPoint moved = now - m_dragFrom;
    m_dragFrom = now;
    // The view moves against the pointer so that the map follows it; y keeps its sign because the
    // map's y grows upwards. At 0.1 pixels per metre, dragging 50 pixels right moves the view 500
    // metres west. No history is saved here, or each small move would become a step of LastView.
    m_view.translate(-moved.x() / scale, moved.y() / scale);
    update();
}

void KartenAnsicht::Print()
{
    // With no printer installed the map goes to a PDF file named in the program's save dialog.
    QPrinter printer;
    ApplicationPrinter::SetUpJob(printer);
    if (!PrinterChoice::Choose(printer, this))
        return;
    // Constructing the painter starts the print job, so it has to come after the printer is set up
    // and chosen.
    QPainter painter(&printer);
    Draw(painter, painter.viewport());
}
