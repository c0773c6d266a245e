/*
 * Converts numbers to German texts and back. GroupedNumber decides how whole numbers look, and
 * both functions that fill "%d" go through it; FormatByteSize builds on FormatNumber instead,
 * which groups from a thousand on.
 */
#include "foundation/Numbers.h"

#include "foundation/LLocale.h"
#include "resources/texts/Common.h"

#include <cstdlib>

QString FormatNumber(double value, unsigned decimals)
{
    if (decimals > 3)
        return {};
    return LLocale::German().toString(value, 'f', int(decimals));
}

QString WithCount(QString text, qint64 count)
{
    return text.replace(QStringLiteral("%d"), GroupedNumber(count));
}

QString GroupedNumber(qint64 number)
{
    // Both bounds are exclusive: 9999 stays "9999", 10000 becomes "10.000", and negative numbers
    // follow the same limits.
    if (number > -10000 && number < 10000)
        return QString::number(number);
    return LLocale::German().toString(number);
}

QString WithNumbers(QString text, std::initializer_list<qint64> numbers)
{
    qsizetype from = 0;
    for (qint64 number : numbers) {
        const qsizetype at = text.indexOf(QStringLiteral("%d"), from);
        if (at < 0)
            break;
        const QString written = GroupedNumber(number);
        text.replace(at, 2, written);
        // The search resumes behind the number just written. Numbers left over are dropped, and a
        // "%d" left over stays in the text.
        from = at + written.size();
    }
    return text;
}

double ParseLocalizedNumber(const QString& text)
{
    QString plain = text;
    // The dots have to go before the comma becomes one, or the decimal point would be removed with
    // the separators: "1.234,50" turns into "1234,50", then "1234.50".
    plain.remove(u'.');
    plain.replace(u',', u'.');
    const QByteArray bytes = plain.trimmed().toLatin1();
    return std::strtod(bytes.constData(), nullptr);
}

QString FormatZeroPadded(int value, int width)
{
    QString text = QString::number(value);
    if (text.size() < width)
        text.prepend(QString(width - text.size(), u'0'));
    return text;
}

QString FormatByteSize(double bytes, bool withByteCount)
{
    // A non-breaking space keeps number and unit on one line.
    const QString unitSpace(QChar(0x00A0));
    // Zero never reaches the units: it gives the FileDoesNotExist text when the byte count is
    // wanted, else an empty string.
    if (bytes == 0)
        return withByteCount ? text::FileDoesNotExist.Str() : QString();
    const double kilo = bytes / 1024, mega = kilo / 1024;
    const QString count = FormatNumber(bytes, 0) + u' ' + text::Bytes.Str();
    if (kilo < 1)
        return withByteCount ? count : FormatNumber(bytes, 0) + unitSpace + text::Bytes.Str();
    // The unit is chosen by the unrounded value, so 1048575 bytes still count as KB.
    const QString size = mega < 1 ? FormatNumber(kilo, 2) + unitSpace + QStringLiteral("KB")
                                  : FormatNumber(mega, 2) + unitSpace + QStringLiteral("MB");
    return withByteCount ? size + QStringLiteral("  (") + count + u')' : size;
}
