// The roles a data field can be given, as the field-properties dialog offers them: groups of
// items numbered from 1 in their order, each item standing for a role code and a role set.
#pragma once

#include "resources/Text.h"

#include <vector>

namespace FeldRollen {

struct Item
{
    Text name;
    int code = 0;
    int group = 0; // 0 private, 1 business, 2 additional
};

struct Group
{
    Text title;
    bool expanded = true;
    std::vector<Item> items;
};

// The groups of the form, or of the dialog of secondary addresses.
std::vector<Group> Groups(bool dialog);
// The number of the item that stands for the role (in the dialog the role set plays no part).
int ItemOf(int code, int group, bool dialog);
// The role of an item number; false for a number that names none.
bool RoleOf(int item, bool dialog, int& code, int& group);

} // namespace FeldRollen
