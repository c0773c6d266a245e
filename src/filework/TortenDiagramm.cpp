#include "filework/TortenDiagramm.h"

#include "filework/DateiInfo.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

QColor ColourOf(const Tortenstueck& slice)
{
    return slice.deleted ? QColor(0xd0, 0x30, 0x30) : QColor(0x30, 0x60, 0xc8);
}

} // namespace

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
    // The disc leaves room for the labels above and below it.
    const QRectF disc(width() * 0.2, textHeight + 4, width() * 0.6,
                      std::max(20.0, height() - 2.0 * textHeight - depth - 12.0));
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
        if (slices.size() == 1)
            painter.drawEllipse(disc);
        else
            painter.drawPie(disc, angle(slice.from), angle(slice.to - slice.from));
    }

    // Labels beside the middle of each slice, never over one drawn before.
    std::vector<QRect> drawn;
    painter.setPen(palette().color(QPalette::WindowText));
    for (const Tortenstueck& slice : slices) {
        const double middle = (slice.from + slice.to) / 2 * 2 * M_PI;
        const QPointF point(disc.center().x() + std::cos(middle) * disc.width() / 2,
                            disc.center().y() - std::sin(middle) * disc.height() / 2);
        const QString label = SliceLabel(slice);
        const int labelWidth = fontMetrics().horizontalAdvance(label);
        QRect box(0, 0, labelWidth, textHeight);
        box.moveLeft(point.x() >= disc.center().x() ? int(point.x()) + 6
                                                    : int(point.x()) - labelWidth - 6);
        box.moveTop(point.y() >= disc.center().y() ? int(point.y()) + depth + 2
                                                   : int(point.y()) - textHeight - 2);
        box.moveLeft(std::clamp(box.left(), 0, std::max(0, width() - labelWidth)));
        box.moveTop(std::clamp(box.top(), 0, std::max(0, height() - textHeight)));
        if (std::any_of(drawn.begin(), drawn.end(),
                        [&](const QRect& other) { return other.intersects(box); }))
            continue;
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, label);
        drawn.push_back(box);
    }
}
