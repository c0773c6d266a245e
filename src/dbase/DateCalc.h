// Calendar arithmetic of date fields: stored "YYYYMMDD" bytes and day numbers of the Julian
// day count, which date keys and date arithmetic use. Day number 0 is the blank date.
#pragma once

#include <string>
#include <string_view>

namespace dbase {

struct CalendarDate
{
    int year = 0, month = 0, day = 0;
};

long DayNumberFromDate(int year, int month, int day);
CalendarDate DateFromDayNumber(long dayNumber);
// The day number of stored date bytes; 0 for blanks or anything that is no valid date.
long DayNumberFromStored(std::string_view stored);
// Eight bytes "YYYYMMDD", or eight blanks for day number 0.
std::string StoredFromDayNumber(long dayNumber);

} // namespace dbase
