/*
 * Converts between calendar dates, Julian day numbers and stored date bytes. The two stored forms
 * build on the two arithmetic functions, and 0 stands for "no date" throughout: unusable bytes
 * become 0, and 0 becomes blanks.
 */
#include "dbase/DateCalc.h"

#include <cstdio>

namespace dbase {

// Does not check its arguments; DayNumberFromStored does that for stored text. 1 January 2000
// gives 2451545.
long DayNumberFromDate(int year, int month, int day)
{
    // Gregorian calendar to Julian day number (Fliegel and Van Flandern).
    const long a = (14 - month) / 12;
    // The year is counted from March, so January and February belong to the year before and the
    // leap day falls at its end.
    const long y = year + 4800 - a;
    const long m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

CalendarDate DateFromDayNumber(long dayNumber)
{
    if (dayNumber <= 0)
        return {};
    const long a = dayNumber + 32044;
    // Peels off centuries (146097 days in 400 years), then years (1461 days in four), then months
    // counted from March.
    const long b = (4 * a + 3) / 146097;
    const long c = a - 146097 * b / 4;
    const long d = (4 * c + 3) / 1461;
    const long e = c - 1461 * d / 4;
    const long m = (5 * e + 2) / 153;
    CalendarDate date;
    date.day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    date.month = static_cast<int>(m + 3 - 12 * (m / 10));
    date.year = static_cast<int>(100 * b + d - 4800 + m / 10);
    return date;
}

long DayNumberFromStored(std::string_view stored)
{
    if (stored.size() < 8)
        return 0;
    int parts[3] = {0, 0, 0};
    const int widths[3] = {4, 2, 2};
    std::size_t at = 0;
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < widths[p]; ++i, ++at) {
            const char c = stored[at];
            if (c < '0' || c > '9')
                return 0;
            parts[p] = parts[p] * 10 + (c - '0');
        }
    }
    const int year = parts[0], month = parts[1], day = parts[2];
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return 0;
    // A day the month lacks shows up on the way back: "20230230" returns as 2 March 2023, differs,
    // and gives 0.
    const long number = DayNumberFromDate(year, month, day);
    const CalendarDate back = DateFromDayNumber(number);
    if (back.year != year || back.month != month || back.day != day)
        return 0;
    return number;
}

std::string StoredFromDayNumber(long dayNumber)
{
    if (dayNumber <= 0)
        return std::string(8, ' ');
    const CalendarDate date = DateFromDayNumber(dayNumber);
    // A year beyond four digits would not fit the eight bytes, so it is stored as blank.
    if (date.year < 0 || date.year > 9999)
        return std::string(8, ' ');
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return std::string(text, 8);
}

} // namespace dbase
