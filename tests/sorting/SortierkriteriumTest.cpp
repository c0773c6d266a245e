// Sort criteria apart from their windows: key expressions by the grammar, read back from the
// index's tags, and what is stored in the mask.
#include "sorting/Sortierkriterium.h"

#include "addressfile/SystemFields.h"

#include <gtest/gtest.h>

namespace {

using dbase::Field;
using dbase::FieldType;

std::vector<Field> Fields()
{
    return {{"NAME", FieldType::Character, 35, 0, 0},   {"VORNAME", FieldType::Character, 25, 0, 0},
            {"E_MAIL", FieldType::Character, 60, 0, 0}, {"GEBURTSTAG", FieldType::Date, 8, 0, 0},
            {"UMSATZ", FieldType::Numeric, 12, 2, 0},   {"AKTIV", FieldType::Logical, 1, 0, 0}};
}

SortierFeld F(const char* name, int count)
{
    return {QString::fromLatin1(name), count};
}

} // namespace

TEST(Sortierkriterium, KeyExpressionsFollowTheFieldTypes)
{
    struct Case
    {
        std::vector<SortierFeld> fields;
        std::string key;
    } cases[] = {
        {{F("NAME", 20), F("VORNAME", 25)}, "UPPER(SUBSTR(NAME,1,20))+UPPER(VORNAME)"},
        {{F("GEBURTSTAG", 8)}, "DTOS(GEBURTSTAG)"},
        {{F("UMSATZ", 10), F("AKTIV", 1)}, "STR(UMSATZ,10,2)+IIF(AKTIV,'A','B')"},
        // A count of the field's length or more is the whole field, 31 and more count as 30.
        {{F("VORNAME", 31)}, "UPPER(VORNAME)"},
        // The real name with its underscore; a field the table lacks is left out.
        {{F("E_MAIL", 12), F("EMAIL", 5)}, "UPPER(SUBSTR(E_MAIL,1,12))"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyExpression(c.fields, Fields()), c.key) << c.key;
}

TEST(Sortierkriterium, CriteriaStoredInTheMaskReadBackFromTheBuiltTags)
{
    const std::vector<Sortierkriterium> criteria = {
        {QStringLiteral("Name"), {F("NAME", 20), F("VORNAME", 25)}, true},
        {QStringLiteral("Geburt"), {F("GEBURTSTAG", 8)}, false},
        {QStringLiteral("Post"), {F("E_MAIL", 12), F("UMSATZ", 10), F("AKTIV", 1)}, true},
    };
    const std::vector<MaskObject> records = SortRecords(criteria);
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[3].number, u"003");
    EXPECT_EQ(records[3].text, u"POST");
    EXPECT_EQ(records[3].field, u"E_MAIL");
    EXPECT_EQ(records[2].type, 1);

    const std::vector<dbase::TagDefinition> tags = SystemFields::TagCatalogue(records, Fields());
    const auto find = [&](const std::string& name) {
        for (const auto& tag : tags)
            if (tag.name == name)
                return tag;
        return dbase::TagDefinition{};
    };
    EXPECT_EQ(find("POST").expression,
              "UPPER(SUBSTR(E_MAIL,1,12))+STR(UMSATZ,10,2)+IIF(AKTIV,'A','B')");
    EXPECT_TRUE(find("GEBURT").descending);

    const std::vector<Sortierkriterium> read = CriteriaFromTags(tags, Fields());
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].name, u"Name");
    EXPECT_EQ(read[0].fields, (std::vector<SortierFeld>{F("NAME", 20), F("VORNAME", 25)}));
    EXPECT_FALSE(read[1].ascending);
    EXPECT_EQ(read[2].fields,
              (std::vector<SortierFeld>{F("E_MAIL", 12), F("UMSATZ", 10), F("AKTIV", 1)}));
}

TEST(Sortierkriterium, NamesAndCountsAreCorrectedAsTyped)
{
    EXPECT_EQ(CleanCriterionName(QStringLiteral("1. Kunde-Ä")), u"Kunde");
    // Never cut: a name too long is refused with a word where it is applied.
    EXPECT_EQ(CleanCriterionName(QStringLiteral("Geschaeftspartner")), u"Geschaeftspartner");
    const Field name{"NAME", FieldType::Character, 20, 0, 0};
    EXPECT_EQ(CorrectedCount(QStringLiteral("0"), name), 1);
    EXPECT_EQ(CorrectedCount(QStringLiteral("x"), name), 1);
    EXPECT_EQ(CorrectedCount(QStringLiteral("25"), name), 20);
    EXPECT_EQ(CorrectedCount(QStringLiteral("31"), Field{"N", FieldType::Character, 60, 0, 0}), 30);
}
