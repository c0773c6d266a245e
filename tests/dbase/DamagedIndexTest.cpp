#include "IndexFixture.h"
#include "dbase/IndexLayout.h"
#include "dbase/TagCursor.h"

#include <QFile>

using namespace dbase;
using namespace dbase::test;

namespace {

QByteArray ReadAll(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const std::string& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

std::uint32_t U32(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.constData() + at, 4);
    return v;
}

void PutU32(QByteArray& bytes, qsizetype at, std::uint32_t v)
{
    std::memcpy(bytes.data() + at, &v, 4);
}

} // namespace

class DamagedIndex : public IndexFixture
{
protected:
    // An index of the random records, closed, and the bytes of its file.
    QByteArray Made(std::uint32_t count)
    {
        std::mt19937 random(7);
        StoreRandom(random, count);
        std::unique_ptr<ProductionIndex> index;
        EXPECT_FALSE(CreateInto(Path(), table, AddressTags(), index));
        return ReadAll(Path());
    }
    // Where a tag's tree starts in the file's bytes, and how long its items are.
    static qsizetype RootOf(const QByteArray& bytes, int tag, int& itemLength)
    {
        const std::uint32_t header = U32(bytes, kTagTableStart + tag * kSlotLength);
        const qsizetype page = qsizetype(header) * 512;
        itemLength = static_cast<std::uint16_t>(U32(bytes, page + kTagItemLength) & 0xffff);
        return qsizetype(U32(bytes, page + kTagRoot)) * 512;
    }
    // Where the first leaf of a tag's tree lies: down the first branch from the root.
    static qsizetype FirstLeafOf(const QByteArray& bytes, int tag, int& itemLength)
    {
        qsizetype page = RootOf(bytes, tag, itemLength);
        while (U32(bytes, page + 8 + qsizetype(U32(bytes, page)) * itemLength) != 0)
            page = qsizetype(U32(bytes, page + 8)) * 512;
        return page;
    }
    std::unique_ptr<ProductionIndex> Opened(std::vector<Error>& notices)
    {
        std::unique_ptr<ProductionIndex> index;
        EXPECT_FALSE(OpenInto(Path(), table, index));
        if (index)
            index->SetDamageNotice([&](const Error& e) { notices.push_back(e); });
        return index;
    }
};

// A branch pointing beyond the file or back at itself is found when a seek passes it: the file
// is built anew from the table, the seek answered from it, and the owner told once.
TEST_F(DamagedIndex, ASeekThroughABrokenBranchIsAnsweredFromARebuiltFile)
{
    for (const bool loop : {false, true}) {
        QByteArray bytes = Made(1500);
        int item = 0;
        const int numberTag = 1; // NR_TAG
        const qsizetype root = RootOf(bytes, numberTag, item);
        const std::uint32_t count = U32(bytes, root);
        ASSERT_NE(U32(bytes, root + 8 + qsizetype(count) * item), 0u) << "root is a branch";
        const std::uint32_t middle = count / 2;
        PutU32(bytes, root + 8 + qsizetype(middle) * item,
               loop ? std::uint32_t(root / 512) : std::uint32_t(bytes.size() / 512 + 40));
        WriteAll(Path(), bytes);

        std::vector<Error> notices;
        auto index = Opened(notices);
        ASSERT_TRUE(index);
        const auto expected = Expected(*index, numberTag);
        const IndexEntry wanted = expected[expected.size() / 2];
        SeekResult result = SeekResult::End;
        std::optional<IndexEntry> entry;
        EXPECT_FALSE(index->Seek(numberTag, wanted.key, result, entry)) << loop;
        EXPECT_EQ(result, SeekResult::Found);
        EXPECT_EQ(entry, wanted);
        ASSERT_EQ(notices.size(), 1u) << loop;
        EXPECT_FALSE(notices[0]);
        ExpectTagsAgree(*index);
        EXPECT_EQ(notices.size(), 1u);
    }
}

