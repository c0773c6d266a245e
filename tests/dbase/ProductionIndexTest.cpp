/*
 * Checks ProductionIndex against a table kept in memory. Most tests store records there, build an
 * index file from them, tell the index of changes through Appending and Changing, and then compare
 * what its tags give with what the records call for. The index is told of a change before the
 * table in memory takes it, so a refused change leaves that table as it was. Tests that close and
 * reopen the index check what reached the file, the others also what is still held in memory. The
 * last two look at the file from outside, through index_dump and byte by byte.
 */
#include "IndexFixture.h"
#include "dbase/KeyFormat.h"
#include "dbase/ValueText.h"

#include <QFile>
#include <QProcess>

using namespace dbase;
using namespace dbase::test;

namespace {

// Uses EXPECT, since ASSERT needs a function that returns void. After a failure the pointer may be
// null, so callers check it with ASSERT_TRUE before they use it.
std::unique_ptr<ProductionIndex> CreateIndex(const std::string& path, const MemoryTable& table,
                                             const std::vector<TagDefinition>& tags)
{
    std::unique_ptr<ProductionIndex> index;
    const Error error = CreateInto(path, table, tags, index);
    EXPECT_FALSE(error) << error.detail;
    return index;
}

} // namespace

class ProductionIndexTest : public IndexFixture
{};

TEST_F(ProductionIndexTest, BuiltTagsAgreeWithTheRecordsAndKeepTheirDefinitions)
{
    // The fixed seed gives the generator the same numbers at each run, so that a failure can be
    // repeated.
    std::mt19937 random(7);
    StoreRandom(random, 3000);
    auto index = CreateIndex(Path(), table, AddressTags());
    ASSERT_TRUE(index);
    ExpectTagsAgree(*index);

    // The index is closed first, so that the definitions and tags compared below come from the
    // file and not from the object that built them.
    index.reset();
    ASSERT_FALSE(OpenInto(Path(), table, index));
    const auto definitions = index->Definitions();
    ASSERT_EQ(definitions.size(), AddressTags().size());
    for (std::size_t i = 0; i < definitions.size(); ++i)
        EXPECT_EQ(definitions[i], AddressTags()[i]);
    ExpectTagsAgree(*index);
}

// A walk reads the leaves after the one it enters in one go; changed pages held in memory, leaves
// split out of the file's order and a walk that stops or starts midway must not show.
TEST_F(ProductionIndexTest, WalksReadingLeavesAheadGiveEveryEntryOnceInOrder)
{
    std::mt19937 random(23);
    StoreRandom(random, 3000);
    auto index = CreateIndex(Path(), table, AddressTags());
    ASSERT_TRUE(index);
    const auto reopen = [&] {
        index.reset();
        ASSERT_FALSE(OpenInto(Path(), table, index));
    };
    reopen();
    const auto change = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Record numbers start at 1 and the vector at 0: the remainder gives 0 to count - 1,
            // the sum 1 to count, and record recNo lies at recNo - 1.
            const std::uint32_t recNo = 1 + random() % table.RecordCount();
            MemoryRecord after = table.records[recNo - 1];
            after.Set("NAME", "Mittelmann " + std::to_string(i));
            ASSERT_FALSE(index->Changing(recNo, table.records[recNo - 1], after));
            table.records[recNo - 1] = after;
        }
    };
    change(40); // held, not yet written
    ExpectTagsAgree(*index);
    change(400); // leaves split, their new halves at the file's end
    ASSERT_FALSE(index->Flush());
    reopen();
    ExpectTagsAgree(*index);

    const int tag = 2; // NAME_
    const auto expected = Expected(*index, tag);
    const std::string from = expected[1000].key;
    // Entry 1000 may stand in the middle of a run of equal keys. WalkFrom has to start at the
    // first entry of the key, so the expected range starts there too.
    const auto begin = std::find_if(expected.begin(), expected.end(),
                                    [&](const IndexEntry& e) { return e.key == from; });
    std::vector<IndexEntry> walked;
    ASSERT_FALSE(index->WalkFrom(tag, from, [&](std::string_view key, std::uint32_t recNo) {
        walked.push_back({std::string(key), recNo});
        // The entry is stored before the test, so the 700th is kept and then ends the walk (700 <
        // 700 is false): exactly 700 entries are compared.
        return walked.size() < 700;
    }));
    EXPECT_EQ(walked, std::vector<IndexEntry>(begin, begin + 700));
}

