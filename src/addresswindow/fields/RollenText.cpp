/*
 * Searches a list of role and value pairs from front to back, so the order of the fields decides
 * which value wins when a role occurs twice. RecordDisplayName builds such a list from a table
 * record and hands it to DisplayName; the other functions work on a list the caller has filled. A
 * role without a value gives an empty string, not an error.
 */
#include "addresswindow/fields/RollenText.h"

#include "addresswindow/fields/FieldRoles.h"
#include "platform/Windows1252.h"

namespace {

// The first value of the role, empty or not: the name parts are joined even when one is empty.
QString FirstOfRole(const RollenWerte& values, int role)
{
    for (const auto& [fieldRole, value] : values) {
        if (fieldRole == role)
            return value.trimmed();
    }
    return {};
}

QString Joined(QString first, const QString& second)
{
    // Only the first part decides about the blank: "Meier" and an empty second part give "Meier ",
    // which is why DisplayName trims the result.
    if (!first.isEmpty())
        first += u' ';
    return first + second;
}

} // namespace

QString RoleFieldText(const RollenWerte& values, int role)
{
    for (const auto& [fieldRole, value] : values) {
        if (fieldRole != role)
            continue;
        const QString text = value.trimmed();
        // An unusable value does not end the search: after "none" a second e-mail field with an
        // "@" is still found.
        if (text.isEmpty() || (role == role::EMail && !text.contains(u'@')))
            continue;
        return text;
    }
    return {};
}

QString DisplayName(const RollenWerte& values)
{
    const QString name =
        Joined(FirstOfRole(values, role::Name1), FirstOfRole(values, role::Name2)).trimmed();
    // One filled part is enough: the person's names are used only when both name fields are empty.
    if (!name.isEmpty())
        return name;
    return Joined(FirstOfRole(values, role::FirstName), FirstOfRole(values, role::Surname))
        .trimmed();
}

QString RecordDisplayName(const dbase::Table& table, const std::vector<MaskObject>& mask,
                          bool secondary)
{
    RollenWerte values;
    for (const MaskObject& object : mask) {
        // Role 0 stands for no role here and would only add values that no name looks for.
        if (!object.IsFieldObject() || object.InSecondaryDialog() != secondary || object.role == 0)
            continue;
        const auto field = table.FieldIndex(object.field.toStdString());
        // A mask field the table lacks, or one of another type, is passed over; its role then
        // counts as absent.
        if (field && table.Fields()[std::size_t(*field)].type == dbase::FieldType::Character)
            values.emplace_back(object.role, cp1252::Decode(table.Record().Text(*field)));
    }
    return DisplayName(values);
}

QString PhoneWithAreaCode(const RollenWerte& values)
{
    const QString number = RoleFieldText(values, role::Phone);
    if (number.isEmpty())
        return number;
    const qsizetype open = number.indexOf(u'(');
    const bool bracketed = open >= 0 && number.indexOf(u')', open) > 1;
    const qsizetype slash = number.indexOf(u'/');
    // A slash at position 0 has no area code before it and counts like none.
    if (!bracketed && slash <= 0) {
        const QString area = RoleFieldText(values, role::AreaCode);
        return area.isEmpty() ? number : u'(' + area + QStringLiteral(") ") + number;
    }
    // In "0711/123456" the slash is at 4: the text before it goes into the brackets, the rest
    // follows. Only the first slash is split.
    if (slash > 0)
        return u'(' + number.left(slash) + QStringLiteral(") ") + number.mid(slash + 1);
    return number;
}
