/*
 * Checks that FeldRollen::ItemOf and RoleOf undo each other: a role code and its role set become
 * one list item and back, with a separate numbering for dialogs, and items outside it are refused.
 */
#include "maskdesigner/FeldRollen.h"

#include <gtest/gtest.h>

TEST(FeldRollen, ItemsStandForRoleAndRoleSet)
{
    struct Case
    {
        int code, group;
        bool dialog;
        int item;
    };
    const Case cases[] = {
        {0, 0, false, 1},   {3, 0, false, 4},   {19, 0, false, 20}, {19, 1, false, 38},
        {19, 2, false, 46}, {26, 1, false, 45}, {22, 9, true, 13},  {4, 9, true, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FeldRollen::ItemOf(c.code, c.group, c.dialog), c.item)
            << c.code << '/' << c.group;
        int code = -1, group = -1;
        ASSERT_TRUE(FeldRollen::RoleOf(c.item, c.dialog, code, group));
        EXPECT_EQ(code, c.code);
        // Dialog items carry no group: item 13 gives back code 22 only.
        if (!c.dialog) {
            EXPECT_EQ(group, c.group);
        }
    }
    int code = 0, group = 0;
    EXPECT_FALSE(FeldRollen::RoleOf(51, false, code, group));
    EXPECT_FALSE(FeldRollen::RoleOf(15, true, code, group));
}
