// Numbers as German texts: "1.234,50", and sizes of files.
#pragma once

#include <QString>

#include <initializer_list>

// The value with d decimals (0 to 3), rounded first and then grouped by thousands; empty for
// any other count of decimals.
QString FormatNumber(double value, unsigned decimals);

// A whole number in a text the user reads (a count, a page, a running number): grouped by
// thousands from five digits on ("20.000", "32.129"), as German writes them, while four ("1234",
// "2000", a year) stay whole. Every count the program shows is written so.
QString GroupedNumber(qint64 number);

// The text with its "%d" replaced by the count, written as GroupedNumber writes it: "Es wurden
// 1234 ...", "Es wurden 12.345 ...".
QString WithCount(QString text, qint64 count);

// The text with each "%d" in turn replaced by the next number, written as GroupedNumber writes it:
// "Seite 1 von 32.129".
QString WithNumbers(QString text, std::initializer_list<qint64> numbers);

// The number in a German text: thousands separators are dropped, the comma is the decimal point;
// reading stops at the first character that belongs to no number (nothing readable gives 0).
double ParseLocalizedNumber(const QString& text);

// The value with '0' put in front until the text has at least width characters.
QString FormatZeroPadded(int value, int width);

// A file size such as "1,50 KB" or, with the byte count, "1,50 KB  (1.536 Bytes)".
QString FormatByteSize(double bytes, bool withByteCount);