TEST_F(ProductionIndexTest, RandomChangesAgreeWithTheModel)
{
    std::mt19937 random(11);
    StoreRandom(random, 500);
    auto index = CreateIndex(Path(), table, AddressTags());
    ASSERT_TRUE(index);
    // Goes on after the 500 records stored above. A number used twice would be refused by the
    // unique tag and end the test.
    std::uint32_t number = 501;
    for (int round = 0; round < 4000; ++round) {
        // Of the ten values, 0 to 3 append a record, 4 and 5 set the deletion mark, and 6 to 9
        // change other fields.
        const int op = static_cast<int>(random() % 10);
        if (op < 4) {
            MemoryRecord r = RandomRecord(random, number++);
            const Error error = index->Appending(table.RecordCount() + 1, r);
            ASSERT_FALSE(error) << error.detail;
            table.Store(r);
        } else {
            const std::uint32_t recNo = 1 + random() % table.RecordCount();
            MemoryRecord after = table.records[recNo - 1];
            if (op < 6) {
                // The mark may be set to what it was already, so changes that move no entry are
                // tried as well.
                after.SetDeleted(random() % 2 == 0);
            } else {
                // Only a source of random field values. NUMER is not copied from it, so the record
                // keeps its own number and the unique tag has no reason to refuse the change.
                MemoryRecord other = RandomRecord(random, 0);
                after.Set("NAME", std::string(other.Bytes(1)));
                after.Set("BETRAG", std::string(other.Bytes(3)));
                after.Set("SE_DATE", std::string(other.Bytes(4)));
                after.Set("ORT", std::string(other.Bytes(2)));
            }
            const Error error = index->Changing(recNo, table.records[recNo - 1], after);
            ASSERT_FALSE(error) << error.detail;
            table.records[recNo - 1] = after;
        }
        // True in rounds 499, 999 and so on up to 3999. Between these checks the changes of 500
        // rounds pile up without a flush asked for here.
        if (round % 500 == 499) {
            ASSERT_FALSE(index->Flush());
            ExpectTagsAgree(*index);
        }
    }
    ASSERT_FALSE(index->Flush());
    index.reset();
    ASSERT_FALSE(OpenInto(Path(), table, index));
    ExpectTagsAgree(*index);
}

TEST_F(ProductionIndexTest, UniqueTagRefusesAKeyItHoldsAlready)
{
    std::mt19937 random(3);
    StoreRandom(random, 10);
    // The unique tag leaves out deleted records. Record 5 must not be deleted, or its number would
    // be free and the twin below accepted.
    table.records[4].SetDeleted(false);
    auto index = CreateIndex(Path(), table, AddressTags());
    ASSERT_TRUE(index);
    MemoryRecord twin = RandomRecord(random, 5);
    twin.SetDeleted(false);
    EXPECT_EQ(index->Appending(11, twin).kind, ErrorKind::DuplicateKey);
    MemoryRecord changed = table.records[0];
    // A deleted record would not enter the filtered tag and so could not collide with record 5.
    changed.SetDeleted(false);
    changed.Set("NUMER", "00000005");
    EXPECT_EQ(index->Changing(1, table.records[0], changed).kind, ErrorKind::DuplicateKey);
    // Changing another field of the holder itself is fine.
    MemoryRecord same = table.records[4];
    same.Set("ORT", "Bremen");
    EXPECT_FALSE(index->Changing(5, table.records[4], same));
    table.records[4] = same;
    ASSERT_FALSE(index->Flush());
    // Neither refused record went into the table, so this also fails if a refused call left an
    // entry behind in one of the tags.
    ExpectTagsAgree(*index);
}

TEST_F(ProductionIndexTest, AnAppendAskedAgainReplacesTheOneThatNeverLanded)
{
    std::mt19937 random(13);
    StoreRandom(random, 20);
    auto index = CreateIndex(Path(), table, AddressTags());
    ASSERT_TRUE(index);
    // The append that is lost is first still held in memory when its number is asked for again,
    // and in the second round already flushed to the file.
    for (const bool flushBetween : {false, true}) {
        const MemoryRecord lost = RandomRecord(random, table.RecordCount() + 1);
        ASSERT_FALSE(index->Appending(table.RecordCount() + 1, lost));
        if (flushBetween) {
            ASSERT_FALSE(index->Flush());
        }
        // The lost record was never stored, so the count is unchanged and this one takes the same
        // record number and the same NUMER. The entries of the lost one have to go: they would
        // show in the final comparison, and one in the unique tag could have this append refused
        // as a duplicate.
        MemoryRecord stored = RandomRecord(random, table.RecordCount() + 1);
        stored.SetDeleted(false);
        ASSERT_FALSE(index->Appending(table.RecordCount() + 1, stored));
        table.Store(stored);
    }
    ASSERT_FALSE(index->Flush());
    ExpectTagsAgree(*index);
}

