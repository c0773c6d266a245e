/*
 * A line edit that holds a date as plain text and offers a calendar popup to fill it. Text and
 * date are converted only in SetDate and Date, so no separate date is stored that could disagree
 * with the text. The focus and mouse handlers share m_clickedIn: focus or press sets it, and the
 * release selects the whole text and clears it.
 */
#include "foundation/controls/dates/DateLineEdit.h"

#include "foundation/LLocale.h"
#include "foundation/controls/dates/CalendarMonthArrow.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

DateLineEdit::DateLineEdit(const QDate& date, QWidget* parent)
    : QLineEdit(parent)
{
    SetDate(date);
    setMaxLength(10);
    QAction* calendar =
        addAction(QIcon::fromTheme(QStringLiteral("view-calendar")), QLineEdit::TrailingPosition);
    calendar->setObjectName(QStringLiteral("calendar"));
    connect(calendar, &QAction::triggered, this, &DateLineEdit::ShowCalendar);
    // Room for the longest date and the calendar's button.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) +
                    fontMetrics().height() * 2 + 8);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DateLineEdit::sizeHint() const
{
    // The fixed size policy makes layouts use the hint as it is, so it must not fall below the
    // minimum width set in the constructor.
    return QLineEdit::sizeHint().expandedTo(minimumSize());
}

void DateLineEdit::SetDate(const QDate& date)
{
    setText(LLocale::FormatDate(date));
}

QDate DateLineEdit::Date() const
{
    return LLocale::ParseDate(text());
}

void DateLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    m_clickedIn = event->reason() == Qt::MouseFocusReason;
}

void DateLineEdit::keyPressEvent(QKeyEvent* event)
{
    const bool altDown =
        event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier);
    // F4 counts only without modifiers, which leaves combinations such as Alt+F4 to their usual
    // handling.
    if (altDown || (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)) {
        ShowCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateLineEdit::mousePressEvent(QMouseEvent* event)
{
    // A click that brings the focus here selects the date, also where the focus arrives without
    // the mouse as its reason (a click into a window that is not yet active).
    m_clickedIn = m_clickedIn || !hasFocus();
    QLineEdit::mousePressEvent(event);
}

void DateLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // After the press has put the cursor where it went.
    if (m_clickedIn)
        selectAll();
    m_clickedIn = false;
}

void DateLineEdit::ShowCalendar()
{
    // A new popup is built for each opening and deletes itself on closing; as a child of the box
    // it also goes if the box is destroyed first.
    auto* popup = new QWidget(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* calendar = new QCalendarWidget(popup);
    calendar->setGridVisible(true);
    ShowMonthArrow(*calendar);
    const QDate shown = Date();
    // Text that is no date opens the calendar at today, but the text itself changes only when a
    // day is picked.
    calendar->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(calendar);
    connect(calendar, &QCalendarWidget::clicked, this, [this, popup](const QDate& date) {
        SetDate(date);
        popup->close();
    });
    // Picking with Enter arrives as activated rather than clicked, so both signals set the date
    // and close the popup.
    connect(calendar, &QCalendarWidget::activated, this, [this, popup](const QDate& date) {
        SetDate(date);
        popup->close();
    });
    // The popup needs its final size here, because the placement below calculates with its width
    // and height.
    popup->adjustSize();
    // Below the box, or above it where the screen ends below.
    QPoint place = mapToGlobal(QPoint(0, height()));
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        // QRect::bottom() is the last row inside, hence the + 1. With bottom 1079, a popup 200
        // high placed at 900 would end at 1100, past 1080, and goes above the box.
        if (place.y() + popup->height() > room.bottom() + 1)
            place.setY(mapToGlobal(QPoint(0, 0)).y() - popup->height());
        place.setX(std::clamp(place.x(), room.left(), room.right() + 1 - popup->width()));
        // Applied last, so the top of the popup stays on the screen even where there is too little
        // room above the box.
        place.setY(std::max(place.y(), room.top()));
    }
    popup->move(place);
    popup->show();
    // Lets the arrow keys and Enter work in the calendar at once.
    calendar->setFocus();
}
