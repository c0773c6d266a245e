/*
 * Converts between a field's stored bytes, the text shown for it and the text a user types, case
 * by case on the field's type. Apart from memo text, stored values are padded with blanks to the
 * field's width, so reading trims and writing pads: numbers on the left, text and dates on the
 * right. No state is kept between calls.
 */
#include "addressfile/FieldValue.h"

#include "foundation/LLocale.h"
#include "foundation/Numbers.h"
#include "platform/Windows1252.h"

#include <QDate>

#include <cmath>
#include <cstdio>

namespace FieldValue {
namespace {

// Only lengthens: bytes already as long as the field come back unchanged, so a caller that needs
// an exact width cuts first.
std::string Padded(std::string bytes, int length)
{
    if (int(bytes.size()) < length)
        bytes.append(size_t(length - int(bytes.size())), ' ');
    return bytes;
}

std::string_view TrimmedRight(std::string_view bytes)
{
    while (!bytes.empty() && bytes.back() == ' ')
        bytes.remove_suffix(1);
    return bytes;
}

std::string_view Trimmed(std::string_view bytes)
{
    bytes = TrimmedRight(bytes);
    while (!bytes.empty() && bytes.front() == ' ')
        bytes.remove_prefix(1);
    return bytes;
}

// A number right-aligned in the field's width with its decimals; nothing when it does not fit.
std::optional<std::string> NumberBytes(const dbase::Field& field, double value)
{
    char text[64];
    // With a length of 8 and 2 decimals, 12.5 becomes "12.50" and gets three leading blanks, while
    // 1234567.5 takes ten characters and is refused.
    std::snprintf(text, sizeof text, "%.*f", field.decimals, value);
    const std::string digits(text);
    if (int(digits.size()) > field.length)
        return std::nullopt;
    return std::string(size_t(field.length - int(digits.size())), ' ') + digits;
}

} // namespace

QString Shown(const dbase::Field& field, std::string_view stored)
{
    switch (field.type) {
    case dbase::FieldType::Numeric:
    case dbase::FieldType::Float: {
        const std::string_view digits = Trimmed(stored);
        if (digits.empty())
            return {};
        // strtod reads up to a zero byte, which a view need not have, so the digits are copied
        // into a string first.
        const double value = std::strtod(std::string(digits).c_str(), nullptr);
        // At most three decimals are shown, even where the field stores more.
        return FormatNumber(value, unsigned(qBound(0, field.decimals, 3)));
    }
    case dbase::FieldType::Date:
        return LLocale::FormatDateField(stored);
    case dbase::FieldType::Logical: {
        const std::string_view value = Trimmed(stored);
        if (value.empty())
            return {};
        return IsTrue(value) ? QStringLiteral("Ja") : QStringLiteral("Nein");
    }
    case dbase::FieldType::Character:
    case dbase::FieldType::Memo:
        break;
    }
    return cp1252::Decode(TrimmedRight(stored));
}

std::optional<std::string> FromTyped(const dbase::Field& field, const QString& typed,
                                     qsizetype* badCharacter)
{
    switch (field.type) {
    case dbase::FieldType::Numeric:
    case dbase::FieldType::Float: {
        // Blank input is stored as blanks, which Shown gives back as an empty text instead of a 0.
        if (typed.trimmed().isEmpty())
            return std::string(size_t(field.length), ' ');
        return NumberBytes(field, ParseLocalizedNumber(typed));
    }
    case dbase::FieldType::Date: {
        const QDate date = LLocale::ParseDate(typed);
        if (!date.isValid())
            return std::string(size_t(field.length), ' ');
        return Padded(date.toString(QStringLiteral("yyyyMMdd")).toStdString(), field.length);
    }
    case dbase::FieldType::Logical: {
        const QString value = typed.trimmed().toUpper();
        const bool yes =
            value == u'J' || value == u'Y' || value == u'T' || value == QStringLiteral("JA");
        // Whatever is not one of the four yes texts, an empty input included, is stored as N.
        return std::string(1, yes ? 'Y' : 'N');
    }
    case dbase::FieldType::Character:
    case dbase::FieldType::Memo:
        break;
    }
    qsizetype bad = -1;
    std::string bytes = cp1252::Encode(typed, &bad);
    if (bad >= 0) {
        if (badCharacter)
            *badCharacter = bad;
        return std::nullopt;
    }
    // Memo text has no fixed width here, so it is neither cut nor padded.
    if (field.type == dbase::FieldType::Memo)
        return bytes;
    // A longer text is cut, not refused. Windows-1252 takes one byte per character, so the cut
    // splits none.
    if (int(bytes.size()) > field.length)
        bytes.resize(size_t(field.length));
    return Padded(std::move(bytes), field.length);
}

bool IsTrue(std::string_view stored)
{
    const std::string_view value = Trimmed(stored);
    return !value.empty() &&
           (value[0] == 'T' || value[0] == 't' || value[0] == 'Y' || value[0] == 'y');
}

} // namespace FieldValue
