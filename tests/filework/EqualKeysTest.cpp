// Walks over many records with the same key in a tag (a common family name, a common amount, a
// duplicate group) go on from where the last step stood: what they cost grows with the entries
// they pass, not with the square of them. Deleting and restoring a record among them finds its
// entry as fast as among few. Cost is counted in tree pages visited, not in seconds.
#include "FileWorkFixture.h"
#include "addressfile/FeldSuche.h"
#include "addressfile/RecordDeletion.h"
#include "filework/DeletedRecords.h"

#include <functional>

namespace {

constexpr int kFew = 500;
constexpr int kMany = 4000;

class EqualKeys : public FileWorkTest
{
protected:
    // kFew records "Bauer, Eva" with 7,00 and kMany "Meier, Hans" with 12,50; the names and the
    // amounts are quick-search fields.
    void SetUp() override
    {
        m_mask = Mask(true);
        for (MaskObject& object : m_mask)
            object.quickSearch = object.field == u"NACHNAME"_qs || object.field == u"BETRAG"_qs;
        ASSERT_TRUE(CreateNewFile(AddressFile(), m_mask));
        AdressTabelle::Problem problem = AdressTabelle::Problem::None;
        m_table = AdressTabelle::Open(AddressFile(), m_mask, problem);
        ASSERT_TRUE(m_table) << int(problem);
        dbase::Table& table = m_table->Table();
        ASSERT_FALSE(table.BeginBatch());
        for (int i = 0; i < kFew + kMany; ++i) {
            const bool few = i % 9 == 0 && i / 9 < kFew;
            table.Blank();
            table.Record().SetText(*table.FieldIndex("NUMER"), std::to_string(i + 1));
            table.Record().SetText(*table.FieldIndex("NACHNAME"), few ? "Bauer" : "Meier");
            table.Record().SetText(*table.FieldIndex("VORNAME"), few ? "Eva" : "Hans");
            table.Record().SetNumber(*table.FieldIndex("BETRAG"), few ? 7.0 : 12.5);
            ASSERT_FALSE(table.Append());
        }
        ASSERT_FALSE(table.EndBatch());
    }

    // Pages visited per record the walk returns; the number of records through found.
    double Cost(const std::function<std::size_t()>& walk, std::size_t& found)
    {
        const std::uint64_t before = m_table->Index()->PageVisits();
        found = walk();
        return double(m_table->Index()->PageVisits() - before) /
               double(std::max<std::size_t>(1, found));
    }

    std::vector<MaskObject> m_mask;
    std::unique_ptr<AdressTabelle> m_table;
};

struct Walk
{
    const char* what;
    // Runs the walk over the records of one key: "Bauer" (few) or "Meier" (many).
    std::function<std::size_t(AdressTabelle&, bool many)> run;
};

TEST_F(EqualKeys, EveryWalkCostsTheSamePerRecordForFewAndForManyEqualKeys)
{
    const Walk walks[] = {
        {"quick search by a name's beginning",
         [](AdressTabelle& table, bool many) {
             return SucheNachFeldwert(table, u"NACHNAME"_qs, many ? u"mei"_qs : u"bau"_qs)
                 .recNos.size();
         }},
        {"quick search by a whole name",
         [](AdressTabelle& table, bool many) {
             return SucheNachFeldwert(table, u"NACHNAME"_qs, many ? u"Meier"_qs : u"Bauer"_qs)
                 .recNos.size();
         }},
        {"quick search by an amount",
         [](AdressTabelle& table, bool many) {
             return SucheNachFeldwert(table, u"BETRAG"_qs, many ? u"12,50"_qs : u"7"_qs)
                 .recNos.size();
         }},
        {"duplicates of a record",
         [this](AdressTabelle& table, bool many) {
             dbase::Table& t = table.Table();
             EXPECT_FALSE(t.Go(many ? 2 : 1));
             std::vector<std::uint32_t> duplicates;
             EXPECT_FALSE(
                 FindDuplicates(t, t.Record(), DuplicateDefinition(m_mask), 0, true, duplicates));
             return duplicates.size();
         }},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.what);
        std::size_t few = 0, many = 0;
        const double perFew = Cost([&] { return walk.run(*m_table, false); }, few);
        const double perMany = Cost([&] { return walk.run(*m_table, true); }, many);
        EXPECT_EQ(few, std::size_t(kFew));
        EXPECT_EQ(many, std::size_t(kMany));
        // Eight times the records at the same cost each; a walk that searched for each entry
        // again from the root would pay about eight times as much per record.
        EXPECT_LT(perMany, perFew * 1.5 + 1)
            << perFew << " pages per record for " << kFew << ", " << perMany << " for " << kMany;
        EXPECT_LT(perMany, 8.0);
    }
}