TEST_F(ProductionIndexTest, SeekTellsFoundAfterAndEnd)
{
    const char* names[] = {"Bauer", "Meier", "Meier", "Meiners", "Zander"};
    for (const char* name : names) {
        MemoryRecord r = table.Blank();
        r.Set("NAME", name);
        table.Store(r);
    }
    // The same key expression twice, the second time descending, so that one set of names tests
    // both directions.
    auto index = CreateIndex(Path(), table,
                             {{"NAME_", "UPPER(NAME)"}, {"AB", "UPPER(NAME)", "", false, true}});
    ASSERT_TRUE(index);
    // A key matches by its beginning: MEIN finds MEINERS, record 4. MEIERS matches nothing and
    // gives the entry that follows in the tag's order: MEINERS (4) when ascending, MEIER when
    // descending. Of the two equal MEIER entries the lower record number, 2, comes first in both
    // directions.
    const struct
    {
        int tag;
        std::string key;
        SeekResult result;
        std::uint32_t recNo;
    } cases[] = {
        {0, "MEIER", SeekResult::Found, 2},
        {0, "MEIER  ", SeekResult::Found, 2},
        {0, "MEIN", SeekResult::Found, 4},
        {0, "MEIERS", SeekResult::After, 4},
        {0, "A", SeekResult::After, 1},
        {0, "ZZ", SeekResult::End, 0},
        {0, "", SeekResult::Found, 1},
        {0, "ZANDER" + std::string(40, ' ') + "X", SeekResult::Found, 5}, // cut to the key
        {1, "MEIER", SeekResult::Found, 2},
        {1, "MEIERS", SeekResult::After, 2},
        {1, "C", SeekResult::After, 1},
        {1, "A", SeekResult::End, 0},
    };
    for (const auto& c : cases) {
        SeekResult result;
        std::optional<IndexEntry> entry;
        ASSERT_FALSE(index->Seek(c.tag, c.key, result, entry));
        EXPECT_EQ(result, c.result) << c.key;
        // At the end of the tag there is no entry, which the table of cases writes as record 0.
        EXPECT_EQ(entry ? entry->recNo : 0u, c.recNo) << c.key;
    }
}

TEST_F(ProductionIndexTest, StepsFromAnEntryThatHasLeftTheTag)
{
    for (int i = 1; i <= 200; ++i) {
        MemoryRecord r = table.Blank();
        char numer[16];
        // Leading zeros make the order of the characters that of the numbers; without them 10
        // would come before 2.
        std::snprintf(numer, sizeof numer, "%08d", i);
        r.Set("NUMER", numer);
        table.Store(r);
    }
    auto index = CreateIndex(Path(), table, AddressTags());
    ASSERT_TRUE(index);
    // Asked for in lower case on purpose: the name is found whatever its case, as NR_TAG in the
    // index_dump test.
    const int nr = *index->FindTag("nr_tag");
    std::optional<IndexEntry> at;
    // Without an entry to start from, a step counts from outside the tag: 100 gives the 100th
    // entry, and -1 further down gives the last.
    ASSERT_FALSE(index->Step(nr, std::nullopt, 100, at));
    ASSERT_TRUE(at);
    EXPECT_EQ(at->recNo, 100u);
    // Record 100 is deleted and so leaves the filtered tag.
    MemoryRecord deleted = table.records[99];
    deleted.SetDeleted(true);
    ASSERT_FALSE(index->Changing(100, table.records[99], deleted));
    table.records[99] = deleted;
    std::optional<IndexEntry> next, previous, far;
    // The entry in at is no longer in the tag, so the steps count from the place where it stood:
    // one forward is 101, one back is 99. Only 100 entries follow that place, so a step of 150
    // leaves the tag and gives none.
    ASSERT_FALSE(index->Step(nr, at, 1, next));
    ASSERT_FALSE(index->Step(nr, at, -1, previous));
    ASSERT_FALSE(index->Step(nr, at, 150, far));
    EXPECT_EQ(next->recNo, 101u);
    EXPECT_EQ(previous->recNo, 99u);
    EXPECT_FALSE(far);
    std::optional<IndexEntry> last;
    ASSERT_FALSE(index->Step(nr, std::nullopt, -1, last));
    EXPECT_EQ(last->recNo, 200u);
}

