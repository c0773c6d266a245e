// Conversions and comparisons of values as dBASE defines them: numbers read from and written to
// text, stored field bytes read as values, and the blank-padded comparison of texts.
#pragma once

#include "dbase/RecordAccess.h"
#include "dbase/Value.h"

#include <string>
#include <string_view>

namespace dbase {

// The leading number of a text (blanks and a sign may precede it); 0 when there is none.
double ParseNumber(std::string_view text);
// Right-aligned in width bytes with the given decimals, rounded half away from zero; asterisks
// when it does not fit.
std::string FormatNumber(double number, int width, int decimals);
// Compares two texts byte by byte, the shorter one padded with blanks.
int CompareBlankPadded(std::string_view a, std::string_view b);
// The value of one field of a record.
Value StoredValue(const RecordAccess& record, int field);
// Negative, zero or positive; both values of one type.
int Compare(const Value& a, const Value& b);

} // namespace dbase
