/*
 * Lies as a child widget over the lower edge of a tool button and follows it through an event
 * filter: a new size, showing or another style places the strip again, a change of the enabled
 * state only repaints it. The colour is fetched at each painting, so a new one shows with the next
 * repaint.
 */
#include "designer/ColourStrip.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace {

constexpr int kMargin = 2;
constexpr int kHeight = 5;

} // namespace

ColourStrip::ColourStrip(QToolButton& button, QColor& (*colour)())
    : QWidget(&button)
    , m_button(button)
    , m_colour(colour)
{
    // Clicks on the strip go through to the button beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    button.installEventFilter(this);
    Place();
}

bool ColourStrip::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::StyleChange:
        Place();
        break;
    case QEvent::EnabledChange:
        update();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ColourStrip::Place()
{
    QStyleOptionToolButton option;
    option.initFrom(&m_button);
    option.features = QStyleOptionToolButton::MenuButtonPopup;
    option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    const QRect arrow = m_button.style()->subControlRect(QStyle::CC_ToolButton, &option,
                                                         QStyle::SC_ToolButtonMenu, &m_button);
    QRect strip = m_button.rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // bottom() is the last row inside: with 19 the top becomes 15, which gives 5 rows.
    strip.setTop(strip.bottom() - kHeight + 1);
    if (arrow.isValid())
        strip.setRight(std::min(strip.right(), arrow.left() - 1));
    setGeometry(strip);
    raise();
}

void ColourStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    painter.setPen(shadow);
    painter.setBrush(m_button.isEnabled() ? m_colour() : shadow);
    // The pen's outline reaches one pixel further right and down than the rectangle given.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