TEST_F(ProductionIndexTest, NumberDateAndLogicalKeysOrderByValue)
{
    // The fourth amount is blank and sorts as zero. It ties with the third, and the lower record
    // number goes first. 9.99 (record 7) must come before 10.00 (record 6), which a comparison of
    // values gives.
    const char* amounts[] = {"  -1000.00", "     -2.50", "      0.00", "          ",
                             "      0.01", "     10.00", "      9.99", "1000000.00"};
    for (const char* amount : amounts) {
        MemoryRecord r = table.Blank();
        r.Set("BETRAG", amount);
        table.Store(r);
    }
    auto index = CreateIndex(Path(), table, {{"BETRAG$", "BETRAG"}});
    ASSERT_TRUE(index);
    std::vector<std::uint32_t> order;
    for (const auto& e : Walked(*index, 0))
        order.push_back(e.recNo);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 7, 6, 8}));
    EXPECT_EQ(FormatNumber(DecodeNumericKey(EncodeNumericKey(-1234.5)), 8, 2), "-1234.50");
    // The dBASE IV form of 10: exponent byte, digit count and sign, then the digits in BCD.
    const std::string ten = EncodeNumericKey(10);
    EXPECT_EQ(ten.substr(0, 3), std::string("\x36\x05\x10", 3));
}

TEST_F(ProductionIndexTest, ManyTagsAndLongKeysLeaveTheStandardLayoutOnly)
{
    std::mt19937 random(5);
    StoreRandom(random, 300);
    std::vector<TagDefinition> many;
    // Even numbers get a numeric key and odd ones a character key, so both kinds stand side by
    // side. With LANG there are 61 tags, more than the 47 that dBASE IV allows in one file.
    for (int i = 0; i < 60; ++i) {
        std::string name = "T";
        name += std::to_string(i);
        name += "_X$";
        many.push_back({name, i % 2 ? "UPPER(NAME)" : "BETRAG"});
    }
    many.push_back({"LANG", "NAME+NAME+NAME+NAME+NAME+NAME+NAME+ORT"});
    auto index = CreateIndex(Path("viele.mdx"), table, many);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->TagCount(), 61);
    ExpectTagsAgree(*index);
    index.reset();
    ASSERT_FALSE(OpenInto(Path("viele.mdx"), table, index));
    ExpectTagsAgree(*index);
    // LANG was added last, so it has index 60. Its long expression must come back whole from the
    // reopened file.
    EXPECT_EQ(index->Definition(60).expression, many[60].expression);
    EXPECT_GT(QFile(QString::fromStdString(Path("viele.mdx"))).size(), 0);
}

TEST_F(ProductionIndexTest, RefusesBadTagNamesAndExpressions)
{
    std::unique_ptr<ProductionIndex> index;
    // Each row is the whole tag list of one call. The first three have bad names, the next three
    // an unknown field, a filter that gives text instead of a logical value, and a bare MEMO1 as
    // key. In the last, two names differ only in case.
    const std::vector<std::vector<TagDefinition>> bad = {
        {{"ZWÖLFZEICHEN", "NAME"}},
        {{"A B", "NAME"}},
        {{"1TAG", "NAME"}},
        {{"OK", "NOFIELD"}},
        {{"OK", "NAME", "NAME"}},
        {{"OK", "MEMO1"}},
        {{"OK", "NAME"}, {"ok", "ORT"}},
    };
    for (const auto& tags : bad)
        EXPECT_EQ(CreateInto(Path(), table, tags, index).kind, ErrorKind::Invalid) << tags[0].name;
    // A refused definition must not leave a file behind, not even an empty one.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path())));
}

TEST_F(ProductionIndexTest, IndexDumpWalksOurCharacterTagsInOurOrder)
{
    // index_dump comes with the packages the build installs; without it this must fail, not pass.
    ASSERT_TRUE(QFile::exists("/usr/bin/index_dump"));
    std::mt19937 random(9);
    StoreRandom(random, 2500);
    auto index = CreateIndex(Path(), table, AddressTags());
    ASSERT_TRUE(index);
    for (const char* name : {"DEL_TAG", "NR_TAG", "NAME_", "ORT_AB", "DBL_TAG"}) {
        const int tag = *index->FindTag(name);
        QProcess dump;
        dump.start("/usr/bin/index_dump", {QString::fromStdString(Path()), name});
        ASSERT_TRUE(dump.waitForFinished(60000));
        const QList<QByteArray> lines = dump.readAllStandardOutput().split('\n');
        std::vector<std::uint32_t> seen;
        for (const QByteArray& line : lines) {
            // A key may contain blanks itself, so the record number is taken from behind the last
            // one. A line without a blank gives -1 and is skipped.
            const int tab = line.lastIndexOf(' ');
            if (!line.isEmpty() && tab > 0)
                seen.push_back(line.mid(tab + 1).trimmed().toUInt());
        }
        std::vector<std::uint32_t> ours;
        for (const auto& e : Walked(*index, tag))
            ours.push_back(e.recNo);
        EXPECT_EQ(seen, ours) << name;

        // Nothing here evaluates the filters, so the records a filtered tag must hold come from
        // the deletion marks (the numbers rise with the records, so NUMER order is theirs).
        const std::string filter = index->Definition(tag).filter;
        if (filter.empty())
            continue;
        std::vector<std::uint32_t> wanted;
        for (const MemoryRecord& r : table.records) {
            // With the filter DELETED() the deleted records are wanted, with the other filter
            // those that are not deleted.
            if (r.Deleted() == (filter == "DELETED()"))
                wanted.push_back(r.RecNo());
        }
        // DEL_TAG and NR_TAG are compared in the order the dump gave. The other filtered tags
        // follow different keys, so only their set of records is compared, sorted by number.
        if (std::string(name) != "DEL_TAG" && std::string(name) != "NR_TAG")
            std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, wanted) << name;
    }
}

