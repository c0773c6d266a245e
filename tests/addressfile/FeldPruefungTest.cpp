/*
 * Checks the tests a form makes before it stores a record: cleaning address numbers, finding
 * duplicates and finding numbers already taken. The large test builds a real table with its index,
 * because FindDuplicates and AddressNumberTaken search by the index keys. Its later steps build on
 * the records and the current position left by the earlier ones.
 */
#include "addressfile/checks/FeldPruefung.h"

#include "AddressFileFixture.h"
#include "addressfile/TableHelpers.h"
#include "dbase/TableIndex.h"
#include "platform/Windows1252.h"

using FeldPruefungTest = AddressFileTest;

TEST(FeldPruefung, CleansAddressNumbers)
{
    // Blanks and dots are dropped before the digits are read. Valid numbers run from 1 to
    // 999999999, nine digits; all else gives nothing.
    EXPECT_EQ(CleanAddressNumber(u"12 34.5"_qs), 12345);
    EXPECT_EQ(CleanAddressNumber(u"0"_qs), std::nullopt);
    EXPECT_EQ(CleanAddressNumber(u"abc"_qs), std::nullopt);
    EXPECT_EQ(CleanAddressNumber(u"999999999"_qs), 999999999); // the last one proposed
    EXPECT_EQ(CleanAddressNumber(u"1000000000"_qs), std::nullopt);
    // With leading zeros the text has nine places, the width of the KDNR field below.
    EXPECT_EQ(AddressNumberText(42, true), u"000000042");
    EXPECT_EQ(AddressNumberText(42, false), u"42");
}

