/*
 * Checks how the records of an entry mask become index tags. Object builds mask records in one
 * line, Fields plays the table they refer to, and MaskTags turns both into tags whose names,
 * expressions and filters are compared as text. The second test feeds it names that must not reach
 * an expression.
 */
#include "addressfile/AddressTags.h"

#include <gtest/gtest.h>

using dbase::Field;
using dbase::FieldType;

namespace {

// The width of the rectangle is data here: for a duplicate definition it is the number of
// characters compared.
MaskObject Object(MaskKind kind, const char* text, const char* field, int width = 0, int type = 0,
                  int length = 0, bool quickSearch = false, int roleSet = 0)
{
    MaskObject object;
    object.kind = kind;
    object.text = text;
    object.field = field;
    object.rect = QRect(0, 0, width, 10);
    object.type = type;
    object.length = length;
    object.quickSearch = quickSearch;
    object.roleSet = roleSet;
    return object;
}

// The types differ so that each way of writing a field into a key occurs, and the lengths limit
// what a mask may ask for.
const std::vector<Field> Fields = {
    {"NAME", FieldType::Character, 30},     {"ORT", FieldType::Character, 20},
    {"GEBURT", FieldType::Date, 8},         {"VIP", FieldType::Logical, 1},
    {"KUNDENNR", FieldType::Numeric, 9, 0}, {"UMSATZ", FieldType::Numeric, 12, 2},
};

} // namespace

TEST(AddressTags, BaseAndMaskTagsFollowTheRules)
{
    std::vector<AddressTag> tags;
    AddBaseTags(tags);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].filter, "DELETED()");
    EXPECT_EQ(tags[1].name, "NR_TAG");

    const std::vector<MaskObject> mask = {
        Object(MaskKind::SortDefinition, "NIE", "NAME", 5), // the first record is not examined
        Object(MaskKind::Edit, "", "name", 0, 0, 40, true),
        Object(MaskKind::Edit, "", "ORT", 0, 0, 12, true),
        Object(MaskKind::Edit, "", "ORT", 0, 0, 12, true), // the same tag again is skipped
        Object(MaskKind::AddressNumber, "", "KUNDENNR", 0, 1, 9, true),
        Object(MaskKind::Edit, "", "NAME", 0, 0, 10, true, 9), // secondary addresses
        Object(MaskKind::DuplicateDefinition, "NAME", "", 10),
        Object(MaskKind::DuplicateDefinition, "GEBURT", "", 8),
        Object(MaskKind::DuplicateDefinition, "VIP", "", 1),
        Object(MaskKind::DuplicateDefinition, "UMSATZ", "", 12),
        Object(MaskKind::DuplicateDefinition, "ORT", "", 0), // no characters: skipped
        Object(MaskKind::DuplicateDefinition, "FEHLT", "", 5),
        Object(MaskKind::SortDefinition, "NACH_ORT", "ORT", 20, 0),
        Object(MaskKind::SortDefinition, "NACH_ORT", "NAME", 30, 1),
        Object(MaskKind::SortDefinition, "UMSATZ_AB", "UMSATZ", 12, 0),
        Object(MaskKind::Label, "", ""),
        Object(MaskKind::SortDefinition, "SPAETER", "NAME", 5), // only the first run counts
    };
    tags = MaskTags(mask, Fields);
    std::vector<std::string> names;
    for (const auto& tag : tags)
        names.push_back(tag.name);
    // The duplicate tag comes first although its definitions stand behind the edit fields; quick
    // search and sort tags follow in the order of the mask. The address number yields two tags.
    EXPECT_EQ(names, (std::vector<std::string>{"DBL_TAG", "NAME_", "ORT_", "KUNDENNR_", "KUNDENNR$",
                                               "NACH_ORT", "UMSATZ_AB"}));
    // Text is cut to the 10 characters of its definition, while the number takes length 12 and 2
    // decimals from the field. ORT without width and the unknown FEHLT leave no trace.
    EXPECT_EQ(tags[0].expression,
              "UPPER(SUBSTR(NAME,1,10))+DTOS(GEBURT)+IIF(VIP,'A','B')+STR(UMSATZ,12,2)");
    // The mask asks for 40 characters, but NAME has 30, so the smaller number counts; ORT below
    // keeps its 12 of 20.
    EXPECT_EQ(tags[1].expression, "UPPER(SUBSTR(NAME,0,30))");
    EXPECT_EQ(tags[2].expression, "UPPER(SUBSTR(ORT,0,12))");
    EXPECT_EQ(tags[3].expression, "KUNDENNR");
    EXPECT_EQ(tags[4].filter, "");
    // Neighbouring sort definitions of one name join into one key in their order. Type 1 on the
    // second part is enough to make the whole tag descending.
    EXPECT_EQ(tags[5].expression, "UPPER(ORT)+UPPER(NAME)");
    EXPECT_TRUE(tags[5].descending);
    EXPECT_FALSE(tags[6].descending);
}

TEST(AddressTags, MaskTextEntersNoExpressionUnchecked)
{
    // The card takes the first place, which is not examined, so each of the other entries is
    // really tested.
    const std::vector<MaskObject> mask = {
        Object(MaskKind::Card, "", ""),
        Object(MaskKind::Edit, "", "NAME)+FEHLT(", 0, 0, 10, true),
        Object(MaskKind::Edit, "", "UNBEKANNT", 0, 0, 10, true),
        Object(MaskKind::DuplicateDefinition, "NAME,1,1))+UPPER(ORT", "", 5),
        Object(MaskKind::SortDefinition, "BÖSE'NAME", "NAME", 5),
        Object(MaskKind::SortDefinition, "VIELZULANGERNAME", "ORT", 5),
    };
    // The refused duplicate definition was the only one, so not even an empty DBL_TAG may appear.
    EXPECT_TRUE(MaskTags(mask, Fields).empty());
}