// Deleting a record takes its entry out of each tag, restoring puts it back among the records of
// its key: that costs the same per record among many equal keys as among few.
TEST_F(EqualKeys, DeletingAndRestoringCostTheSamePerRecordForFewAndForManyEqualKeys)
{
    // Ten times as many equal keys again, so that they fill a thousand leaves of a tag.
    dbase::Table& table = m_table->Table();
    constexpr int kMore = 10 * kMany;
    ASSERT_FALSE(table.BeginBatch());
    for (int i = 0; i < kMore; ++i) {
        table.Blank();
        table.Record().SetText(*table.FieldIndex("NUMER"), std::to_string(kFew + kMany + i + 1));
        table.Record().SetText(*table.FieldIndex("NACHNAME"), "Meier");
        table.Record().SetNumber(*table.FieldIndex("BETRAG"), 12.5);
        ASSERT_FALSE(table.Append());
    }
    ASSERT_FALSE(table.EndBatch());
    // The records of the few, and as many of the many from the end of their run, where a search
    // from the run's beginning would pass all of it.
    std::vector<std::uint32_t> bauer, meier;
    for (std::uint32_t r = 1; r <= std::uint32_t(kFew + kMany); ++r) {
        ASSERT_FALSE(table.Go(r));
        if (table.Record().Text(*table.FieldIndex("NACHNAME")).starts_with("Bauer"))
            bauer.push_back(r);
    }
    for (int i = 0; i < kFew; ++i)
        meier.push_back(std::uint32_t(kFew + kMany + kMore - i));
    ASSERT_FALSE(table.LockAll());
    std::size_t deleted = 0;
    const auto deleting = [&](const std::vector<std::uint32_t>& recNos) {
        return Cost(
            [&] {
                return DeleteRecords(*m_table, nullptr, recNos, u"Tester"_qs, {}).deleted.size();
            },
            deleted);
    };
    const auto restoring = [&](const std::vector<std::uint32_t>& recNos) {
        return Cost(
            [&] { return std::size_t(RestoreDeletedRecords(*m_table, recNos, false, {}).done); },
            deleted);
    };
    // Ninety times the equal keys cost a few more pages per record (the tree is deeper); a search
    // from the run's beginning paid a hundred times as much.
    const double few = deleting(bauer);
    const double many = deleting(meier);
    EXPECT_EQ(deleted, std::size_t(kFew));
    EXPECT_LT(many, few * 3) << few << " pages per deletion among few, " << many << " among many";
    const double fewBack = restoring(bauer);
    const double manyBack = restoring(meier);
    EXPECT_EQ(deleted, std::size_t(kFew));
    EXPECT_LT(manyBack, fewBack * 3)
        << fewBack << " pages per restore among few, " << manyBack << " among many";
    table.Unlock();
    std::size_t found = 0;
    Cost([&] { return SucheNachFeldwert(*m_table, u"NACHNAME"_qs, u"Meier"_qs).recNos.size(); },
         found);
    EXPECT_EQ(found, std::size_t(kMany + kMore));
}

// Deleting a long run of records takes their entries out of each tag in one ordered pass per
// group: each leaf is visited about once for the run, instead of a search from the root for every
// entry. The tags are right afterwards.
TEST_F(EqualKeys, DeletingARunOfRecordsVisitsEachLeafOfItsEntriesAboutOnce)
{
    std::vector<std::uint32_t> meier;
    dbase::Table& table = m_table->Table();
    for (std::uint32_t r = 1; r <= std::uint32_t(kFew + kMany); ++r) {
        ASSERT_FALSE(table.Go(r));
        if (table.Record().Text(*table.FieldIndex("NACHNAME")).starts_with("Meier"))
            meier.push_back(r);
    }
    ASSERT_EQ(meier.size(), std::size_t(kMany));
    ASSERT_FALSE(table.LockAll());
    std::size_t deleted = 0;
    const double perRecord = Cost(
        [&] { return DeleteRecords(*m_table, nullptr, meier, u"Tester"_qs, {}).deleted.size(); },
        deleted);
    table.Unlock();
    EXPECT_EQ(deleted, std::size_t(kMany));
    // Each deletion changes five tags; searched for one by one, its entries cost some 90 pages.
    EXPECT_LT(perRecord, 30.0) << perRecord << " pages per deletion";
    std::size_t found = 0;
    Cost([&] { return SucheNachFeldwert(*m_table, u"NACHNAME"_qs, u"Meier"_qs).recNos.size(); },
         found);
    EXPECT_EQ(found, 0u);
    Cost([&] { return SucheNachFeldwert(*m_table, u"NACHNAME"_qs, u"Bauer"_qs).recNos.size(); },
         found);
    EXPECT_EQ(found, std::size_t(kFew));
    EXPECT_EQ(RestoreDeletedRecords(*m_table, meier, false, {}).done, kMany);
    Cost([&] { return SucheNachFeldwert(*m_table, u"NACHNAME"_qs, u"Meier"_qs).recNos.size(); },
         found);
    EXPECT_EQ(found, std::size_t(kMany));
}

} // namespace