// Entries that point at the wrong record (a key or record number overwritten, or a record
// beyond the end of the table) pass every check of the tree; the cursor sees that the record does
// not carry the key, and the file is rebuilt.
TEST_F(DamagedIndex, ACursorNeverStandsOnARecordThatContradictsItsEntry)
{
    for (const bool beyond : {false, true}) {
        QByteArray bytes = Made(1500);
        int item = 0;
        const int numberTag = 1;
        const qsizetype page = FirstLeafOf(bytes, numberTag, item);
        // The first entry now names the last record of the table, or one never written.
        const std::uint32_t first = U32(bytes, page + 8);
        PutU32(bytes, page + 8, std::uint32_t(table.RecordCount()) + (beyond ? 1000 : 0));
        WriteAll(Path(), bytes);

        std::vector<Error> notices;
        auto index = Opened(notices);
        ASSERT_TRUE(index);
        const auto expected = Expected(*index, numberTag);
        ASSERT_EQ(expected.front().recNo, first);
        TagCursor cursor(table, index.get(), numberTag);
        EXPECT_FALSE(cursor.Top());
        EXPECT_EQ(cursor.RecNo(), first) << beyond;
        ASSERT_EQ(notices.size(), 1u) << beyond;
        EXPECT_FALSE(notices[0]);
        SeekResult result = SeekResult::End;
        EXPECT_FALSE(cursor.Seek(expected[1].key, result));
        EXPECT_EQ(cursor.RecNo(), expected[1].recNo);
        ExpectTagsAgree(*index);
        EXPECT_EQ(notices.size(), 1u);
    }
}

// A read made while a walk over another tag lets events through may find its own tag damaged:
// the walk still stands in the file's trees and pages, so the file is built anew only once the
// walk has ended, whether the read was a seek through a broken branch or a cursor's move onto an
// entry that its record contradicts. The walk goes on to its end and the owner is told once.
TEST_F(DamagedIndex, DamageFoundWithinAWalkIsMendedOnceTheWalkHasEnded)
{
    for (const bool byCursor : {false, true}) {
        QByteArray bytes = Made(1500);
        int item = 0;
        const int numberTag = 1;
        if (byCursor) {
            // The first entry names a record never written.
            const qsizetype leaf = FirstLeafOf(bytes, numberTag, item);
            PutU32(bytes, leaf + 8, std::uint32_t(table.RecordCount()) + 1000);
        } else {
            // A branch of the root points beyond the file.
            const qsizetype root = RootOf(bytes, numberTag, item);
            PutU32(bytes, root + 8 + qsizetype(U32(bytes, root) / 2) * item,
                   std::uint32_t(bytes.size() / 512 + 40));
        }
        WriteAll(Path(), bytes);

        std::vector<Error> notices;
        auto index = Opened(notices);
        ASSERT_TRUE(index);
        const int nameTag = 2;
        const auto expected = Expected(*index, nameTag);
        const auto numbers = Expected(*index, numberTag);
        TagCursor cursor(table, index.get(), numberTag);
        std::vector<IndexEntry> walked;
        std::size_t toldWhileWalking = 0;
        ASSERT_FALSE(index->Walk(nameTag, false, [&](std::string_view key, std::uint32_t r) {
            if (walked.size() == 10) {
                SeekResult result = SeekResult::End;
                std::optional<IndexEntry> entry;
                EXPECT_TRUE(byCursor ? cursor.Top()
                                     : index->Seek(numberTag, numbers[numbers.size() / 2].key,
                                                   result, entry))
                    << byCursor;
                toldWhileWalking = notices.size();
            }
            walked.push_back({std::string(key), r});
            return true;
        }));
        EXPECT_EQ(toldWhileWalking, 0u) << byCursor;
        EXPECT_EQ(walked, expected) << byCursor;
        ASSERT_EQ(notices.size(), 1u) << byCursor;
        EXPECT_FALSE(notices[0]);
        EXPECT_FALSE(cursor.Top());
        EXPECT_EQ(cursor.RecNo(), numbers.front().recNo) << byCursor;
        ExpectTagsAgree(*index);
        EXPECT_EQ(notices.size(), 1u);
    }
}

