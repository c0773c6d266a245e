#include "formats/designer/VorlageLineal.h"

#include "formats/designer/VorlageDesignerView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

VorlageLineal::VorlageLineal(Qt::Orientation orientation, VorlageDesignerView& view,
                             QWidget* parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_view(view)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(kSize);
    else
        setFixedWidth(Thickness(font()));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Scrolling moves the page, zooming sizes it; the ruler follows both.
    view.installEventFilter(this);
}

QFont VorlageLineal::RulerFont(QFont font)
{
    font.setPixelSize(9);
    return font;
}

int VorlageLineal::Thickness(const QFont& font)
{
    // Room for "290" (millimetres down an A4 page) beside the ticks.
    const QFontMetrics metrics(RulerFont(font));
    return qMax(int(kSize), metrics.horizontalAdvance(QStringLiteral("000")) + kTick + 4);
}

bool VorlageLineal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        update();
    return QWidget::eventFilter(watched, event);
}

void VorlageLineal::SetUnit(int unit)
{
    m_unit = unit;
    update();
}

void VorlageLineal::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool across = m_orientation == Qt::Horizontal;
    // The unit's major step and its ticks, in tenths of a millimetre.
    const double major = m_unit == 0 ? 254.0 : 100.0;
    const int ticks = m_unit == 0 ? 8 : 10;
    const double minor = major / ticks;
    const QPoint origin = mapFromGlobal(m_view.mapToGlobal(m_view.ToDevice(QPoint(0, 0))));
    const QPoint unit = mapFromGlobal(m_view.mapToGlobal(m_view.ToDevice(QPoint(1000, 1000))));
    const double scale =
        across ? (unit.x() - origin.x()) / 1000.0 : (unit.y() - origin.y()) / 1000.0;
    const int start = across ? origin.x() : origin.y();
    const int length = across ? width() : height();
    const int thickness = across ? height() : width();
    const QSize page = m_view.PageSize();
    const int end = across ? page.width() : page.height();
    painter.setFont(RulerFont(font()));
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setPen(palette().color(QPalette::ButtonText));
    // The numbers stand in their own band, away from the ticks at the page's side: over them
    // across the page, left of them down it. Where they would crowd, only every second, fifth or
    // tenth is written.
    const int label = across ? metrics.horizontalAdvance(QStringLiteral("000")) : metrics.height();
    int every = 1;
    for (const int step : {1, 2, 5, 10, 20, 50}) {
        every = step;
        if (step * major * scale >= label + 4)
            break;
    }
    const bool fine = minor * scale >= 3;
    int free = 0; // where the band is free for the next number
    for (int i = 0; i * minor <= end; ++i) {
        const int at = start + int(i * minor * scale);
        if (at < 0 || at > length)
            continue;
        const bool isMajor = i % ticks == 0;
        if (!isMajor && !fine)
            continue;
        const int tick = isMajor ? kTick : (i % (ticks / 2) == 0 ? kTick * 2 / 3 : kTick / 3);
        if (across)
            painter.drawLine(at, thickness - tick, at, thickness - 1);
        else
            painter.drawLine(thickness - tick, at, thickness - 1, at);
        if (!isMajor || i == 0 || (i / ticks) % every != 0)
            continue;
        const int number = m_unit == 2 ? i / ticks * 10 : i / ticks;
        const QString text = QString::number(number);
        const int extent = across ? metrics.horizontalAdvance(text) : metrics.height();
        // Centred on its tick, but never cut by the ruler's ends.
        const int from = qBound(0, at - extent / 2, length - extent);
        if (from < free)
            continue;
        free = from + extent + 3;
        if (across)
            painter.drawText(QRect(from, 0, extent, thickness - kTick), Qt::AlignCenter, text);
        else
            painter.drawText(QRect(0, from, thickness - kTick - 2, extent),
                             Qt::AlignRight | Qt::AlignVCenter, text);
    }
    painter.drawLine(across ? QLine(0, thickness - 1, width(), thickness - 1)
                            : QLine(thickness - 1, 0, thickness - 1, height()));
}
