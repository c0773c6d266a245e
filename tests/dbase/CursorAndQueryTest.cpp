#include "IndexFixture.h"
#include "RefusedThreads.h"
#include "dbase/Query.h"
#include "dbase/TagCursor.h"

using namespace dbase;
using namespace dbase::test;

class CursorAndQuery : public IndexFixture
{
protected:
    void SetUp() override
    {
        const char* names[] = {"Zander", "Bauer", "Meier", "Adam", "Meier", "Kurz"};
        for (int i = 0; i < 6; ++i) {
            MemoryRecord r = table.Blank();
            char numer[16];
            std::snprintf(numer, sizeof numer, "%08d", i + 1);
            r.Set("NUMER", numer);
            r.Set("NAME", names[i]);
            r.Set("ORT", i % 2 ? "Berlin" : "Bonn");
            r.SetDeleted(i == 3);
            table.Store(r);
        }
        ASSERT_FALSE(CreateInto(Path(), table, AddressTags(), index));
        nameTag = *index->FindTag("NAME_");
    }

    std::vector<std::uint32_t> WalkCursor(TagCursor& cursor)
    {
        std::vector<std::uint32_t> seen;
        EXPECT_FALSE(cursor.Top());
        while (!cursor.Eof()) {
            seen.push_back(cursor.RecNo());
            EXPECT_FALSE(cursor.Skip(1));
        }
        return seen;
    }

    // The query's matches in each tag's order, both ways, are those of a walk of the tag.
    void ExpectTagOrder(const char* filter, std::initializer_list<const char*> tags)
    {
        QueryRequest request;
        request.table = &table;
        request.filter = filter;
        std::vector<std::uint32_t> matches;
        ASSERT_FALSE(Query::Run(request, {}, matches));
        std::vector<bool> match(table.RecordCount() + 1);
        for (const std::uint32_t recNo : matches)
            match[recNo] = true;
        request.index = index.get();
        for (const char* name : tags) {
            request.tag = *index->FindTag(name);
            for (const bool reverse : {false, true}) {
                request.reverse = reverse;
                std::vector<std::uint32_t> expected;
                ASSERT_FALSE(index->Walk(*request.tag, reverse, [&](std::string_view, auto recNo) {
                    if (match[recNo])
                        expected.push_back(recNo);
                    return true;
                }));
                std::vector<std::uint32_t> ordered;
                ASSERT_FALSE(Query::Run(request, {}, ordered));
                EXPECT_EQ(ordered, expected)
                    << filter << " in " << name << (reverse ? " reversed" : "");
            }
        }
    }

    std::unique_ptr<ProductionIndex> index;
    int nameTag = 0;
};

