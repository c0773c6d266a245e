// The texts read from an address's fields by their roles: the first value of a role, the name
// and the telephone number with its area code.
#include "addresswindow/fields/RollenText.h"

#include <gtest/gtest.h>

namespace {

// Role numbers as the tests pair them with values in a RollenWerte list. The order in that list
// counts, and a role may stand there more than once.
constexpr int Name1 = 1, Name2 = 2, Surname = 3, FirstName = 4, AreaCode = 18, Phone = 19,
              EMail = 22;

} // namespace

TEST(RollenText, TheFirstValueOfARoleSkipsEmptyOnesAndMailWithoutAt)
{
    // Traced for EMail: the first value is blank after trimming, the second has no @, so the third
    // is taken and comes back without its outer blanks. "Berg" has no @ either, yet counts,
    // because only mail is held to that rule.
    const RollenWerte values = {{EMail, u"  "_qs},
                                {EMail, u"kein.at.example.org"_qs},
                                {EMail, u"  anna@example.org "_qs},
                                {Surname, u"Berg"_qs}};
    EXPECT_EQ(RoleFieldText(values, EMail), u"anna@example.org");
    EXPECT_EQ(RoleFieldText(values, Surname), u"Berg");
    // A role that is not in the list gives an empty text.
    EXPECT_EQ(RoleFieldText(values, Phone), u"");
}

TEST(RollenText, TheNameIsTheCompanyElseFirstNameAndSurname)
{
    struct Case
    {
        RollenWerte values;
        const char16_t* name;
    } cases[] = {
        {{{Name1, u""_qs}, {Name2, u"Meier"_qs}}, u"Meier"},
        {{{Name1, u" Meier "_qs}, {Name2, u"GmbH"_qs}}, u"Meier GmbH"},
        {{{Name1, u""_qs}, {Name2, u""_qs}, {FirstName, u"Anna"_qs}, {Surname, u"Berg"_qs}},
         u"Anna Berg"},
        {{{Surname, u"Berg"_qs}}, u"Berg"},
        // Only the first field of a role counts, also when it is empty.
        {{{Name1, u""_qs}, {Name1, u"Zweite"_qs}, {Surname, u"Berg"_qs}}, u"Berg"},
        {{}, u""},
    };
    // An empty part leaves no stray blank behind: "" and "Meier" give "Meier", " Meier " and
    // "GmbH" give "Meier GmbH".
    for (const Case& c : cases)
        EXPECT_EQ(DisplayName(c.values), QString::fromUtf16(c.name));
}

TEST(RollenText, ThePhoneNumberGetsItsAreaCodeInBrackets)
{
    // An area code before the slash wins over the field's, so "030" is ignored for "0711/123456".
    // "/55" has nothing before its slash and is treated as a number without one.
    struct Case
    {
        const char16_t* number;
        const char16_t* area;
        const char16_t* shown;
    } cases[] = {
        {u"0711/123456", u"", u"(0711) 123456"},
        {u"0711/123456", u"030", u"(0711) 123456"},
        {u"123456", u"0711", u"(0711) 123456"},
        {u"123456", u"", u"123456"},
        {u"(030) 55", u"0711", u"(030) 55"},
        {u"/55", u"0711", u"(0711) /55"},
        {u"", u"0711", u""},
    };
    for (const Case& c : cases) {
        const RollenWerte values = {{AreaCode, QString::fromUtf16(c.area)},
                                    {Phone, QString::fromUtf16(c.number)}};
        EXPECT_EQ(PhoneWithAreaCode(values), QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.number).toStdString();
    }
}
