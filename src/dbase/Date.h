// A calendar date as a date field stores it (YYYYMMDD); no time, no time zone.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace dbase {

struct Date
{
    int year = 0;
    int month = 0;
    int day = 0;

    auto operator<=>(const Date&) const = default;

    bool Valid() const;
    // Eight digits; nullopt for anything else, blanks included.
    static std::optional<Date> Parse(std::string_view digits);
    std::string Digits() const;
};

} // namespace dbase