TEST_F(CursorAndQuery, CursorWalksTagOrderAndRecordOrder)
{
    TagCursor cursor(table, index.get(), nameTag);
    // Adam is deleted and left out by the filter; equal names by record number.
    EXPECT_EQ(WalkCursor(cursor), (std::vector<std::uint32_t>{2, 6, 3, 5, 1}));
    EXPECT_EQ(cursor.RecNo(), 7u); // one past the last: the blank record
    ASSERT_FALSE(cursor.Skip(-2));
    EXPECT_EQ(cursor.RecNo(), 5u);
    ASSERT_FALSE(cursor.Skip(-10));
    EXPECT_TRUE(cursor.Bof());
    EXPECT_EQ(cursor.RecNo(), 2u);
    ASSERT_FALSE(cursor.Bottom());
    EXPECT_EQ(cursor.RecNo(), 1u);

    SeekResult result;
    ASSERT_FALSE(cursor.Seek("MEI", result));
    EXPECT_EQ(result, SeekResult::Found);
    EXPECT_EQ(cursor.RecNo(), 3u);
    ASSERT_FALSE(cursor.Seek("ZZ", result));
    EXPECT_EQ(result, SeekResult::End);
    EXPECT_TRUE(cursor.Eof());

    // Going to a record the filter leaves out still skips from where it stands.
    ASSERT_FALSE(cursor.Go(4));
    ASSERT_FALSE(cursor.Skip(1));
    EXPECT_EQ(cursor.RecNo(), 2u);

    ASSERT_FALSE(cursor.SelectTag(std::nullopt));
    EXPECT_EQ(cursor.RecNo(), 2u);
    EXPECT_EQ(WalkCursor(cursor), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(cursor.Go(9).kind, ErrorKind::NotFound);
}

TEST_F(CursorAndQuery, SkipFromARecordThatHasJustLeftTheFilteredTag)
{
    TagCursor cursor(table, index.get(), nameTag);
    ASSERT_FALSE(cursor.Go(3)); // the first Meier
    MemoryRecord deleted = table.records[2];
    deleted.SetDeleted(true);
    ASSERT_FALSE(index->Changing(3, table.records[2], deleted));
    ASSERT_FALSE(index->Flush());
    table.records[2] = deleted;
    ASSERT_FALSE(cursor.Skip(1));
    EXPECT_EQ(cursor.RecNo(), 5u);
    ASSERT_FALSE(cursor.Go(3));
    ASSERT_FALSE(cursor.Skip(-1));
    EXPECT_EQ(cursor.RecNo(), 6u);
}

TEST_F(CursorAndQuery, WalkAmongManyEqualKeysKeepsUpWithAnotherUser)
{
    // Thousands of equal names fill many leaves. The walk goes on from where it stood, in both
    // directions, and sees a change that another user makes between two steps.
    MemoryTable many(AddressFields());
    std::vector<std::uint32_t> order; // Bauer first, then Meier, each by record number
    for (std::uint32_t i = 1; i <= 3000; ++i) {
        MemoryRecord r = many.Blank();
        char numer[16];
        std::snprintf(numer, sizeof numer, "%08u", i);
        r.Set("NUMER", numer);
        r.Set("NAME", i % 3 ? "Meier" : "Bauer");
        many.Store(r);
    }
    for (const char* name : {"Bauer", "Meier"})
        for (std::uint32_t i = 1; i <= 3000; ++i)
            if ((i % 3 ? "Meier" : "Bauer") == std::string(name))
                order.push_back(i);
    std::unique_ptr<ProductionIndex> mine, theirs;
    ASSERT_FALSE(CreateInto(Path("viele.mdx"), many, AddressTags(), mine));
    ASSERT_FALSE(OpenInto(Path("viele.mdx"), many, theirs));

    TagCursor cursor(many, mine.get(), nameTag);
    ASSERT_FALSE(cursor.Top());
    for (std::size_t i = 0; i < 1500; ++i) {
        ASSERT_EQ(cursor.RecNo(), order[i]) << i;
        ASSERT_FALSE(cursor.Skip(1));
    }
    ASSERT_EQ(cursor.RecNo(), order[1500]);

    // The other user renames the record before; it moves to the end.
    const std::uint32_t moved = order[1499];
    MemoryRecord renamed = many.records[moved - 1];
    renamed.Set("NAME", "Zander");
    ASSERT_FALSE(theirs->Changing(moved, many.records[moved - 1], renamed));
    ASSERT_FALSE(theirs->Flush());
    many.records[moved - 1] = renamed;
    order.erase(order.begin() + 1499);
    order.push_back(moved);

    ASSERT_FALSE(cursor.Skip(1));
    EXPECT_EQ(cursor.RecNo(), order[1500]);
    ASSERT_FALSE(cursor.Skip(-1));
    EXPECT_EQ(cursor.RecNo(), order[1499]);
    for (std::size_t i = 1499; i-- > 0;) {
        ASSERT_FALSE(cursor.Skip(-1));
        ASSERT_EQ(cursor.RecNo(), order[i]) << i;
    }
    ASSERT_FALSE(cursor.Skip(-1));
    EXPECT_TRUE(cursor.Bof());
    ASSERT_FALSE(cursor.Bottom());
    EXPECT_EQ(cursor.RecNo(), moved);
}

TEST_F(CursorAndQuery, QueryInTagOrderWithProgressAndCancel)
{
    std::vector<std::uint32_t> result;
    QueryRequest request;
    request.table = &table;
    request.filter = ".NOT.DELETED().AND.('BERLIN'$UPPER(ORT).OR.NAME='Zander')";
    request.index = index.get();
    request.tag = nameTag;
    std::vector<int> percents;
    QueryCallbacks callbacks;
    callbacks.progress = [&](int percent, std::uint64_t) { percents.push_back(percent); };
    ASSERT_FALSE(Query::Run(request, callbacks, result));
    EXPECT_EQ(result, (std::vector<std::uint32_t>{2, 6, 1}));
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 83); // five of six records are in the tag

    request.reverse = true;
    ASSERT_FALSE(Query::Run(request, callbacks, result));
    EXPECT_EQ(result, (std::vector<std::uint32_t>{1, 6, 2}));

    request.tag.reset();
    ASSERT_FALSE(Query::Run(request, {}, result));
    EXPECT_EQ(result, (std::vector<std::uint32_t>{6, 2, 1}));

    callbacks.cancelled = [] { return true; };
    EXPECT_EQ(Query::Run(request, callbacks, result).kind, ErrorKind::Cancelled);
    request.filter = "NAME+";
    EXPECT_EQ(Query::Run(request, {}, result).kind, ErrorKind::Invalid);
}

