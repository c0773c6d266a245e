/*
 * Turns an appointment's begin and end into display text: nothing without a valid date, the date
 * alone when all-day or without a valid time.
 */
#include "appointments/Termin.h"

namespace {

QString WhenText(const QDate& date, const QTime& time, bool allDay)
{
    if (!date.isValid())
        return {};
    const QString day = date.toString(QStringLiteral("dd.MM.yyyy"));
    if (allDay || !time.isValid())
        return day;
    return day + u' ' + time.toString(QStringLiteral("hh:mm"));
}

} // namespace

QString Termin::StartText() const
{
    return WhenText(startDate, startTime, allDay);
}

QString Termin::EndText() const
{
    return WhenText(endDate, endTime, allDay);
}
