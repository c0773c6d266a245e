#include "formats/designer/VorlageLineal.h"

#include "formats/designer/VorlageDesignerView.h"

#include <QEvent>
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
        setFixedWidth(kSize);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Scrolling moves the page, zooming sizes it; the ruler follows both.
    view.installEventFilter(this);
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
    const double major = m_unit == 0 ? 254.0 : m_unit == 1 ? 100.0 : 100.0;
    const int ticks = m_unit == 0 ? 8 : 10;
    const double minor = major / ticks;
    const QPoint origin = mapFromGlobal(m_view.mapToGlobal(m_view.ToDevice(QPoint(0, 0))));
    const QPoint unit = mapFromGlobal(m_view.mapToGlobal(m_view.ToDevice(QPoint(1000, 1000))));
    const double scale =
        across ? (unit.x() - origin.x()) / 1000.0 : (unit.y() - origin.y()) / 1000.0;
    const int start = across ? origin.x() : origin.y();
    const int length = across ? width() : height();
    const QSize page = m_view.PageSize();
    const int end = across ? page.width() : page.height();
    QFont font = this->font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::ButtonText));
    const bool fine = minor * scale >= 3;
    for (int i = 0; i * minor <= end; ++i) {
        const int at = start + int(i * minor * scale);
        if (at < 0 || at > length)
            continue;
        const bool isMajor = i % ticks == 0;
        if (!isMajor && !fine)
            continue;
        const int tick = isMajor ? kSize / 2 : (i % (ticks / 2) == 0 ? kSize / 3 : kSize / 5);
        if (across)
            painter.drawLine(at, kSize - tick, at, kSize - 1);
        else
            painter.drawLine(kSize - tick, at, kSize - 1, at);
        if (isMajor && i > 0) {
            const int number = m_unit == 2 ? i / ticks * 10 : i / ticks;
            const QString label = QString::number(number);
            if (across)
                painter.drawText(at + 2, 10, label);
            else
                painter.drawText(1, at + 10, label);
        }
    }
    painter.drawLine(across ? QLine(0, kSize - 1, width(), kSize - 1)
                            : QLine(kSize - 1, 0, kSize - 1, height()));
}