// Another user rebuilds the index with a new sort while a query in that tag's order runs: the
// matches come in the order the tag now gives, not by keys of the sort it had.
TEST_F(CursorAndQuery, QueryInTagOrderFollowsASortChangedElsewhereDuringTheRun)
{
    QueryRequest request;
    request.table = &table;
    request.index = index.get();
    request.tag = nameTag;
    QueryCallbacks callbacks;
    bool rebuilt = false;
    callbacks.progress = [&](int, std::uint64_t) {
        if (rebuilt)
            return;
        rebuilt = true;
        std::vector<TagDefinition> tags = AddressTags();
        for (TagDefinition& tag : tags)
            if (tag.name == "NAME_")
                tag.descending = true;
        EXPECT_TRUE(ProductionIndex::Create(Path(), table, tags));
    };
    std::vector<std::uint32_t> ordered;
    ASSERT_FALSE(Query::Run(request, callbacks, ordered));
    ASSERT_TRUE(rebuilt);
    std::vector<std::uint32_t> walked;
    ASSERT_FALSE(index->Walk(nameTag, false, [&](std::string_view, std::uint32_t recNo) {
        walked.push_back(recNo);
        return true;
    }));
    EXPECT_EQ(walked, (std::vector<std::uint32_t>{1, 3, 5, 6, 2})); // Zander first now
    EXPECT_EQ(ordered, walked);
}

TEST_F(CursorAndQuery, QueryThroughARelatedTable)
{
    MemoryTable secondary(
        {{"A_NUMER", FieldType::Character, 8}, {"ORT", FieldType::Character, 10}});
    const std::pair<const char*, const char*> rows[] = {
        {"00000002", "Hamburg"}, {"00000002", "Kiel"}, {"00000005", "Kiel"}, {"00000006", "Ulm"}};
    for (const auto& [owner, place] : rows) {
        MemoryRecord r = secondary.Blank();
        r.Set("A_NUMER", owner);
        r.Set("ORT", place);
        secondary.Store(r);
    }
    std::unique_ptr<ProductionIndex> related;
    ASSERT_FALSE(CreateInto(Path("neben.mdx"), secondary, {{"POS_TAG", "A_NUMER"}}, related));
    QueryRequest request;
    request.table = &table;
    request.filter = "UPPER(NEBEN->ORT)='KIEL'";
    request.relation = QueryRelation{"NEBEN", &secondary, related.get(), 0, "NUMER", true};
    std::vector<std::uint32_t> result;
    ASSERT_FALSE(Query::Run(request, {}, result));
    EXPECT_EQ(result, (std::vector<std::uint32_t>{2, 5})); // record 2 once, though it has two

    request.relation->everyMatch = false; // only the first secondary record counts
    ASSERT_FALSE(Query::Run(request, {}, result));
    EXPECT_EQ(result, (std::vector<std::uint32_t>{5}));

    request.filter = "NEBEN->ORT='          '"; // records without secondary addresses
    ASSERT_FALSE(Query::Run(request, {}, result));
    EXPECT_EQ(result, (std::vector<std::uint32_t>{1, 3, 4}));
}