// A key out of the tree's order, within a leaf or at the first entry of the next, is found by a
// walk over the whole tag, which stops there, never handing it on, and has the file built anew.
TEST_F(DamagedIndex, AKeyOutOfOrderIsFoundWithinALeafAndAcrossLeaves)
{
    for (const bool acrossLeaves : {false, true}) {
        QByteArray bytes = Made(1500);
        int item = 0;
        const int nameTag = 2;
        const auto isLeaf = [&](qsizetype page) {
            return U32(bytes, page + 8 + qsizetype(U32(bytes, page)) * item) == 0;
        };
        qsizetype parent = RootOf(bytes, nameTag, item);
        ASSERT_FALSE(isLeaf(parent)) << "the tag has more than one leaf";
        while (!isLeaf(qsizetype(U32(bytes, parent + 8)) * 512))
            parent = qsizetype(U32(bytes, parent + 8)) * 512;
        const qsizetype first = qsizetype(U32(bytes, parent + 8)) * 512;
        const qsizetype second = qsizetype(U32(bytes, parent + 8 + item)) * 512;
        const qsizetype count = qsizetype(U32(bytes, first));
        ASSERT_GT(count, 2);
        // The first leaf's first key, the tag's smallest, put after a larger one.
        const qsizetype at = acrossLeaves ? second + 8 : first + 8 + (count - 1) * item;
        bytes.replace(at + 4, item - 4, bytes.mid(first + 8 + 4, item - 4));
        WriteAll(Path(), bytes);

        std::vector<Error> notices;
        auto index = Opened(notices);
        ASSERT_TRUE(index);
        const auto expected = Expected(*index, nameTag);
        std::vector<IndexEntry> walked;
        const auto walk = [&] {
            walked.clear();
            return index->Walk(nameTag, false, [&](std::string_view key, std::uint32_t r) {
                walked.push_back({std::string(key), r});
                return true;
            });
        };
        EXPECT_EQ(walk().kind, ErrorKind::Damaged) << acrossLeaves;
        EXPECT_EQ(notices.size(), 1u) << acrossLeaves;
        ASSERT_LT(walked.size(), expected.size()) << acrossLeaves;
        EXPECT_EQ(walked, std::vector<IndexEntry>(expected.begin(),
                                                  expected.begin() + std::ptrdiff_t(walked.size())))
            << acrossLeaves;
        // The file built anew walks whole.
        EXPECT_FALSE(walk()) << acrossLeaves;
        EXPECT_EQ(walked, expected) << acrossLeaves;
        ExpectTagsAgree(*index);
    }
}

// Mutated files either open and answer or give an error; none may crash, hang or allocate
// without bound. Run under the sanitizers too.
TEST_F(DamagedIndex, MutatedFilesGiveErrorsNotCrashes)
{
    std::mt19937 random(31);
    StoreRandom(random, 1500);
    std::unique_ptr<ProductionIndex> index;
    ASSERT_FALSE(CreateInto(Path(), table, AddressTags(), index));
    index.reset();
    const QByteArray original = ReadAll(Path());
    const std::string victim = Path("kaputt.mdx");
    int opened = 0, refused = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = original;
        const int kind = round % 4;
        if (kind == 0) {
            bytes.truncate(static_cast<int>(random() % bytes.size()));
        } else {
            // Flip bytes, mostly in the header, the tag table and the first pages.
            const int flips = 1 + static_cast<int>(random() % 8);
            for (int f = 0; f < flips; ++f) {
                const int span = kind == 1 ? 2048 : (kind == 2 ? 8192 : bytes.size());
                const int at = static_cast<int>(random() % std::min<int>(span, bytes.size()));
                bytes[at] = static_cast<char>(random() % 2 ? random() : 0xFF);
            }
        }
        WriteAll(victim, bytes);
        std::unique_ptr<ProductionIndex> damaged;
        if (OpenInto(victim, table, damaged)) {
            ++refused;
            continue;
        }
        ++opened;
        for (int t = 0; t < damaged->TagCount(); ++t) {
            std::size_t count = 0;
            damaged->Walk(t, round % 2 == 1,
                          [&](std::string_view, std::uint32_t) { return ++count < 100000; });
            SeekResult result;
            std::optional<IndexEntry> entry;
            damaged->Seek(t, "M", result, entry);
            std::optional<IndexEntry> step;
            damaged->Step(t, entry, 3, step);
            damaged->Step(t, entry, -3, step);
        }
        MemoryRecord r = RandomRecord(random, 9999);
        if (!damaged->Appending(table.RecordCount() + 1, r))
            damaged->Flush();
    }
    EXPECT_GT(opened, 0);
    EXPECT_GT(refused, 0);
}
