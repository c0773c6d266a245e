/*
 * Turns the number texts of a record first into a readable form with its codes and then into bare
 * digits. Composed and Numbers build the readable form, with brackets and blanks between the
 * parts; DialDigits relies on these separators to tell the country code from the area code, and
 * NationalDigits builds on its result. The functions work on their arguments alone and keep no
 * state.
 */
#include "communication/telephony/Rufnummer.h"

#include <algorithm>

namespace rufnummer {

namespace {

constexpr int kInternational = 17;
constexpr int kArea = 18;
constexpr int kMobile = 20;

// The trunk zero is dropped after the German code only: abroad a leading zero may belong to the
// number itself, and the record's text is then dialled as it stands.
constexpr QStringView kGermany = u"0049";

struct Codes
{
    QString international[2], area[2];
};

Codes CodesOf(const std::vector<Feld>& fields)
{
    Codes codes;
    // The last field of each kind wins; everything but the business group is private.
    for (const Feld& field : fields) {
        // A later field wins even when it is empty, which clears the code found before.
        const int group = field.group == 1 ? 1 : 0;
        if (field.role == kInternational)
            codes.international[group] = field.text.trimmed();
        else if (field.role == kArea)
            codes.area[group] = field.text.trimmed();
    }
    return codes;
}

// The group indexes arrays of two, so callers must rule out everything but 0 and 1 first.
QString WithPrefix(const Codes& codes, int group, const QString& number)
{
    return AreaPrefix(codes.international[group], codes.area[group]) + number;
}

} // namespace

bool HasAreaCode(const QString& number)
{
    const qsizetype open = number.indexOf(u'(');
    // The closing bracket is sought from index 2 on, so "()4711" names no area code; a slash at
    // the very start names none either.
    if (open >= 0 && number.indexOf(u')', 2) > 1)
        return true;
    return number.indexOf(u'/') > 0;
}

QString RewriteSlash(const QString& number)
{
    const qsizetype slash = number.indexOf(u'/');
    if (slash <= 0)
        return number;
    // Only the first slash is replaced: 0211/47/11 becomes (0211) 47/11.
    return u'(' + number.left(slash) + QStringLiteral(") ") + number.mid(slash + 1);
}

QString AreaPrefix(const QString& international, const QString& area)
{
    QString prefix;
    if (!international.isEmpty())
        prefix = international + u' ';
    if (!area.isEmpty())
        prefix += u'(' + area + QStringLiteral(") ");
    // The blank after each code keeps it apart from what follows, as in "0049 (0211) ".
    return prefix;
}

QString DialDigits(const QString& number)
{
    // The digits in groups as the number writes them apart.
    QStringList groups;
    QString group;
    bool plus = false;
    for (QChar c : number) {
        // isDigit also accepts the digits of other scripts; only ASCII digits can be dialled.
        if (c.isDigit() && c.unicode() < 128) {
            group += c;
            continue;
        }
        if (c == u'+' && groups.isEmpty() && group.isEmpty())
            plus = true;
        if (!group.isEmpty())
            groups << group;
        group.clear();
    }
    if (!group.isEmpty())
        groups << group;
    if (groups.isEmpty())
        return {};
    // This must come before the comparison with the German code, so that +49 is recognised as
    // 0049. A plus after the first digit has no effect.
    if (plus)
        groups[0].prepend(QStringLiteral("00"));
    // The zero goes only where the number is written apart: 0049 0211 loses it, 00490211 is a
    // single group and stays.
    if (groups.size() > 1 && groups[0] == kGermany && groups[1].startsWith(u'0'))
        groups[1].remove(0, 1);
    return groups.join(QString());
}

QString NationalDigits(const QString& number, const QString& ownCountry)
{
    const QString digits = DialDigits(number);
    // Other countries keep their code: +43 1 234 gives 00431234.
    if (!ownCountry.isEmpty() && digits.startsWith(ownCountry))
        return u'0' + digits.mid(ownCountry.size());
    return digits;
}

QString Composed(const std::vector<Feld>& fields, const Feld& field)
{
    const QString text = field.text.trimmed();
    // A number with its own area code gets no codes from the record. With codes 0049 and 0211, a
    // bare 4711 becomes 0049 (0211) 4711, while 0211/4711 becomes just (0211) 4711.
    if (text.isEmpty() || HasAreaCode(text))
        return RewriteSlash(text);
    if (field.role == kMobile || (field.group != 0 && field.group != 1))
        return text;
    return WithPrefix(CodesOf(fields), field.group, text);
}

Auswahl Numbers(const std::vector<Feld>& fields, const std::vector<int>& roles,
                const QString& given, int givenRole, int givenGroup)
{
    Auswahl result;
    result.current = HasAreaCode(given) ? RewriteSlash(given) : given;
    if (givenRole != kMobile && (givenGroup == 0 || givenGroup == 1) && !given.isEmpty() &&
        !given.contains(u'('))
        result.current = WithPrefix(CodesOf(fields), givenGroup, result.current);
    for (const Feld& field : fields) {
        if (std::find(roles.begin(), roles.end(), field.role) == roles.end())
            continue;
        const QString number = Composed(fields, field).trimmed();
        // Whole numbers are compared: one that begins another is a number of its own.
        if (number.isEmpty() || result.entries.contains(number))
            continue;
        result.entries << number;
        // Without a given number the first entry is the one to start with; a given number is not
        // itself added to the entries.
        if (result.current.isEmpty())
            result.current = number;
    }
    return result;
}

} // namespace rufnummer
