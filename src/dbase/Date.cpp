/*
 * Checks calendar dates and converts them to and from eight digits. Parse hands out only dates
 * that pass Valid, whereas Digits prints whatever the fields hold.
 */
#include "dbase/Date.h"

#include <cstdio>

namespace dbase {

bool Date::Valid() const
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes the table of days.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    // 2000 is a leap year, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= days[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::optional<Date> Date::Parse(std::string_view digits)
{
    if (digits.size() != 8)
        return std::nullopt;
    int values[8];
    for (int i = 0; i < 8; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return std::nullopt;
        values[i] = digits[i] - '0';
    }
    Date date{values[0] * 1000 + values[1] * 100 + values[2] * 10 + values[3],
              values[4] * 10 + values[5], values[6] * 10 + values[7]};
    // "20240229" passes; "20230229" has eight digits but is no date, and gives nullopt.
    if (!date.Valid())
        return std::nullopt;
    return date;
}

// A default Date gives "00000000", which Parse refuses.
std::string Date::Digits() const
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

} // namespace dbase
