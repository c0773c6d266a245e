// Numbers as German texts: "1.234,50", and sizes of files.
#pragma once

#include <QString>

// The value with d decimals (0 to 3), rounded first and then grouped by thousands; empty for
// any other count of decimals.
QString FormatNumber(double value, unsigned decimals);

// The text with its "%d" replaced by the count, grouped by thousands: "Es wurden 1.234 ...".
QString WithCount(QString text, qint64 count);

// The number in a German text: thousands separators are dropped, the comma is the decimal point;
// reading stops at the first character that belongs to no number (nothing readable gives 0).
double ParseLocalizedNumber(const QString& text);

// The value with '0' put in front until the text has at least width characters.
QString FormatZeroPadded(int value, int width);

// A file size such as "1,50 KB" or, with the byte count, "1,50 KB  (1.536 Bytes)".
QString FormatByteSize(double bytes, bool withByteCount);
