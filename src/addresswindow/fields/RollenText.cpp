#include "addresswindow/fields/RollenText.h"

namespace {

constexpr int kRoleName1 = 1;
constexpr int kRoleName2 = 2;
constexpr int kRoleSurname = 3;
constexpr int kRoleFirstName = 4;
constexpr int kRoleAreaCode = 18;
constexpr int kRolePhone = 19;
constexpr int kRoleEMail = 22;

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
        if (text.isEmpty() || (role == kRoleEMail && !text.contains(u'@')))
            continue;
        return text;
    }
    return {};
}

QString DisplayName(const RollenWerte& values)
{
    const QString name =
        Joined(FirstOfRole(values, kRoleName1), FirstOfRole(values, kRoleName2)).trimmed();
    if (!name.isEmpty())
        return name;
    return Joined(FirstOfRole(values, kRoleFirstName), FirstOfRole(values, kRoleSurname)).trimmed();
}

QString PhoneWithAreaCode(const RollenWerte& values)
{
    const QString number = RoleFieldText(values, kRolePhone);
    if (number.isEmpty())
        return number;
    const qsizetype open = number.indexOf(u'(');
    const bool bracketed = open >= 0 && number.indexOf(u')', open) > 1;
    const qsizetype slash = number.indexOf(u'/');
    if (!bracketed && slash <= 0) {
        const QString area = RoleFieldText(values, kRoleAreaCode);
        return area.isEmpty() ? number : u'(' + area + QStringLiteral(") ") + number;
    }
    if (slash > 0)
        return u'(' + number.left(slash) + QStringLiteral(") ") + number.mid(slash + 1);
    return number;
}
