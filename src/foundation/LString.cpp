/*
 * Expands printf-style formats and trims text in place. FormatList scans the format once, collects
 * the Flags of each conversion and passes them with the next value to Convert, which brings the
 * value to the wanted type through AsText, AsInteger or AsDouble and ends in Pad. Each value
 * carries its own type, so a conversion letter that does not match it converts the value instead
 * of misreading it.
 */
#include "foundation/LString.h"

namespace {

struct Flags
{
    bool left = false, zero = false, plus = false, space = false, alternate = false;
    // -1 means not given, which differs from 0: "%.0f" shows no decimals, "%f" shows six.
    int width = -1;
    int precision = -1;
};

QString Pad(QString text, const Flags& flags)
{
    // The width is a minimum: a longer text is never cut.
    if (flags.width < 0 || text.size() >= flags.width)
        return text;
    const qsizetype missing = flags.width - text.size();
    if (flags.left)
        return text + QString(missing, u' ');
    // Zeros go between sign and digits: -5 with "%05d" lacks three characters and becomes "-0005".
    if (flags.zero && !text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        return text.left(1) + QString(missing, u'0') + text.mid(1);
    return QString(missing, flags.zero ? u'0' : u' ') + text;
}

QString AsText(const LString::Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* number = std::get_if<qlonglong>(&value))
        return QString::number(*number);
    if (const auto* number = std::get_if<qulonglong>(&value))
        return QString::number(*number);
    return QString::number(std::get<double>(value), 'g', 15);
}

qlonglong AsInteger(const LString::Value& value)
{
    if (const auto* number = std::get_if<qlonglong>(&value))
        return *number;
    // Values above the signed range wrap to negative here; the casts back to qulonglong for %u and
    // %x restore them.
    if (const auto* number = std::get_if<qulonglong>(&value))
        return qlonglong(*number);
    if (const auto* number = std::get_if<double>(&value))
        return qlonglong(*number);
    // A text that is no number gives 0.
    return std::get<QString>(value).toLongLong();
}

double AsDouble(const LString::Value& value)
{
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* text = std::get_if<QString>(&value))
        return text->toDouble();
    return double(AsInteger(value));
}

QString Convert(QChar conversion, const Flags& flags, const LString::Value& value)
{
    switch (conversion.unicode()) {
    case u'd':
    case u'i': {
        const qlonglong number = AsInteger(value);
        QString text = QString::number(number);
        if (number >= 0 && flags.plus)
            text.prepend(u'+');
        else if (number >= 0 && flags.space)
            text.prepend(u' ');
        return Pad(text, flags);
    }
    case u'u':
        return Pad(QString::number(qulonglong(AsInteger(value))), flags);
    case u'x':
    case u'X': {
        // Negative numbers show all 64 bits, whatever the argument's own type: -1 gives sixteen
        // f's.
        QString text = QString::number(qulonglong(AsInteger(value)), 16);
        return Pad(conversion == u'X' ? text.toUpper() : text, flags);
    }
    case u'f':
    case u'e':
    case u'g': {
        const double number = AsDouble(value);
        QString text = QString::number(number, char(conversion.unicode()),
                                       flags.precision < 0 ? 6 : flags.precision);
        if (number >= 0 && flags.plus)
            text.prepend(u'+');
        return Pad(text, flags);
    }
    case u'c': {
        const QString text = AsText(value);
        // A text gives its first character, a number the UTF-16 unit with that code: 65 gives "A".
        return Pad(std::holds_alternative<QString>(value)
                       ? text.left(1)
                       : QString(QChar(char16_t(AsInteger(value)))),
                   flags);
    }
    default: {
        QString text = AsText(value);
        // Precision cuts the text before padding: "%.3s" makes "Ber" of "Berlin". A number shown
        // with %s is cut the same way.
        if (flags.precision >= 0)
            text.truncate(flags.precision);
        return Pad(text, flags);
    }
    }
}

} // namespace

LString LString::FormatList(QStringView format, const std::vector<Value>& values)
{
    QString out;
    out.reserve(format.size() + 16 * qsizetype(values.size()));
    size_t next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != u'%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        const QChar after = format[i + 1];
        if (after == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        Flags flags;
        qsizetype j = i + 1;
        for (; j < format.size(); ++j) {
            const QChar flag = format[j];
            if (flag == u'-')
                flags.left = true;
            else if (flag == u'0')
                flags.zero = true;
            else if (flag == u'+')
                flags.plus = true;
            else if (flag == u' ')
                flags.space = true;
            else if (flag == u'#')
                flags.alternate = true;
            else
                break;
        }
        // qMax turns the unset -1 into 0 before the first digit: "%10d" gives 1, then 10. A
        // leading 0 was already taken as a flag.
        for (; j < format.size() && format[j].isDigit(); ++j)
            flags.width = qMax(flags.width, 0) * 10 + format[j].digitValue();
        if (j < format.size() && format[j] == u'.') {
            flags.precision = 0;
            for (++j; j < format.size() && format[j].isDigit(); ++j)
                flags.precision = flags.precision * 10 + format[j].digitValue();
        }
        // Length letters carry no information here, since integers are already held in 64 bits.
        while (j < format.size() && (format[j] == u'l' || format[j] == u'h'))
            ++j;
        // Conversions win over numbered places: "%1d" is a number of width 1, while "%1 von %2"
        // names two places. A blank counts as a flag, so a literal percent sign before a blank and
        // one of these letters must be written "%%".
        if (j >= format.size() || !QStringView(u"diuxXfegcs").contains(format[j])) {
            // Not a printf conversion: "%1" to "%9" name an argument by its place.
            if (after >= u'1' && after <= u'9') {
                const size_t place = size_t(after.unicode() - u'1');
                if (place < values.size())
                    out += AsText(values[place]);
                // Just one digit belongs to the place: "%12" gives the first value followed by
                // "2". Places leave next alone, so a later %s still starts at the first value.
                ++i;
                continue;
            }
            out += c;
            continue;
        }
        // A conversion without a value left gets an empty text, which shows as nothing for %s and
        // as 0 for %d.
        const Value value = next < values.size() ? values[next] : Value(QString());
        ++next;
        out += Convert(format[j], flags, value);
        // The loop's own increment then steps past the conversion letter.
        i = j;
    }
    return out;
}

LString& LString::TrimLeft()
{
    qsizetype start = 0;
    while (start < size() && at(start) == u' ')
        ++start;
    remove(0, start);
    return *this;
}

LString& LString::TrimRight()
{
    return TrimRight(u' ');
}

LString& LString::TrimRight(QChar c)
{
    qsizetype end = size();
    while (end > 0 && at(end - 1) == c)
        --end;
    truncate(end);
    return *this;
}