TEST_F(CursorAndQuery, LargeQueryRunsInWorkersAndAgreesWithASingleThread)
{
    std::mt19937 random(41);
    for (std::uint32_t i = 7; i <= 60000; ++i)
        table.Store(RandomRecord(random, i));
    QueryRequest request;
    request.table = &table;
    request.filter = "'MEIER'$UPPER(NAME).AND..NOT.DELETED()";
    std::vector<std::uint32_t> parallel;
    ASSERT_FALSE(Query::Run(request, {}, parallel));
    std::vector<std::uint32_t> expected;
    for (const auto& r : table.records) {
        std::string name(r.Bytes(1));
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!r.Deleted() && name.find("MEIER") != std::string::npos)
            expected.push_back(r.RecNo());
    }
    EXPECT_EQ(parallel, expected);
    // Threads that the system refuses: the workers it gives, or the caller alone, read it all.
    if (!RefusedThreads::Available())
        return;
    for (const int allowed : {0, 2}) {
        const RefusedThreads refused(allowed);
        std::vector<std::uint32_t> fewer;
        ASSERT_FALSE(Query::Run(request, {}, fewer));
        EXPECT_EQ(fewer, expected) << allowed << " threads";
        EXPECT_GT(RefusedThreads::Refused(), 0);
    }
}

TEST_F(CursorAndQuery, QueryInTagOrderAgreesWithTheTagAmongEqualKeys)
{
    std::mt19937 random(7);
    for (std::uint32_t i = 7; i <= 40000; ++i)
        table.Store(RandomRecord(random, i));
    ASSERT_FALSE(CreateInto(Path(), table, AddressTags(), index));
    // A few matches are put in order by their keys, many by a walk of the tag; either way the
    // order is the tag's, equal keys by record, in both directions.
    for (const char* filter : {"'MEIER'$UPPER(NAME).AND.'BONN'$UPPER(ORT)", ".NOT.DELETED()"})
        ExpectTagOrder(filter, {"NAME_", "ORT_AB", "BETRAG$", "DATUM"});
}

TEST_F(CursorAndQuery, QueryInTagOrderAgreesWithTheTagAfterChanges)
{
    // Trees changed record by record (not built in one sort): records moved among equal keys,
    // deleted and brought back (in and out of a filtered tag), and appended.
    std::mt19937 random(11);
    for (std::uint32_t i = 7; i <= 3000; ++i)
        table.Store(RandomRecord(random, i));
    ASSERT_FALSE(CreateInto(Path(), table, AddressTags(), index));
    for (std::uint32_t step = 0; step < 600; ++step) {
        const std::uint32_t recNo = 1 + random() % table.RecordCount();
        MemoryRecord changed = table.records[recNo - 1];
        if (step % 3 == 0)
            changed.SetDeleted(!changed.Deleted());
        else
            changed.Set("NAME", step % 2 ? "Meier" : "M\xfcller");
        ASSERT_FALSE(index->Changing(recNo, table.records[recNo - 1], changed));
        table.records[recNo - 1] = changed;
        if (step % 5 == 0) {
            MemoryRecord added = RandomRecord(random, table.RecordCount() + 1);
            added.Set("NAME", "Meier");
            ASSERT_FALSE(index->Appending(table.RecordCount() + 1, added));
            table.Store(added);
        }
    }
    ASSERT_FALSE(index->Flush());
    ExpectTagOrder("'MEI'$UPPER(NAME).OR.'BONN'$UPPER(ORT)", {"NAME_", "ORT_AB", "DBL_TAG"});
}