TEST_F(FeldPruefungTest, FindsDuplicatesByTheTagsOwnKey)
{
    using dbase::FieldType;
    // The tag compares five letters of the name, the birth date and the amount, as the index
    // builder writes it for this definition.
    auto table =
        CreateTable(AddressFile(),
                    {{"NACHNAME", FieldType::Character, 20},
                     {"GEBURT", FieldType::Date, 8},
                     {"BETRAG", FieldType::Numeric, 8, 2},
                     {"KDNR", FieldType::Character, 9},
                     {"NUMER", FieldType::Character, 8}},
                    {.productionIndex = dbase::BuildProductionIndex(
                         {{"DBL_TAG", "UPPER(SUBSTR(NACHNAME,1,5))+DTOS(GEBURT)+STR(BETRAG,8,2)",
                           ".NOT.DELETED()"},
                          {"KDNR$", "KDNR", ""}})});
    ASSERT_TRUE(table);
    struct Row
    {
        const char* name;
        const char* born;
        double amount;
        const char* number;
    };
    // These become records 1 to 4. The first two share the key part "MÜLLE" and the date, the
    // third differs by one day, and the last is empty.
    for (const Row& row : {Row{"Müller-Lüdenscheidt", "19700101", 0, "000000007"},
                           Row{"MÜLLER", "19700101", 0, "000000008"},
                           Row{"Müller", "19700102", 0, ""}, Row{"", "", 0, ""}}) {
        table->Blank();
        auto& record = table->Record();
        // In Windows-1252 an umlaut is one byte, so the tag's cut after five bytes is a cut after
        // five letters.
        record.SetText(0, cp1252::Encode(QString::fromUtf8(row.name)));
        record.SetText(1, row.born);
        record.SetNumber(2, row.amount);
        record.SetText(3, row.number);
        ASSERT_FALSE(table->Append());
    }
    // Fields, order and widths must match the expression of DBL_TAG, or the key sought would not
    // be the key stored.
    const std::vector<DublettenEintrag> definition{
        {u"NACHNAME"_qs, 5}, {u"GEBURT"_qs, 8}, {u"BETRAG"_qs, 8}};

    // A new record, not stored: the buffer filled as the form would fill it.
    table->Blank();
    // Lower case must find both records, as the key is in capitals. The amount stays blank and
    // still equals the stored 0.
    table->Record().SetText(0, cp1252::Encode(u"müller"_qs));
    table->Record().SetText(1, "19700101");
    std::vector<std::uint32_t> duplicates;
    ASSERT_FALSE(FindDuplicates(*table, table->Record(), definition, 0, false, duplicates));
    EXPECT_EQ(duplicates, (std::vector<std::uint32_t>{1, 2}));

    // Changing record 2 never lists itself.
    ASSERT_FALSE(table->Go(2));
    // The 2 is the record's own number, which is left out of the result; 0 stands for a record not
    // yet stored.
    ASSERT_FALSE(FindDuplicates(*table, table->Record(), definition, 2, false, duplicates));
    EXPECT_EQ(duplicates, std::vector<std::uint32_t>{1});

    // Empty fields: checked like any other record unless empty ones are to be ignored.
    table->Blank();
    // The blank buffer equals record 4, whose amount was stored as 0; the last flag then turns the
    // search off for empty fields.
    ASSERT_FALSE(FindDuplicates(*table, table->Record(), definition, 0, false, duplicates));
    EXPECT_EQ(duplicates, std::vector<std::uint32_t>{4});
    ASSERT_FALSE(FindDuplicates(*table, table->Record(), definition, 0, true, duplicates));
    EXPECT_TRUE(duplicates.empty());

    bool taken = false;
    // The field name may be in lower case, and 7 is sought as "000000007", which record 1 holds.
    ASSERT_FALSE(AddressNumberTaken(*table, u"kdnr"_qs, 7, 0, taken));
    EXPECT_TRUE(taken);
    ASSERT_FALSE(AddressNumberTaken(*table, u"KDNR"_qs, 7, 1, taken));
    EXPECT_FALSE(taken);
    ASSERT_FALSE(AddressNumberTaken(*table, u"KDNR"_qs, 9, 0, taken));
    EXPECT_FALSE(taken);
    // A field the table does not have is no error: the number simply counts as free.
    ASSERT_FALSE(AddressNumberTaken(*table, u"NUMMER2"_qs, 7, 0, taken));
    EXPECT_FALSE(taken);

    // A deleted record stays in the tag but holds its number for nobody; a live record beside
    // it with the same number still does.
    ASSERT_FALSE(table->Go(1));
    ASSERT_FALSE(table->Delete());
    ASSERT_FALSE(AddressNumberTaken(*table, u"KDNR"_qs, 7, 0, taken));
    EXPECT_FALSE(taken);
    table->Blank();
    table->Record().SetText(3, "000000007");
    ASSERT_FALSE(table->Append());
    ASSERT_FALSE(AddressNumberTaken(*table, u"KDNR"_qs, 7, 0, taken));
    EXPECT_TRUE(taken);
    // Record 1 is deleted, so the appended record 5 is the only live holder of 7. Leaving it out
    // frees the number, which also shows that the search before kept the table on that record.
    ASSERT_FALSE(AddressNumberTaken(*table, u"KDNR"_qs, 7, table->RecNo(), taken));
    EXPECT_FALSE(taken);
}

TEST(FeldPruefung, DuplicateDefinitionSkipsEntriesComparingNothing)
{
    MaskObject name;
    name.kind = MaskKind::DuplicateDefinition;
    // The definition comes out trimmed and in capitals, so it can be matched with field names.
    name.text = u"nachname "_qs;
    name.rect.setWidth(10);
    MaskObject ignored = name;
    ignored.text = u"VORNAME"_qs;
    ignored.rect.setWidth(0);
    const auto definition = DuplicateDefinition({name, ignored});
    ASSERT_EQ(definition.size(), 1u);
    EXPECT_EQ(definition[0].field, u"NACHNAME");
    // "Meier" is cut to the 3 characters compared; the empty second value adds neither text nor
    // separator.
    EXPECT_EQ(DuplicateListTitle({{u"NACHNAME"_qs, 3}, {u"ORT"_qs, 5}}, {u"Meier"_qs, u""_qs}),
              u"Dublette? (Mei)");
}
