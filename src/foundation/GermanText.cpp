#include "foundation/GermanText.h"

#include "platform/Windows1252.h"

#include <QRegularExpression>

namespace {

// A case mapping that stays inside the code page: µ, ß and ÿ's partners outside it stay as
// they are, so a stored key never grows or changes its length.
QChar MapInsideCodePage(QChar c, bool upper)
{
    if (c == QChar(0x00DF))
        return c;
    const QChar mapped = upper ? c.toUpper() : c.toLower();
    if (mapped == c || cp1252::FirstUnencodable(QString(mapped)) >= 0)
        return c;
    return mapped;
}

QString Map(const QString& text, bool upper)
{
    QString result = text;
    for (QChar& c : result)
        c = MapInsideCodePage(c, upper);
    return result;
}

template <typename Test>
bool All(const QString& text, Test test)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!test(c.unicode()))
            return false;
    }
    return true;
}

bool IsAsciiLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString MakeUpperGerman(const QString& text)
{
    return Map(text, true);
}

QString MakeLowerGerman(const QString& text)
{
    return Map(text, false);
}

QString ChangeCase(const QString& text, CaseChange change)
{
    switch (change) {
    case CaseChange::Upper:
        return MakeUpperGerman(text);
    case CaseChange::Lower:
        return MakeLowerGerman(text);
    case CaseChange::None:
        break;
    }
    return text;
}

bool IsAllDigits(const QString& text)
{
    return All(text, IsAsciiDigit);
}

bool IsAllLetters(const QString& text)
{
    return All(text, IsAsciiLetter);
}

bool IsAlphanumeric(const QString& text)
{
    return All(text, [](char16_t c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

QString FieldNameToDisplayName(const QString& name)
{
    if (name.isEmpty())
        return name;
    QString display = name.toLower();
    display[0] = display[0].toUpper();
    const qsizetype underscore = display.indexOf(u'_');
    if (underscore >= 0 && underscore < display.size() - 1) {
        display[underscore + 1] = display[underscore + 1].toUpper();
        display.remove(underscore, 1);
    }
    return display;
}

QString FieldNameToGermanName(const QString& name)
{
    // Field names are plain ASCII; only the word that every address file has is spelt anew.
    static const QRegularExpression street(QStringLiteral("([Ss])trasse"));
    return FieldNameToDisplayName(name).replace(street, QStringLiteral("\\1traße"));
}
