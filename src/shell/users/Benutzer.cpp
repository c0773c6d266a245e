/*
 * Converts a user between plain strings and the table record, whose text fields hold scrambled
 * Windows-1252 bytes padded to a fixed width. StoredForm and Readable are the two directions, and
 * Read and Write go through them for each text field; the user number alone is stored as plain
 * digits. LoginKey uses StoredForm too, so its bytes match what Write stored, provided that the
 * same addend is given everywhere.
 */
#include "shell/users/Benutzer.h"

#include "dbase/RecordBuffer.h"
#include "foundation/GermanText.h"
#include "foundation/Numbers.h"
#include "foundation/Scrambler.h"
#include "platform/Windows1252.h"
#include "shell/users/UserFields.h"

#include <algorithm>

namespace {

std::string_view FieldBytes(const dbase::RecordAccess& record, int field)
{
    return record.Bytes(field);
}

bool AllBlanks(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' '; });
}

} // namespace

QString Benutzer::DisplayName() const
{
    QString first = firstName;
    while (first.endsWith(u' '))
        first.chop(1);
    QString name = first + u' ' + surname;
    // Also removes the joining blank when the surname is empty.
    while (name.endsWith(u' '))
        name.chop(1);
    return name;
}

Rights Benutzer::Granted() const
{
    // An administrator has every right, whatever the single flags say. For others the
    // administrator bit is cleared, so a stray flag in rights cannot grant it.
    if (administrator)
        return Rights().set();
    Rights granted = rights;
    granted.reset(size_t(Right::Administrator));
    return granted;
}

std::string Benutzer::StoredForm(const QString& text, int width, unsigned char addend)
{
    // A character that Windows-1252 lacks gives an empty string, which Write takes as failure.
    // Otherwise the result has exactly width bytes: longer text is cut, shorter text is padded
    // before scrambling, so "ABC" at width 5 is scrambled as "ABC" and two blanks.
    qsizetype bad = -1;
    std::string bytes = cp1252::Encode(text, &bad);
    if (bad >= 0)
        return {};
    bytes.resize(size_t(std::min<int>(int(bytes.size()), width)));
    bytes.append(size_t(width) - bytes.size(), ' ');
    return ScramblePassword(bytes, addend);
}

QString Benutzer::Readable(std::string_view stored, unsigned char addend)
{
    // A field of plain blanks was never scrambled; unscrambling it would yield stray characters
    // instead of empty text.
    if (AllBlanks(stored))
        return {};
    std::string plain = ScramblePassword(std::string(stored), addend);
    while (!plain.empty() && plain.back() == ' ')
        plain.pop_back();
    return cp1252::Decode(plain);
}

std::string Benutzer::LoginKey(const QString& id, const QString& password, unsigned char addend)
{
    // Trims both and upper-cases only the ID, just as Write does; a difference between the two
    // would make stored users impossible to find.
    return StoredForm(MakeUpperGerman(id.trimmed()), IdWidth, addend) +
           StoredForm(password.trimmed(), PasswordWidth, addend);
}

Benutzer Benutzer::Read(const dbase::RecordAccess& record, unsigned char addend)
{
    using namespace userfields;
    Benutzer user;
    user.surname = Readable(FieldBytes(record, Surname), addend);
    user.firstName = Readable(FieldBytes(record, FirstName), addend);
    user.salutation = Readable(FieldBytes(record, Salutation), addend);
    user.remark = Readable(FieldBytes(record, Remark), addend);
    user.id = Readable(FieldBytes(record, Id), addend);
    user.shortCode = Readable(FieldBytes(record, ShortCode), addend);
    user.password = Readable(FieldBytes(record, Password), addend);
    user.storedPassword = std::string(FieldBytes(record, Password));
    const QString rights = Readable(FieldBytes(record, RightsText), addend);
    user.administrator = rights.startsWith(u'Y');
    // Position i of the text is right i, and position 0 is the administrator flag. "NYN" sets
    // right 1 only; positions beyond the end count as not granted.
    for (int i = 1; i < kRightCount; ++i)
        user.rights.set(size_t(i), i < rights.size() && rights[i] == u'Y');
    user.rights.set(size_t(Right::Administrator), user.administrator);
    user.number =
        QString::fromLatin1(std::string(FieldBytes(record, Number)).c_str()).trimmed().toInt();
    user.recNo = record.RecNo();
    return user;
}

bool Benutzer::Write(dbase::RecordBuffer& record, unsigned char addend) const
{
    using namespace userfields;
    QString rightsText = administrator ? QStringLiteral("Y") : QStringLiteral("N");
    for (int i = 1; i < kRightCount; ++i)
        rightsText += rights.test(size_t(i)) ? u'Y' : u'N';
    const struct
    {
        int field;
        QString text;
        int width;
    } texts[] = {
        {Surname, surname.trimmed(), SurnameWidth},
        {FirstName, firstName.trimmed(), FirstNameWidth},
        {Salutation, salutation.trimmed(), SalutationWidth},
        {Remark, remark.trimmed(), RemarkWidth},
        {Id, MakeUpperGerman(id.trimmed()), IdWidth},
        {ShortCode, shortCode.trimmed(), ShortCodeWidth},
        {Password, password.trimmed(), PasswordWidth},
        {RightsText, rightsText, RightsWidth},
    };
    // Stops at the first field that fails. The fields before it are already changed in the buffer,
    // so after false the record must not be saved.
    for (const auto& [field, text, width] : texts) {
        const std::string stored = StoredForm(text, width, addend);
        if (stored.empty() || record.SetBytes(field, stored))
            return false;
    }
    // A number of 0 or less leaves the field as it is; 42 is written as "00000042".
    if (number > 0 && record.SetBytes(Number, FormatZeroPadded(number, 8).toStdString()))
        return false;
    return true;
}
