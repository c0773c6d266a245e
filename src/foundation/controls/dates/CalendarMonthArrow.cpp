/*
 * Gives the calendar's month button a style of its own that draws the name and the menu arrow side
 * by side. ShowMonthArrow installs the style and reserves the width that the drawing code later
 * takes from the right of the button. Both use ArrowRoom, so the space reserved and the space
 * drawn in stay equal.
 */
#include "foundation/controls/dates/CalendarMonthArrow.h"

#include <QCalendarWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace {

// Changes the drawing of tool buttons only; other complex controls pass through to the base style.
class MonthArrowStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    // Room for the arrow and a gap before it, at the font's size.
    static int ArrowRoom(const QWidget* widget) { return widget->fontMetrics().height(); }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        if (control != CC_ToolButton || !button || !widget) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The name is drawn from a copy without the menu feature, so the base style adds no mark
        // of its own, and in a narrower rectangle that leaves the arrow's room free.
        QStyleOptionToolButton name(*button);
        name.features &= ~QStyleOptionToolButton::HasMenu;
        const int room = ArrowRoom(widget);
        name.rect.setRight(name.rect.right() - room);
        QProxyStyle::drawComplexControl(control, &name, painter, widget);
        QStyleOption arrow(*button);
        const int size = room / 2;
        // With a font height of 16 the arrow is 8 wide and starts 16 left of the button's right
        // edge, a quarter of the room nearer the name than centred.
        arrow.rect = QRect(button->rect.right() - room + (room - size) / 2 - room / 4,
                           button->rect.center().y() - size / 2, size, size);
        // The arrow takes the colour of the month's name.
        arrow.palette.setColor(QPalette::WindowText, button->palette.color(QPalette::ButtonText));
        arrow.palette.setColor(QPalette::ButtonText, button->palette.color(QPalette::ButtonText));
        QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }
};

} // namespace

void ShowMonthArrow(QCalendarWidget& calendar)
{
    auto* month = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    if (!month)
        return;
    auto* style = new MonthArrowStyle;
    // setStyle does not take ownership; as a child of the button the style is deleted with it.
    style->setParent(month);
    month->setStyle(style);
    // The name never runs into the arrow, whichever month is shown.
    const auto roomForArrow = [month] {
        month->setMinimumWidth(0);
        month->setMinimumWidth(month->sizeHint().width() + MonthArrowStyle::ArrowRoom(month));
    };
    roomForArrow();
    // Queued, so the width is measured after the page change has been handled and the button shows
    // the new month's name.
    QObject::connect(&calendar, &QCalendarWidget::currentPageChanged, month, roomForArrow,
                     Qt::QueuedConnection);
}
