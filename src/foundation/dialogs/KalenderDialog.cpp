/*
 * Presets a calendar from a text and closes with the day chosen in it. The constructor does all
 * the setup: the titled form gets its buttons and returns early, while the pop-up goes on to size
 * itself and find its place against the given rectangle. Each way of choosing a day ends in
 * accept, which copies the selection before the dialog closes, so Date holds it afterwards.
 */
#include "foundation/dialogs/KalenderDialog.h"

#include "foundation/LLocale.h"
#include "foundation/controls/dates/CalendarMonthArrow.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Common.h"
#include "resources/texts/Controls.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

KalenderDialog::KalenderDialog(QWidget* owner, const QString& dateText, bool popup,
                               const QRect& placement)
    : QDialog(owner, popup ? Qt::Popup : Qt::Dialog)
    , m_calendar(new QCalendarWidget(this))
{
    setObjectName(QStringLiteral("KalenderDialog"));
    m_calendar->setLocale(LLocale::German());
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setGridVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    const QDate shown = LLocale::ParseDate(dateText.trimmed());
    m_calendar->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    ShowMonthArrow(*m_calendar);
    connect(m_calendar, &QCalendarWidget::activated, this, &KalenderDialog::accept);
    // In the titled form a single click only selects, so the user can still change the day before
    // OK.
    if (popup)
        connect(m_calendar, &QCalendarWidget::clicked, this, &KalenderDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(popup ? QMargins(1, 1, 1, 1) : QMargins(9, 9, 9, 9));
    layout->addWidget(m_calendar);
    // One size: a larger window would only stretch the days' cells, not show more of them.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (!popup) {
        // A window of its own also says how to take the date or leave it.
        setWindowTitle(text::CalendarTitle);
        auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &KalenderDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        m_calendar->setFocus();
        return;
    }
    // Below the field, kept on its screen.
    adjustSize();
    QPoint at = placement.bottomLeft() + QPoint(0, 1);
    if (const QScreen* screen = QGuiApplication::screenAt(placement.center())) {
        const QRect free = screen->availableGeometry();
        // With a field whose top is at 900 and a calendar 200 high, the flipped pop-up starts at
        // 699 and ends at 898, leaving one row free above the field.
        if (at.y() + height() > free.bottom())
            at.setY(placement.top() - height() - 1);
        at.setX(qBound(free.left(), at.x(), free.right() - width()));
    }
    move(at);
}

void KalenderDialog::accept()
{
    // The date is set only here, so after Esc or Cancel Date returns an invalid QDate.
    m_date = m_calendar->selectedDate();
    QDialog::accept();
}
