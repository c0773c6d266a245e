#include "maskdesigner/FeldRollen.h"

#include "resources/texts/Designer.h"
#include "resources/texts/Roles.h"

namespace FeldRollen {

namespace {

std::vector<Item> Range(int first, int last, int group)
{
    std::vector<Item> items;
    for (int code = first; code <= last; ++code)
        items.push_back(
            {code == 0 ? text::NoRole : text::FieldRoles[std::size_t(code)], code, group});
    return items;
}

} // namespace

std::vector<Group> Groups(bool dialog)
{
    if (dialog)
        return {{text::RolesGeneral, true, Range(0, 8, 0)},
                {text::RolesAdditionalCommunication, true, Range(19, 23, 2)}};
    return {
        {text::RolesGeneral, true, Range(0, 8, 0)},
        {text::RolesPrivateAddress, true, Range(9, 16, 0)},
        {text::RolesPrivateCommunication, true, Range(17, 23, 0)},
        {text::RolesBank1, true, Range(24, 26, 0)},
        {text::RolesBusinessAddress, false, Range(9, 16, 1)},
        {text::RolesBusinessCommunication, false, Range(17, 23, 1)},
        {text::RolesBank2, false, Range(24, 26, 1)},
        {text::RolesAdditionalCommunication, true, Range(19, 23, 2)},
    };
}

int ItemOf(int code, int group, bool dialog)
{
    int number = 0;
    for (const Group& g : Groups(dialog)) {
        for (const Item& item : g.items) {
            ++number;
            if (item.code == code && (dialog || item.group == group))
                return number;
        }
    }
    return 1;
}

bool RoleOf(int item, bool dialog, int& code, int& group)
{
    int number = 0;
    for (const Group& g : Groups(dialog)) {
        for (const Item& entry : g.items) {
            if (++number == item) {
                code = entry.code;
                group = entry.group;
                return true;
            }
        }
    }
    return false;
}

} // namespace FeldRollen
