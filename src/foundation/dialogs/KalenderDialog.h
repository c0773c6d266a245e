// The calendar to pick a date from: as a pop-up under a date field, or as the titled
// "Kalender..." dialog. It opens on the date of the given text (today when the text holds
// none); Enter, a double click or a click on a day picks the date, Esc leaves it.
#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;

class KalenderDialog : public QDialog
{
    Q_OBJECT

public:
    // placement: where the pop-up goes, in screen coordinates (it opens below it).
    KalenderDialog(QWidget* owner, const QString& dateText, bool popup, const QRect& placement);

    QDate Date() const { return m_date; }
    // Ends the calendar with the date selected in it.
    void accept() override;

private:
    QCalendarWidget* m_calendar;
    QDate m_date;
};
