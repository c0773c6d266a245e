// Walks over many records with the same key in a tag (a common family name, a common amount, a
// duplicate group) go on from where the last step stood: what they cost grows with the entries
// they pass, not with the square of them. Cost is counted in tree pages visited, not in seconds.
#include "FileWorkFixture.h"
#include "addressfile/FeldSuche.h"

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

} // namespace
