/*
 * Reads numbers from text, writes them right-aligned into a fixed width, and orders texts as if
 * the shorter were filled with blanks. The functions keep no state and report no errors:
 * unreadable text counts as 0, and a number too wide becomes asterisks.
 */
#include "dbase/ValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace dbase {

// Only digits and one point are taken, so "- 12.5kg" gives -12.5 and "1e5" gives 1. The sign is
// read by hand because blanks may follow it and from_chars accepts no plus.
double ParseNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
    }
    double value = 0;
    if (end > i && !(end == i + 1 && text[i] == '.'))
        std::from_chars(text.data() + i, text.data() + end, value);
    return negative ? -value : value;
}

std::string FormatNumber(double number, int width, int decimals)
{
    width = std::clamp(width, 1, 255);
    // Leaves room for a digit and the point: width 4 allows at most 2 decimals.
    decimals = std::clamp(decimals, 0, std::max(0, width - 2));
    char buffer[400];
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::round(number * scale); // half away from zero
    // Near 9e15 a double has no room left for fractions, so larger numbers are printed unscaled.
    if (std::isfinite(scaled) && std::fabs(scaled) < 9e15)
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, scaled / scale);
    else
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, number);
    const std::size_t length = std::strlen(buffer);
    if (length > static_cast<std::size_t>(width))
        return std::string(width, '*');
    return std::string(width - length, ' ') + buffer;
}

int CompareBlankPadded(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    if (const int c = std::memcmp(a.data(), b.data(), common))
        return c;
    const std::string_view rest = a.size() > b.size() ? a.substr(common) : b.substr(common);
    const int sign = a.size() > b.size() ? 1 : -1;
    for (const char ch : rest) {
        // Unsigned, as in memcmp, so bytes from 128 up sort after the blank. "AB" equals "AB  ",
        // while "AB" plus a tab sorts before "AB".
        const auto u = static_cast<unsigned char>(ch);
        if (u != ' ')
            return u > ' ' ? sign : -sign;
    }
    return 0;
}

} // namespace dbase
