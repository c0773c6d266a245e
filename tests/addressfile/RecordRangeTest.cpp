/*
 * Checks which record numbers a RecordRange holds, and in which order, when it is taken through a
 * filtered tag, an unfiltered tag or no tag, and again once the index has been replaced under the
 * open table.
 */
#include "addressfile/range/RecordRange.h"

#include "AddressFileFixture.h"
#include "addressfile/TableHelpers.h"
#include "dbase/Companion.h"
#include "dbase/TableIndex.h"
#include "dbase/TableRecords.h"

#include <QFile>

using RecordRangeTest = AddressFileTest;

TEST_F(RecordRangeTest, AllRecordsAreFixedInSortOrderWithoutDeletedOnes)
{
    auto table =
        CreateTable(AddressFile(), {{"NAME", dbase::FieldType::Character, 10}},
                    {.productionIndex = dbase::BuildProductionIndex(
                         {{"NAME_TAG", "NAME", ".NOT.DELETED()"}, {"ALL_TAG", "NAME", ""}})});
    ASSERT_TRUE(table);
    for (const char* name : {"Meier", "Abel", "Zorn", "Kunz"}) {
        table->Blank();
        table->Record().SetText(0, name);
        ASSERT_FALSE(table->Append());
    }
    // Record 4 is Kunz, which sorts between Abel and Meier: if it were not left out, the first
    // range would read 2, 4, 1, 3.
    ASSERT_FALSE(table->Go(4));
    ASSERT_FALSE(table->Delete());

    auto* index = dbase::ProductionIndexOf(*table);
    ASSERT_TRUE(index);
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(*table, index->FindTag("NAME_TAG"), range));
    EXPECT_EQ(range.RecNos(), (std::vector<std::uint32_t>{2, 1, 3}));
    EXPECT_EQ(range.Choice(), Datenbereich::Alle);
    // This tag has no filter, so the index does not screen out record 4; the range must do so.
    ASSERT_FALSE(RecordRange::All(*table, index->FindTag("ALL_TAG"), range));
    EXPECT_EQ(range.RecNos(), (std::vector<std::uint32_t>{2, 1, 3}));
    // Without a tag the records come in the table's own order.
    ASSERT_FALSE(RecordRange::All(*table, std::nullopt, range));
    EXPECT_EQ(range.RecNos(), (std::vector<std::uint32_t>{1, 2, 3}));

    // Another user rebuilds the index with another sort for the tag, descending and without its
    // filter: the range takes that sort, and still leaves the deleted record out.
    dbase::TableRecords records(*table);
    ASSERT_TRUE(dbase::ProductionIndex::Create(
        dbase::CompanionPath(QFile::encodeName(AddressFile()).toStdString(), "MDX"), records,
        {{"NAME_TAG", "NAME", "", false, true}, {"ALL_TAG", "NAME", ""}}));
    // The index pointer dates from before the rebuild. Descending gives Zorn, Meier, Abel.
    ASSERT_FALSE(RecordRange::All(*table, index->FindTag("NAME_TAG"), range));
    EXPECT_EQ(range.RecNos(), (std::vector<std::uint32_t>{3, 1, 2}));

    // Changing the records during the run does not move it.
    for (std::uint32_t recNo : range) {
        ASSERT_FALSE(table->Go(recNo));
        // NAME is the sort key, so each change moves the record within the index while the loop
        // runs.
        table->Record().SetText(0, "Zzz");
        ASSERT_FALSE(table->Change());
    }
    EXPECT_EQ(RecordRange::Current(7).RecNos(), std::vector<std::uint32_t>{7});
}
