// What the engine accepts as a field name or a tag name. Shared by tables, tag definitions and the
// expressions built from user input, so that a name from a mask or a file enters no expression
// unless it is one of these.
#pragma once

#include <string_view>

namespace dbase {

inline constexpr std::size_t MaxFieldName = 10;
inline constexpr std::size_t MaxTagName = 11;

namespace detail {
constexpr bool IsUpperLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}
constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace detail

// An upper-case letter, then up to nine upper-case letters, digits or underscores.
constexpr bool IsFieldName(std::string_view name)
{
    if (name.empty() || name.size() > MaxFieldName || !detail::IsUpperLetter(name[0]))
        return false;
    for (char c : name)
        if (!detail::IsUpperLetter(c) && !detail::IsDigit(c) && c != '_')
            return false;
    return true;
}

// Like a field name, up to eleven characters, and '$' is allowed too (a field name followed by
// '_' or '$' names the field's own tags).
constexpr bool IsTagName(std::string_view name)
{
    if (name.empty() || name.size() > MaxTagName || !detail::IsUpperLetter(name[0]))
        return false;
    for (char c : name)
        if (!detail::IsUpperLetter(c) && !detail::IsDigit(c) && c != '_' && c != '$')
            return false;
    return true;
}

} // namespace dbase
