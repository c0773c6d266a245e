/*
 * Writes dates and times in fixed German patterns and reads typed dates back. Stored values run
 * from FormatDateField through FormatDateNumber to FormatDate, typed ones from ParseDate to
 * FormatDate. Unreadable input ends as an empty text or an invalid date, not as an error.
 */
#include "foundation/LLocale.h"

#include <QRegularExpression>

#include <clocale>

void LLocale::Install()
{
    QLocale::setDefault(German());
    std::setlocale(LC_NUMERIC, "C");
}

QString LLocale::FormatDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString LLocale::FormatTime(const QTime& time, bool withSeconds)
{
    return time.toString(withSeconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

QString LLocale::CurrentDateText()
{
    return FormatDate(QDate::currentDate());
}

QString LLocale::CurrentTimeText()
{
    return FormatTime(QTime::currentTime());
}

QString LLocale::FormatDateField(std::string_view stored)
{
    long number = 0;
    for (const char c : stored) {
        if (c == ' ')
            continue;
        if (c < '0' || c > '9')
            return {};
        number = number * 10 + (c - '0');
        // Checked after each digit, so the next step stays below 1,000,000,000 and fits a 32-bit
        // long. A field of blanks leaves 0, which FormatDateNumber turns into an empty text.
        if (number > 99999999)
            return {};
    }
    return FormatDateNumber(number);
}

QString LLocale::FormatDateNumber(long yyyymmdd)
{
    // Both bounds are themselves excluded; the last date shown is 31.12.9998.
    if (yyyymmdd <= 266304 || yyyymmdd >= 99990101)
        return {};
    const int year = int(yyyymmdd / 10000), month = int(yyyymmdd / 100 % 100),
              day = int(yyyymmdd % 100);
    if (year == 0 || month == 0 || day == 0)
        return {};
    return FormatDate(QDate(year, month, day));
}

QDate LLocale::ParseDate(const QString& typed)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2})[./-](\\d{1,2})[./-](\\d{2}|\\d{4})\\s*$"));
    // Without separators day and month need two digits each: 010160 is read, 1160 is not.
    static const QRegularExpression compact(
        QStringLiteral("^\\s*(\\d{2})(\\d{2})(\\d{2}|\\d{4})\\s*$"));
    QRegularExpressionMatch match = pattern.match(typed);
    if (!match.hasMatch())
        match = compact.match(typed);
    if (!match.hasMatch())
        return {};
    int year = match.captured(3).toInt();
    // 29 becomes 2029 and 30 becomes 1930; a four-digit year stays as typed.
    if (match.captured(3).size() == 2)
        year += year < 30 ? 2000 : 1900;
    return QDate(year, match.captured(2).toInt(), match.captured(1).toInt());
}

QString LLocale::NormalizeDateText(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return {};
    return FormatDate(ParseDate(typed));
}
