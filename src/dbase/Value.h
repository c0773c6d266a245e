// One value of an expression: text in Windows-1252, a number, a date or a truth value.
#pragma once

#include <string>

namespace dbase {

enum class ValueType
{
    Character,
    Number,
    Date, // a day number of the Julian day count; 0 is the blank date
    Logical,
};

struct Value
{
    ValueType type = ValueType::Character;
    std::string text;
    double number = 0; // numbers and dates
    bool logical = false;

    static Value Text(std::string t) { return {ValueType::Character, std::move(t), 0, false}; }
    static Value Number(double n) { return {ValueType::Number, {}, n, false}; }
    static Value Date(long dayNumber)
    {
        return {ValueType::Date, {}, static_cast<double>(dayNumber), false};
    }
    static Value Logical(bool b) { return {ValueType::Logical, {}, 0, b}; }
};

} // namespace dbase