// A tag header keeps its key and FOR expressions where dBASE IV does, with the flag bytes that
// tell other programs a FOR expression is there. A file of ours from before, with the FOR
// expression in the middle of the page and no flag, opens with its filters and is written the
// standard way at the next rebuild.
TEST_F(ProductionIndexTest, FilteredTagsKeepTheirExpressionsWhereDbaseIvDoes)
{
    std::mt19937 random(3);
    StoreRandom(random, 50);
    auto index = CreateIndex(Path(), table, AddressTags());
    ASSERT_TRUE(index);
    index.reset();
    const QString path = QString::fromStdString(Path());
    const auto bytes = [&] {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const auto headerOf = [](const QByteArray& file, int tag) {
        const auto* slot = reinterpret_cast<const std::uint8_t*>(file.constData()) + 544 + tag * 32;
        // The block number is stored with its low byte first, in blocks of 512 bytes: the slot of
        // tag 1 starts at 544 + 32 = 576, and the bytes 4, 0, 0, 0 there put its header at 2048.
        // The top byte is made unsigned before the shift, since from 128 up it would not fit a
        // signed int.
        const std::uint32_t block =
            slot[0] | slot[1] << 8 | slot[2] << 16 | std::uint32_t(slot[3]) << 24;
        return qsizetype(block) * 512;
    };
    // Reads up to the first zero byte, so bytes left over behind a shorter expression would not be
    // noticed here.
    const auto textAt = [](const QByteArray& file, qsizetype at) {
        return std::string(file.constData() + at);
    };
    QByteArray file = bytes();
    for (int t = 0; t < int(AddressTags().size()); ++t) {
        const TagDefinition& tag = AddressTags()[std::size_t(t)];
        const qsizetype h = headerOf(file, t);
        EXPECT_EQ(textAt(file, h + 24), tag.expression) << tag.name;
        EXPECT_EQ(file[h + 245], tag.filter.empty() ? 0 : 1) << tag.name;
        EXPECT_EQ(file[h + 246], 1) << tag.name;
        EXPECT_EQ(textAt(file, h + 762), tag.filter) << tag.name;
        // These 250 bytes end just before the FOR expression (512 + 250 = 762) and must stay zero,
        // since that is where the earlier layout had it.
        EXPECT_EQ(file.mid(h + 512, 250), QByteArray(250, 0)) << tag.name;
    }

    // The layout written before: the FOR expression from byte 512, no flag.
    for (int t = 0; t < int(AddressTags().size()); ++t) {
        const qsizetype h = headerOf(file, t);
        // Copied out before its place is cleared. Each replacement is as long as what it replaces,
        // so the offsets of all the headers stay valid.
        const QByteArray filter = file.mid(h + 762, 220);
        file.replace(h + 762, 220, QByteArray(220, 0));
        file.replace(h + 512, 220, filter);
        file[h + 245] = 0;
        file[h + 246] = 0;
    }
    {
        // The block closes the file at its end, so that all bytes are written before the index is
        // opened.
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(file);
    }
    ASSERT_FALSE(OpenInto(Path(), table, index));
    for (std::size_t t = 0; t < AddressTags().size(); ++t)
        EXPECT_EQ(index->Definition(int(t)), AddressTags()[t]);
    ExpectTagsAgree(*index);
    ASSERT_FALSE(index->Rebuild());
    index.reset();
    // Read again, and the header looked up anew, since a rebuild may put the tag headers
    // elsewhere.
    file = bytes();
    EXPECT_EQ(textAt(file, headerOf(file, 1) + 762), ".NOT.DELETED()");
    EXPECT_EQ(file[headerOf(file, 1) + 245], 1);
}
