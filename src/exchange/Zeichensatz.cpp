#include "exchange/Zeichensatz.h"

#include "platform/Windows1252.h"

namespace {

// The two tables are parallel: an entry in one belongs to the entry at the same position in the
// other, so 252 pairs with 0x81. Both must keep the length of 7 that Map's loop has fixed.
constexpr unsigned char kWindows[] = {252, 220, 246, 214, 228, 196, 223};
constexpr unsigned char kDos[] = {0x81, 0x9A, 0x94, 0x99, 0x84, 0x8E, 0xE1};

void Map(std::string& bytes, const unsigned char* from, const unsigned char* to)
{
    for (char& byte : bytes)
        for (int i = 0; i < 7; ++i)
            if (static_cast<unsigned char>(byte) == from[i]) {
                // Replaces in place, so the length stays the same. The comparison above casts to
                // unsigned because char may be signed, and 252 would then read as -4 and match
                // nothing.
                byte = char(to[i]);
                break;
            }
}

// Letters whose decomposition leaves no base letter of their own.
QString Special(QChar c)
{
    switch (c.unicode()) {
    case u'ł':
        return QStringLiteral("l");
    case u'Ł':
        return QStringLiteral("L");
    case u'đ':
        return QStringLiteral("d");
    case u'Đ':
        return QStringLiteral("D");
    case u'ı':
        return QStringLiteral("i");
    case u'ħ':
        return QStringLiteral("h");
    case u'Ħ':
        return QStringLiteral("H");
    case u'ŀ':
        return QStringLiteral("l");
    case u'Ŀ':
        return QStringLiteral("L");
    case u'ŉ':
        return QStringLiteral("n");
    case u'ŧ':
        return QStringLiteral("t");
    case u'Ŧ':
        return QStringLiteral("T");
    case u'ĸ':
        return QStringLiteral("k");
    case u'\u2212':
        return QStringLiteral("-");
    case u'\u00A0':
        return QStringLiteral(" ");
    default:
        return {};
    }
}

} // namespace

namespace Zeichensatz {

// The name is a string literal, so the caller does not free it, but must test for null before
// using it.
const char* DosCodePage(std::uint8_t languageDriver)
{
    switch (languageDriver) {
    case 0x01: // US
    case 0x09: // Dutch
    case 0x0B: // Finnish
    case 0x0D: // French
    case 0x0F: // German
    case 0x11: // Italian
    case 0x15: // Swedish
    case 0x18: // Spanish
    case 0x19: // English (GB)
    case 0x1B: // English (US)
        return "IBM437";
    case 0x02: // international
    case 0x0A:
    case 0x0E:
    case 0x10:
    case 0x12:
    case 0x14:
    case 0x16:
    case 0x1A:
    case 0x1D:
    case 0x25:
    case 0x37:
        return "IBM850";
    case 0x1F: // Czech
    case 0x22: // Hungarian
    case 0x23: // Polish
    case 0x40: // Romanian
    case 0x64: // Eastern European
    case 0x87: // Slovenian
        return "IBM852";
    case 0x24: // Portuguese
        return "IBM860";
    case 0x67: // Icelandic
        return "IBM861";
    case 0x1C: // French Canadian
    case 0x6C:
        return "IBM863";
    case 0x08: // Danish
    case 0x17: // Norwegian
    case 0x66: // Nordic
        return "IBM865";
    case 0x26: // Russian
    case 0x65:
        return "IBM866";
    case 0x6A: // Greek
    case 0x86:
        return "IBM737";
    case 0x6B: // Turkish
    case 0x88:
        return "IBM857";
    default:
        return nullptr;
    }
}

void ToDos(std::string& bytes)
{
    Map(bytes, kWindows, kDos);
}
void FromDos(std::string& bytes)
{
    Map(bytes, kDos, kWindows);
}

// A character ends in one of four ways: kept, replaced from Special, reduced to the encodable
// parts of its decomposition, or dropped. So ő, which decomposes into o and a combining mark,
// gives "o", and the result can be shorter than the text or even empty.
QString Nearest(const QString& text, bool& replaced)
{
    replaced = false;
    if (cp1252::FirstUnencodable(text) < 0)
        return text;
    replaced = true;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString one(text[i]);
        // Takes both halves of a surrogate pair together, since neither half means anything alone;
        // the increment keeps the loop from seeing the second half again.
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            one += text[++i];
        if (cp1252::FirstUnencodable(one) < 0) {
            result += one;
            continue;
        }
        // Asked before the decomposition, which would turn ŀ into l and a middle dot, and
        // Windows-1252 holds both.
        if (const QString special = Special(one[0]); !special.isEmpty()) {
            result += special;
            continue;
        }
        // The base letter of a decomposed character, its marks dropped.
        for (QChar part : one.normalized(QString::NormalizationForm_KD))
            if (part.category() != QChar::Mark_NonSpacing && cp1252::FirstUnencodable(part) < 0)
                result += part;
    }
    return result;
}

} // namespace Zeichensatz
