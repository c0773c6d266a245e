/*
 * Paints deleted against other records as a tilted disc: the slices come from PieSlices, and one
 * painter draws rim, faces and labels in that order, so later parts cover earlier ones. PieDisc
 * and PieLabelBox are plain geometry without a widget; paintEvent passes them its size, its text
 * height and the rim depth it has chosen. The widget keeps just the two counts and works
 * everything else out again at each paint, so resizing needs no further code.
 */
#include "filework/TortenDiagramm.h"

#include "filework/DateiInfo.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

QColor ColourOf(const Tortenstueck& slice)
{
    return slice.deleted ? QColor(0xd0, 0x30, 0x30) : QColor(0x30, 0x60, 0xc8);
}

} // namespace

// For an area of 220 x 150, text 16 high and depth 15, the disc starts at (44, 20) and is 132 wide
// and 91 high; its rim then ends at 126, which leaves 24 for the line below. The minimum of 20
// keeps a disc visible in a very low area.
QRectF PieDisc(QSize area, int textHeight, int depth)
{
    return QRectF(area.width() * 0.2, textHeight + 4, area.width() * 0.6,
                  std::max(20.0, area.height() - 2.0 * textHeight - depth - 12.0));
}

QRect PieLabelBox(const QRectF& disc, int depth, double middle, QSize label, QSize area)
{
    // The sine is subtracted because y grows downwards on the screen while angles run
    // counter-clockwise.
    const QPointF point(disc.center().x() + std::cos(middle) * disc.width() / 2,
                        disc.center().y() - std::sin(middle) * disc.height() / 2);
    const bool lower = point.y() >= disc.center().y();
    const auto inside = [&](QRect box) {
        // The inner max keeps the upper bound from dropping below 0, which std::clamp does not
        // allow; a label larger than the area starts at 0.
        box.moveLeft(std::clamp(box.left(), 0, std::max(0, area.width() - label.width())));
        box.moveTop(std::clamp(box.top(), 0, std::max(0, area.height() - label.height())));
        return box;
    };
    QRect box(QPoint(0, 0), label);
    box.moveLeft(point.x() >= disc.center().x() ? int(point.x()) + 6
                                                : int(point.x()) - label.width() - 6);
    box.moveTop(lower ? int(point.y()) + depth + 2 : int(point.y()) - label.height() - 2);
    box = inside(box);
    // A label wider than the room beside the disc would cover it: it goes into the line left
    // free above the disc or below its rim.
    const QRect drawn = disc.adjusted(0, 0, 0, depth).toAlignedRect();
    if (box.intersects(drawn)) {
        box.moveLeft(int(point.x()) - label.width() / 2);
        box.moveTop(lower ? drawn.bottom() + 3 : int(disc.top()) - label.height() - 2);
        box = inside(box);
    }
    return box;
}

TortenDiagramm::TortenDiagramm(qint64 deleted, qint64 all, QWidget* parent)
    : QWidget(parent)
    , m_deleted(deleted)
    , m_all(all)
{
    setMinimumSize(180, 120);
}

void TortenDiagramm::paintEvent(QPaintEvent*)
{
    const std::vector<Tortenstueck> slices = PieSlices(m_deleted, m_all);
    if (slices.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int textHeight = fontMetrics().height();
    const int depth = std::max(6, height() / 10);
    const QRectF disc = PieDisc(size(), textHeight, depth);
    // Qt counts pie angles in sixteenths of a degree, counter-clockwise from three o'clock: a
    // fraction of 0.25 becomes 1440.
    const auto angle = [](double fraction) { return int(std::lround(fraction * 360 * 16)); };

    // The rim: the lower half of the disc moved down, in the darker colours.
    for (int step = depth; step > 0; --step)
        for (const Tortenstueck& slice : slices) {
            const QColor colour = ColourOf(slice).darker(160);
            painter.setPen(colour);
            painter.setBrush(colour);
            painter.drawPie(disc.translated(0, step), angle(slice.from),
                            angle(slice.to - slice.from));
        }
    painter.setPen(QPen(Qt::black, 1));
    for (const Tortenstueck& slice : slices) {
        painter.setBrush(ColourOf(slice));
        // A pie of the full circle would also show the line from the centre to the edge, so a
        // single slice is drawn as an ellipse.
        if (slices.size() == 1)
            painter.drawEllipse(disc);
        else
            painter.drawPie(disc, angle(slice.from), angle(slice.to - slice.from));
    }

    // Labels beside the middle of each slice, never over one drawn before.
    std::vector<QRect> drawn;
    painter.setPen(palette().color(QPalette::WindowText));
    for (const Tortenstueck& slice : slices) {
        // A slice from 0 to 0.5 has its middle at pi/2, the top of the disc.
        const double middle = (slice.from + slice.to) / 2 * 2 * M_PI;
        const QString label = SliceLabel(slice);
        const QRect box = PieLabelBox(
            disc, depth, middle, QSize(fontMetrics().horizontalAdvance(label), textHeight), size());
        if (std::any_of(drawn.begin(), drawn.end(),
                        [&](const QRect& other) { return other.intersects(box); }))
            continue;
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, label);
        drawn.push_back(box);
    }
}
