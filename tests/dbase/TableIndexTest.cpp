#include "dbase/TableIndex.h"

#include "FailingAllocation.h"
#include "FaultyFileSystem.h"
#include "ForwardingFile.h"
#include "IndexFixture.h"
#include "RefusedThreads.h"
#include "TableFixture.h"
#include "dbase/Companion.h"
#include "dbase/EntrySort.h"
#include "dbase/IndexLayout.h"
#include "dbase/KeyFormat.h"
#include "dbase/TableRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using namespace dbase;

namespace {

std::vector<TagDefinition> Tags()
{
    return {{"NR_TAG", "NUMER", ".NOT.DELETED()", true},
            {"NAME_", "UPPER(SUBSTR(NAME,0,30))", ".NOT.DELETED()"},
            {"NOTIZ_AB", "UPPER(LEFT(NOTIZ,10))", "", false, true},
            {"DBL_TAG", "UPPER(NAME)+DTOS(GEBOREN)+IIF(AKTIV,'A','B')+STR(BETRAG,10,2)"}};
}

// Tags that take every record of a batch (no unique tag), so that a large batch is merged.
std::vector<TagDefinition> BatchTags()
{
    return {{"NAME_", "UPPER(SUBSTR(NAME,0,30))", ".NOT.DELETED()"},
            {"NOTIZ_AB", "UPPER(LEFT(NOTIZ,10))", "", false, true},
            {"BETRAG_", "BETRAG"},
            {"DBL_TAG", "UPPER(NAME)+DTOS(GEBOREN)+STR(BETRAG,10,2)"}};
}

// Every tag walked must equal the keys computed from the stored records.
void ExpectTagsAgree(Table& table)
{
    ProductionIndex* index = ProductionIndexOf(table);
    ASSERT_TRUE(index);
    TableRecords records(table);
    for (int t = 0; t < index->TagCount(); ++t) {
        std::vector<IndexEntry> expected;
        records.Scan(1, records.RecordCount(), [&](const RecordAccess& r) {
            if (auto key = index->KeyOf(t, r))
                expected.push_back({*key, r.RecNo()});
            return true;
        });
        const KeyFormat& format = index->Format(t);
        const bool descending = index->Definition(t).descending;
        std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) {
            int c = format.Compare(a.key.data(), b.key.data(), format.length);
            return c != 0 ? (descending ? c > 0 : c < 0) : a.recNo < b.recNo;
        });
        // A unique tag holds the first record of each key.
        if (index->Definition(t).unique)
            expected.erase(std::unique(expected.begin(), expected.end(),
                                       [](const auto& a, const auto& b) { return a.key == b.key; }),
                           expected.end());
        std::vector<IndexEntry> walked;
        ASSERT_FALSE(index->Walk(t, false, [&](std::string_view key, std::uint32_t r) {
            walked.push_back({std::string(key), r});
            return true;
        }));
        EXPECT_EQ(walked, expected) << index->Definition(t).name;
    }
}

} // namespace

class TableIndex : public dbasetest::TableTest
{
protected:
    // A test that stops half-way leaves no full disk behind for the next.
    void TearDown() override
    {
        IndexFile::SetDiskFull(false);
        IndexFile::SetFreeBytes(std::nullopt);
    }

    // A table with the tags of Tags() and the records from 1 to count, closed again.
    // A table of count records with the tags of Tags(), appended one by one or in one batch.
    std::string Filled(const char* name, int count, bool batch = false)
    {
        const std::string path = PathOf(name);
        CreateOptions create;
        create.productionIndex = BuildProductionIndex(Tags());
        auto table = CreateTable(path, dbasetest::SampleFields(), create);
        EXPECT_TRUE(table);
        if (!table)
            return path;
        EXPECT_FALSE(batch && table->BeginBatch());
        Fill(*table, 1, count);
        EXPECT_FALSE(batch && table->EndBatch());
        return path;
    }

    // Closes the table and opens it again with its index; whether it opened.
    bool Reopened(std::unique_ptr<Table>& table, const std::string& path)
    {
        table.reset();
        OpenOptions open;
        open.productionIndex = OpenProductionIndex();
        table = OpenTable(path, open);
        return table != nullptr;
    }

    // The table with its index, its own files through fs.
    std::unique_ptr<Table> OpenThrough(FileSystem& fs, const std::string& path)
    {
        return OpenTable(path, {.fileSystem = &fs, .productionIndex = OpenProductionIndex()});
    }

    void Fill(Table& table, int from, int to)
    {
        for (int i = from; i <= to; ++i) {
            table.Blank();
            RecordBuffer& r = table.Record();
            char numer[16];
            std::snprintf(numer, sizeof numer, "%08d", i);
            ASSERT_FALSE(r.SetText(5, numer));
            ASSERT_FALSE(r.SetText(0, i % 3 ? "Meier" : "M\xfcller"));
            ASSERT_FALSE(r.SetNumber(1, i * 1.5));
            ASSERT_FALSE(r.SetDate(2, Date{1960 + i % 40, 1 + i % 12, 1 + i % 28}));
            ASSERT_FALSE(r.SetLogical(3, i % 2 == 0));
            ASSERT_FALSE(r.SetMemo(4, "Notiz " + std::to_string(i % 17)));
            ASSERT_FALSE(table.Append());
        }
    }

    // A table of 300 records with the tags of BatchTags(), whose every tree's root reads as a
    // page with more entries than fit: the first change that reaches a tree fails there.
    void FilledWithDamagedTrees(const std::string& path)
    {
        {
            CreateOptions create;
            create.productionIndex = BuildProductionIndex(BatchTags());
            auto table = CreateTable(path, dbasetest::SampleFields(), create);
            ASSERT_TRUE(table);
            Fill(*table, 1, 300);
        }
        QFile mdx(QString::fromStdString(CompanionPath(path, "MDX")));
        ASSERT_TRUE(mdx.open(QIODevice::ReadWrite));
        const QByteArray head = mdx.read(kTagTableStart + 48 * kSlotLength);
        const auto u32 = [](const char* p) {
            return std::uint32_t(std::uint8_t(p[0])) | std::uint32_t(std::uint8_t(p[1])) << 8 |
                   std::uint32_t(std::uint8_t(p[2])) << 16 |
                   std::uint32_t(std::uint8_t(p[3])) << 24;
        };
        const int tags = std::uint8_t(head[kHeaderTagCount]);
        ASSERT_EQ(tags, int(BatchTags().size()));
        for (int t = 0; t < tags; ++t) {
            const std::uint32_t header = u32(head.constData() + kTagTableStart + t * kSlotLength);
            ASSERT_TRUE(mdx.seek(qint64(header) * 512 + kTagRoot));
            const std::uint32_t root = u32(mdx.read(4).constData());
            ASSERT_TRUE(mdx.seek(qint64(root) * 512));
            mdx.write(QByteArray(4, char(0xFF)));
        }
    }

    // A table of last records whose index the batch that appended all but the first ten left
    // marked on a full disk, which stays full; its own files through fs.
    std::unique_ptr<Table> MarkedOnAFullDisk(const char* name, int last, FileSystem& fs)
    {
        auto table = OpenThrough(fs, Filled(name, 10));
        EXPECT_TRUE(table);
        if (!table)
            return nullptr;
        EXPECT_FALSE(table->BeginBatch());
        Fill(*table, 11, last);
        IndexFile::SetDiskFull(true);
        Error unwritten;
        EXPECT_FALSE(table->EndBatch(&unwritten));
        EXPECT_EQ(unwritten.kind, ErrorKind::DiskFull);
        return table;
    }
};

// A read of the index: a walk through its first tag.
Error WalkFirstTag(Table& table)
{
    return ProductionIndexOf(table)->Walk(0, false,
                                          [](std::string_view, std::uint32_t) { return true; });
}

TEST_F(TableIndex, TagsFollowTheTableThroughAppendChangeDeleteAndPack)
{
    const std::string path = PathOf("adressen.tvn");
    CreateOptions create;
    create.productionIndex = BuildProductionIndex(Tags());
    auto table = CreateTable(path, dbasetest::SampleFields(), create);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->ProductionIndexFlag());
    Fill(*table, 1, 300);
    ExpectTagsAgree(*table);

    // A number that NR_TAG holds already is refused and nothing is stored.
    table->Blank();
    ASSERT_FALSE(table->Record().SetText(5, "00000007"));
    EXPECT_EQ(table->Append().kind, ErrorKind::DuplicateKey);
    EXPECT_EQ(table->RecCount(), 300u);

    ASSERT_FALSE(table->Go(10));
    ASSERT_FALSE(table->Record().SetText(0, "Anders"));
    ASSERT_FALSE(table->Change());
    ASSERT_FALSE(table->Go(11));
    ASSERT_FALSE(table->Delete());
    ExpectTagsAgree(*table);
    ASSERT_FALSE(table->Pack());
    ExpectTagsAgree(*table);

    ASSERT_TRUE(Reopened(table, path));
    ExpectTagsAgree(*table);

    // A batch of appends, enough to be merged with the trees in one pass.
    ASSERT_FALSE(table->BeginBatch());
    Fill(*table, 301, 7000);
    ASSERT_FALSE(table->EndBatch());
    ExpectTagsAgree(*table);
}

// Batches large enough to be merged with the trees in one pass, into tags that take them all
// (no unique tag): a batch larger than what the tags hold, whose tags are merged side by side,
// and a smaller one after it, merged one tag after another; the file read again agrees too.
TEST_F(TableIndex, BatchesMergedIntoSeveralTagsKeepEveryEntry)
{
    const std::string path = PathOf("stapel.tvn");
    CreateOptions create;
    create.productionIndex = BuildProductionIndex(BatchTags());
    auto table = CreateTable(path, dbasetest::SampleFields(), create);
    ASSERT_TRUE(table);
    Fill(*table, 1, 300);
    for (const auto& [from, to] : {std::pair{301, 12000}, std::pair{12001, 18000}}) {
        ASSERT_FALSE(table->BeginBatch());
        Fill(*table, from, to);
        ASSERT_FALSE(table->EndBatch());
        ExpectTagsAgree(*table);
    }
    ASSERT_TRUE(Reopened(table, path));
    ExpectTagsAgree(*table);
}

// The system refuses threads, every one or all but the first few: a large batch merged into
// several tags, its sync, and the build of every tag from many records, whose runs, sorts and
// writers would each have threads of their own, do their work on the calling thread instead,
// and the tags agree with the table.
TEST_F(TableIndex, WorkThatGetsNoThreadIsDoneOnTheCallingThread)
{
    if (!test::RefusedThreads::Available())
        GTEST_SKIP() << "the sanitizer starts threads its own way";
    for (const int allowed : {0, 1, 3}) {
        const std::string path = PathOf(("faeden" + std::to_string(allowed) + ".tvn").c_str());
        CreateOptions create;
        create.productionIndex = BuildProductionIndex(BatchTags());
        auto table = CreateTable(path, dbasetest::SampleFields(), create);
        ASSERT_TRUE(table);
        Fill(*table, 1, 300);
        {
            const test::RefusedThreads refused(allowed);
            ASSERT_FALSE(table->BeginBatch());
            Fill(*table, 301, 24000);
            ASSERT_FALSE(table->EndBatch());
            table->SetIndex(nullptr);
            auto index = BuildProductionIndex(Tags())(*table);
            ASSERT_TRUE(index) << index.GetError().detail;
            table->SetIndex(std::move(*index));
            EXPECT_GT(test::RefusedThreads::Refused(), 0);
        }
        ExpectTagsAgree(*table);
    }
}

// No memory for merging a large batch into its tags (on the threads that merge them side by
// side, or on one): the records are stored all the same and the caller is told that the index
// was not written, the change cycle ends, and the tags built anew at the next lock hold every
// record, also once the file is opened again.
TEST_F(TableIndex, ABatchThatFindsNoMemoryToMergeIsStoredAndItsIndexBuiltAnew)
{
    if (!test::FailingAllocation::Available())
        GTEST_SKIP() << "the sanitizer's allocator cannot be made to fail";
    const std::string path = PathOf("ohnespeicher.tvn");
    CreateOptions create;
    create.productionIndex =
        BuildProductionIndex({{"NAME_", "UPPER(SUBSTR(NAME,0,30))", ".NOT.DELETED()"},
                              {"NOTIZ_AB", "UPPER(LEFT(NOTIZ,10))", "", false, true},
                              {"BETRAG_", "BETRAG"}});
    auto table = CreateTable(path, dbasetest::SampleFields(), create);
    ASSERT_TRUE(table);
    Fill(*table, 1, 300);
    ASSERT_FALSE(table->BeginBatch());
    constexpr int kBatch = 11700;
    Fill(*table, 301, 300 + kBatch);
    Error indexUnwritten;
    {
        // Each tag's batch is sorted in entries of this size before it is merged.
        const test::FailingAllocation noMemory(std::size_t(kBatch) * sizeof(SortEntry));
        ASSERT_FALSE(table->EndBatch(&indexUnwritten));
        EXPECT_GT(test::FailingAllocation::Failed(), 0);
    }
    EXPECT_EQ(indexUnwritten.kind, ErrorKind::Io);
    EXPECT_EQ(table->RecCount(), 300u + kBatch);
    ExpectTagsAgree(*table);
    ASSERT_TRUE(Reopened(table, path));
    EXPECT_EQ(table->RecCount(), 300u + kBatch);
    ExpectTagsAgree(*table);
}

// Large enough that the build reads the records in runs on several threads and merges them:
// unique, descending and numeric tags, many equal keys and records left out by their filters.
TEST_F(TableIndex, ALargeTableBuildsTheTagsItsRecordsGive)
{
    CreateOptions create;
    create.productionIndex = BuildProductionIndex(Tags());
    auto table = CreateTable(PathOf("gross.dbf"), dbasetest::SampleFields(), create);
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->BeginBatch());
    Fill(*table, 1, 30000);
    ASSERT_FALSE(table->EndBatch());
    for (const std::uint32_t recNo : {1u, 2u, 15000u, 30000u}) {
        ASSERT_FALSE(table->Go(recNo));
        ASSERT_FALSE(table->Delete());
    }
    ExpectTagsAgree(*table);
    std::vector<TagDefinition> tags = Tags();
    tags.push_back({"NAME_U", "UPPER(NAME)", "", true});
    tags.push_back({"BETRAG_", "BETRAG", ".NOT.DELETED()", false, true});
    tags.push_back({"GEB_AB", "UPPER(NAME)+DTOS(GEBOREN)", "", false, true});
    table->SetIndex(nullptr);
    auto index = BuildProductionIndex(tags)(*table);
    ASSERT_TRUE(index) << index.GetError().detail;
    table->SetIndex(std::move(*index));
    ExpectTagsAgree(*table);
}

// The keys that a build collects and sorts go back to the system once it is done: the process
// keeps little of what it took at the build's peak.
TEST_F(TableIndex, ABuildGivesItsMemoryBack)
{
    const auto kilobytes = [](const char* field) {
        QFile status(QStringLiteral("/proc/self/status"));
        EXPECT_TRUE(status.open(QIODevice::ReadOnly));
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(int(std::strlen(field))).trimmed().split(' ').front().toLongLong();
        }
        ADD_FAILURE() << field;
        return 0LL;
    };
    auto table = CreateTable(PathOf("speicher.dbf"));
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->BeginBatch());
    Fill(*table, 1, 100000);
    ASSERT_FALSE(table->EndBatch());
    QFile peak(QStringLiteral("/proc/self/clear_refs"));
    ASSERT_TRUE(peak.open(QIODevice::WriteOnly));
    ASSERT_EQ(peak.write("5"), 1); // the peak starts again from here
    peak.close();
    const long long before = kilobytes("RssAnon:");
    const long long file = kilobytes("RssFile:");
    auto index = BuildProductionIndex(Tags())(*table);
    ASSERT_TRUE(index) << index.GetError().detail;
    // The pages of the table read through its mapping are the file's, not the build's.
    const long long taken = kilobytes("VmHWM:") - before - file;
    const long long kept = kilobytes("RssAnon:") - before;
    EXPECT_GT(taken, 20000); // the build's keys and their sort
    EXPECT_LT(kept, taken / 5) << taken;
}

TEST_F(TableIndex, ATableWhoseIndexIsMissingOrDamagedOpens)
{
    for (const bool missing : {true, false}) {
        const std::string path = PathOf(missing ? "ohne.tvn" : "kaputt.tvn");
        const QString mdx = QString::fromStdString(CompanionPath(path, "MDX"));
        CreateOptions create;
        create.productionIndex = BuildProductionIndex(Tags());
        auto table = CreateTable(path, dbasetest::SampleFields(), create);
        ASSERT_TRUE(table);
        table.reset();
        if (missing) {
            ASSERT_TRUE(QFile::remove(mdx));
        } else {
            QFile file(mdx);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.write("garbage");
        }
        OpenOptions open;
        open.productionIndex = OpenProductionIndex();
        table = OpenTable(path, open);
        ASSERT_TRUE(table);
        EXPECT_TRUE(table->ProductionIndexFlag());
        EXPECT_FALSE(ProductionIndexOf(*table));
    }
}

// Four processes append and change records of one table at once, each through its own copy of
// the index; afterwards every tag agrees with the table.
// Compressing the memo file leaves every record where it was with the values it had: the tags
// stay as they are, and the next opening finds them current. A text lost with the end of a memo
// file cut short changes its record's keys, and the tags are built anew.
TEST_F(TableIndex, CompressingTheMemoFileBuildsTheTagsOnlyWhenATextIsLost)
{
    const auto inode = [](const std::string& file) {
        struct stat st
        {};
        ::stat(file.c_str(), &st);
        return st.st_ino;
    };
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut);
        const std::string path = Filled(cut ? "gekuerzt.tvn" : "ganz.tvn", 300);
        const std::string mdx = CompanionPath(path, "MDX");
        if (cut) {
            const QString memo = QString::fromStdString(CompanionPath(path, "DBT"));
            ASSERT_TRUE(QFile::resize(memo, QFileInfo(memo).size() / 2));
        }
        {
            auto table =
                OpenTable(path, {.exclusive = true, .productionIndex = OpenProductionIndex()});
            ASSERT_TRUE(table);
            const auto built = inode(mdx);
            ASSERT_FALSE(table->CompressMemo());
            EXPECT_EQ(inode(mdx) != built, cut);
            ExpectTagsAgree(*table);
        }
        const auto compressed = inode(mdx);
        auto table = OpenTable(path, {.productionIndex = OpenProductionIndex()});
        ASSERT_TRUE(table);
        EXPECT_EQ(inode(mdx), compressed);
        ExpectTagsAgree(*table);
    }
}

TEST_F(TableIndex, FourProcessesKeepOneIndexInStep)
{
    const std::string path = PathOf("geteilt.tvn");
    {
        CreateOptions create;
        create.productionIndex = BuildProductionIndex(Tags());
        auto table = CreateTable(path, dbasetest::SampleFields(), create);
        ASSERT_TRUE(table);
        Fill(*table, 1, 50);
    }
    std::vector<pid_t> children;
    for (int worker = 0; worker < 4; ++worker) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child != 0) {
            children.push_back(child);
            continue;
        }
        OpenOptions open;
        open.productionIndex = OpenProductionIndex();
        open.lockWait = std::chrono::milliseconds(3000);
        auto opened = Table::Open(path, open);
        if (!opened || !ProductionIndexOf(**opened))
            ::_exit(2);
        Table& table = **opened;
        int failures = 0;
        for (int i = 0; i < 40; ++i) {
            if (i % 2 == 0) {
                table.Blank();
                char numer[16];
                std::snprintf(numer, sizeof numer, "%08d", 1000 * (worker + 1) + i);
                table.Record().SetText(5, numer);
                table.Record().SetText(0, "Neu" + std::to_string(worker));
                table.Record().SetMemo(4, "von " + std::to_string(worker));
                failures += table.Append() ? 1 : 0;
            } else {
                const std::uint32_t recNo = 1 + static_cast<std::uint32_t>((worker * 13 + i) % 50);
                if (table.LockRecord(recNo)) {
                    ++failures;
                    continue;
                }
                if (!table.Go(recNo)) {
                    table.Record().SetText(0, "Geaendert" + std::to_string(worker * 100 + i));
                    table.Record().SetDeleted(i % 3 == 0);
                    failures += table.Change() ? 1 : 0;
                }
                table.UnlockRecord(recNo);
            }
        }
        ::_exit(failures == 0 ? 0 : 3);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "worker ended with " << WEXITSTATUS(status);
    }
    OpenOptions open;
    open.productionIndex = OpenProductionIndex();
    auto table = OpenTable(path, open);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->RecCount(), 50u + 4 * 20);
    ExpectTagsAgree(*table);
}

// A table whose index Free Pascal's TDbf wrote: our engine reads its tags and keeps them up.
TEST_F(TableIndex, ReadsAndKeepsUpTheIndexOfAnotherWriter)
{
    const QString source = QStringLiteral(TOLVARIN_TEST_DATA "/tdbf/kunden.");
    for (const char* extension : {"dbf", "dbt", "mdx"})
        ASSERT_TRUE(
            QFile::copy(source + extension, QString::fromStdString(PathOf("kunden.")) + extension));
    OpenOptions open;
    open.productionIndex = OpenProductionIndex();
    auto table = OpenTable(PathOf("kunden.dbf"), open);
    ASSERT_TRUE(table);
    ProductionIndex* index = ProductionIndexOf(*table);
    ASSERT_TRUE(index);
    ASSERT_EQ(index->TagCount(), 2);
    EXPECT_EQ(index->Definition(0).name, "NAME_TAG");
    EXPECT_EQ(index->Definition(1).expression, "UPPER(ORT)");
    EXPECT_TRUE(index->Definition(1).descending);
    ExpectTagsAgree(*table);
    table->Blank();
    ASSERT_FALSE(table->Record().SetText(*table->FieldIndex("NAME"), "Adler"));
    ASSERT_FALSE(table->Record().SetText(*table->FieldIndex("ORT"), "Celle"));
    ASSERT_FALSE(table->Append());
    ExpectTagsAgree(*table);
}

TEST_F(TableIndex, TagsLeaveOutWhatTheTableCouldNotWrite)
{
    const std::string path = Filled("voll.tvn", 20);
    // The disk fills at the first write: the memo of the appended record, then the change.
    for (const bool append : {true, false}) {
        dbasetest::FaultyFileSystem disk(1, dbasetest::FaultyFileSystem::Fault::DiskFull);
        OpenOptions open;
        open.fileSystem = &disk;
        open.productionIndex = OpenProductionIndex();
        auto table = OpenTable(path, open);
        ASSERT_TRUE(table);
        if (append) {
            table->Blank();
            ASSERT_FALSE(table->Record().SetText(5, "00000099"));
            ASSERT_FALSE(table->Record().SetText(0, "Neu"));
            ASSERT_FALSE(table->Record().SetMemo(4, "Notiz"));
            EXPECT_EQ(table->Append().kind, ErrorKind::DiskFull);
        } else {
            ASSERT_FALSE(table->Go(3));
            ASSERT_FALSE(table->Record().SetText(0, "Anders"));
            EXPECT_EQ(table->Change().kind, ErrorKind::DiskFull);
        }
        EXPECT_EQ(table->RecCount(), 20u);
        ExpectTagsAgree(*table);
    }
}

// The disk stays full for the table, its memo file and the index (a rebuild aside finds no room
// either). Each failed try leaves tags, count and memo file as they were; once room is back the
// same buffer saves without reopening, and the texts take only their own blocks.
TEST_F(TableIndex, AfterAFullDiskTheNextSaveSucceedsAndNothingIsLeftBehind)
{
    const std::string path = Filled("voll.tvn", 20);
    const std::string memoPath = CompanionPath(path, "DBT");
    const auto memoSize = [&] { return QFileInfo(QString::fromStdString(memoPath)).size(); };
    const qint64 before = memoSize();
    const std::string note(32 * 1024, 'n');

    dbasetest::FaultyFileSystem disk(-1, dbasetest::FaultyFileSystem::Fault::DiskFull);
    auto table = OpenThrough(disk, path);
    ASSERT_TRUE(table);
    const auto fill = [&](bool full) {
        disk.SetFull(full);
        IndexFile::SetDiskFull(full);
    };
    fill(true);
    for (int attempt = 0; attempt < 3; ++attempt) {
        table->Blank();
        ASSERT_FALSE(table->Record().SetText(5, "00000021"));
        ASSERT_FALSE(table->Record().SetText(0, "Neu"));
        ASSERT_FALSE(table->Record().SetMemo(4, note));
        EXPECT_EQ(table->Append().kind, ErrorKind::DiskFull);
        ASSERT_FALSE(table->Go(3));
        ASSERT_FALSE(table->Record().SetText(0, "Anders"));
        ASSERT_FALSE(table->Record().SetMemo(4, note));
        EXPECT_EQ(table->Change().kind, ErrorKind::DiskFull);
        EXPECT_EQ(table->RecCount(), 20u);
        EXPECT_EQ(memoSize(), before) << "try " << attempt;
        ExpectTagsAgree(*table);
        // No entry of a record that never came: the unique number is free.
        ProductionIndex* index = ProductionIndexOf(*table);
        SeekResult result{};
        std::optional<IndexEntry> entry;
        ASSERT_FALSE(index->Seek(*index->FindTag("NR_TAG"), "00000021", result, entry));
        EXPECT_NE(result, SeekResult::Found);
    }
    fill(false);
    table->Blank();
    ASSERT_FALSE(table->Record().SetText(5, "00000021"));
    ASSERT_FALSE(table->Record().SetText(0, "Neu"));
    ASSERT_FALSE(table->Record().SetMemo(4, note));
    EXPECT_FALSE(table->Append());
    ASSERT_FALSE(table->Go(3));
    ASSERT_FALSE(table->Record().SetText(0, "Anders"));
    EXPECT_FALSE(table->Change());
    EXPECT_EQ(table->RecCount(), 21u);
    ExpectTagsAgree(*table);
    // One 32 KB text, in blocks of 512 bytes with its 8-byte head.
    EXPECT_EQ(memoSize(), before + (32 * 1024 + 8 + 511) / 512 * 512);
    table.reset();
    auto reopened = OpenTable(path, {.productionIndex = OpenProductionIndex()});
    ASSERT_TRUE(reopened);
    ASSERT_FALSE(reopened->Go(21));
    EXPECT_EQ(*reopened->Record().ReadMemo(4), note);
    ASSERT_FALSE(reopened->Go(3));
    EXPECT_EQ(reopened->Record().Text(0), "Anders");
    ExpectTagsAgree(*reopened);
}

// A batch cut short by a full disk, at a flush within it or at its end: the records held back
// are gone from table and tags alike, and the next appends take their numbers. The index's change
// cycle ends with the failure, so that another user opens and reads the file at once instead of
// waiting for this user's next change.
TEST_F(TableIndex, ABatchCutShortLeavesNoEntriesOfTheRecordsItLost)
{
    for (const bool atTheEnd : {false, true}) {
        SCOPED_TRACE(atTheEnd ? "at the end" : "at a flush");
        const std::string path = Filled(atTheEnd ? "ende.tvn" : "stapel.tvn", 5);
        dbasetest::FaultyFileSystem disk(-1, dbasetest::FaultyFileSystem::Fault::DiskFull);
        auto table =
            OpenTable(path, {.fileSystem = &disk, .productionIndex = OpenProductionIndex()});
        ASSERT_TRUE(table);
        ASSERT_FALSE(table->BeginBatch());
        Fill(*table, 6, 10);
        disk.SetFull(true);
        EXPECT_EQ((atTheEnd ? table->EndBatch() : table->Flush()).kind, ErrorKind::DiskFull);
        disk.SetFull(false);
        EXPECT_FALSE(table->EndBatch());
        EXPECT_EQ(table->RecCount(), 5u);
        auto other = OpenTable(path, {.productionIndex = OpenProductionIndex()});
        ASSERT_TRUE(other);
        EXPECT_FALSE(WalkFirstTag(*other));
        ExpectTagsAgree(*other);
        other.reset();
        ExpectTagsAgree(*table);
        Fill(*table, 6, 7);
        EXPECT_EQ(table->RecCount(), 7u);
        ExpectTagsAgree(*table);
    }
}

// Another program changes a record's bytes in the table file, and may or may not write to the
// index file as well (here: its update date, as a program keeping only the tags it knows does).
// The next open notices that the table was written since the index last saw it and builds the
// tags anew; a later write of our own leaves no such mark.
TEST_F(TableIndex, ATableWrittenByAnotherProgramGetsItsTagsRebuiltAtOpen)
{
    const std::string path = PathOf("fremd.tvn");
    CreateOptions create;
    create.productionIndex = BuildProductionIndex(Tags());
    std::uint64_t offset = 0;
    {
        auto table = CreateTable(path, dbasetest::SampleFields(), create);
        ASSERT_TRUE(table);
        Fill(*table, 1, 20);
        ASSERT_FALSE(table->Go(7));
        ASSERT_FALSE(table->Record().SetNumber(1, 99.5)); // a field no tag uses
        ASSERT_FALSE(table->Change());
        offset = std::uint64_t(table->RecordLength()) * 6;
    }
    // Our own writes leave tags that need nothing: the index file is not built again.
    const auto inode = [&] {
        struct stat st
        {};
        ::stat(CompanionPath(path, "MDX").c_str(), &st);
        return st.st_ino;
    };
    const auto built = inode();
    for (int open = 0; open < 2; ++open) {
        auto table = OpenTable(path, {.productionIndex = OpenProductionIndex()});
        ASSERT_TRUE(table);
        ExpectTagsAgree(*table);
    }
    EXPECT_EQ(inode(), built);
    for (const bool touchesIndex : {false, true}) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray head = file.read(32);
        const int headerLength = std::uint8_t(head[8]) | std::uint8_t(head[9]) << 8;
        ASSERT_TRUE(file.seek(headerLength + qint64(offset) + 1));
        file.write(touchesIndex ? "Zander" : "Anders");
        file.close();
        if (touchesIndex) {
            QFile index(QString::fromStdString(CompanionPath(path, "MDX")));
            ASSERT_TRUE(index.open(QIODevice::ReadWrite));
            ASSERT_TRUE(index.seek(44));
            index.write("\x7a\x0c\x1d", 3);
        }
        auto table = OpenTable(path, {.productionIndex = OpenProductionIndex()});
        ASSERT_TRUE(table);
        ASSERT_FALSE(table->Go(7));
        EXPECT_EQ(table->Record().Text(0).substr(0, 6), touchesIndex ? "Zander" : "Anders");
        ExpectTagsAgree(*table);
    }
}

// The index merges a long batch's keys while the records are synced, and says that it is
// complete only after them: when their sync fails (as when a single record's does), the change
// ends marked as unfinished, and the next user to lock the index, kept out of it no longer,
// rebuilds the tags from the table.
TEST_F(TableIndex, RecordsThatFailToReachTheDiskLeaveTheIndexMarked)
{
    for (const bool batch : {true, false}) {
        const std::string path = Filled(batch ? "stapel.tvn" : "einzeln.tvn", 10);
        dbasetest::FaultyFileSystem disk(-1, dbasetest::FaultyFileSystem::Fault::Stop);
        OpenOptions open;
        open.fileSystem = &disk;
        open.productionIndex = OpenProductionIndex();
        auto table = OpenTable(path, open);
        ASSERT_TRUE(table);
        const auto marked = [&] {
            QFile mdx(QString::fromStdString(CompanionPath(path, "MDX")));
            return mdx.open(QIODevice::ReadOnly) && mdx.readAll().at(kHeaderInChange) == 1;
        };
        if (batch) {
            ASSERT_FALSE(table->BeginBatch());
            Fill(*table, 11, 5010); // more than a tag takes one by one: the batch is merged
            disk.FailSyncsOf(".tvn");
            EXPECT_TRUE(table->EndBatch());
        } else {
            disk.FailSyncsOf(".tvn");
            table->Blank();
            ASSERT_FALSE(table->Record().SetText(5, "00005010"));
            EXPECT_TRUE(table->Append());
        }
        EXPECT_TRUE(marked()) << batch;
        {
            OpenOptions other;
            other.productionIndex = OpenProductionIndex();
            other.lockWait = std::chrono::milliseconds(0);
            auto second = OpenTable(path, other);
            ASSERT_TRUE(second);
            ProductionIndex* index = ProductionIndexOf(*second);
            ASSERT_TRUE(index);
            SeekResult result{};
            std::optional<IndexEntry> entry;
            EXPECT_FALSE(index->Seek(*index->FindTag("NR_TAG"), "00000005", result, entry))
                << batch;
        }
        disk.FailSyncsOf({});
        table.reset();

        open.fileSystem = nullptr;
        table = OpenTable(path, open);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->RecCount(), batch ? 5010u : 11u);
        ExpectTagsAgree(*table);
    }
}

// A second user appends a long batch, whose keys are merged at its end, and is killed at an
// index write (the mark of the change, the merged pages, the header that ends the change); the
// table opened afterwards holds the batch or a first part of it, and its tags agree with it:
// either the index was complete or its mark makes the opener rebuild it.
TEST_F(TableIndex, ABatchKilledAtAnyIndexWriteLeavesTagsThatAgreeWithTheTable)
{
    const std::string pristine = Filled("stapel.tvn", 10);
    // Each run works on a fresh copy of the table and its companions in a folder of its own.
    const QDir dir = QFileInfo(QString::fromStdString(pristine)).dir();
    ASSERT_TRUE(dir.mkpath(QStringLiteral("lauf")));
    const std::string path = dir.filePath(QStringLiteral("lauf/stapel.tvn")).toStdString();
    const auto copy = [&] {
        for (const QString& name : dir.entryList({QStringLiteral("stapel.*")}, QDir::Files)) {
            const QString to = dir.filePath(QStringLiteral("lauf/") + name);
            QFile::remove(to);
            ASSERT_TRUE(QFile::copy(dir.filePath(name), to)) << qPrintable(name);
        }
    };
    // Runs the batch in a child killed at index write n (never, for 0); returns its writes.
    const auto batchKilledAt = [&](int n) {
        copy();
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        const int readEnd = ends[0], writeEnd = ends[1];
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(readEnd);
            OpenOptions open;
            open.productionIndex = OpenProductionIndex();
            auto opened = Table::Open(path, open);
            if (!opened || !ProductionIndexOf(**opened))
                ::_exit(2);
            int writes = 0;
            dbase::test::DieAtIndexWrite(n, writes);
            if ((*opened)->BeginBatch())
                ::_exit(3);
            Fill(**opened, 11, 6010); // more than a tag takes one by one: the batch is merged
            if ((*opened)->EndBatch())
                ::_exit(3);
            if (::write(writeEnd, &writes, sizeof writes) != sizeof writes)
                ::_exit(4);
            ::_exit(1);
        }
        ::close(writeEnd);
        int status = 0;
        ::waitpid(child, &status, 0);
        int writes = 0;
        const bool told = ::read(readEnd, &writes, sizeof writes) == sizeof writes;
        ::close(readEnd);
        EXPECT_TRUE(WIFEXITED(status)) << "at write " << n;
        EXPECT_EQ(WEXITSTATUS(status), told ? 1 : 0) << "at write " << n;
        return writes;
    };
    const int total = batchKilledAt(0);
    ASSERT_GT(total, 4);
    for (int n : {1, 2, 3, total / 4, total / 2, total - 2, total - 1, total}) {
        batchKilledAt(n);
        OpenOptions open;
        open.productionIndex = OpenProductionIndex();
        auto table = OpenTable(path, open);
        ASSERT_TRUE(table) << "after write " << n;
        EXPECT_GE(table->RecCount(), 10u) << "after write " << n;
        ExpectTagsAgree(*table);
        if (HasFailure())
            FAIL() << "killed at index write " << n << " of " << total;
    }
}

// Rebuilds and reorganisations killed halfway leave their half-written successors beside the
// files; the next rebuild of the index, which holds it, removes the index's, and the next
// reorganisation, which holds the table alone, the table's and the memo's as well; nothing else
// that only looks alike goes.
TEST_F(TableIndex, WhatKilledRebuildsAndReorganisationsLeftIsRemovedByTheNext)
{
    for (const bool pack : {false, true}) {
        const std::string path = Filled(pack ? "gepackt.tvn" : "stapel.tvn", 20);
        const QString table = QString::fromStdString(path);
        const QString mdx = QString::fromStdString(CompanionPath(path, "MDX"));
        const QString dbt = QString::fromStdString(CompanionPath(path, "DBT"));
        QStringList abandoned{mdx + QStringLiteral(".neu~"), mdx + QStringLiteral(".neu1~"),
                              mdx + QStringLiteral(".neu12~")};
        QStringList others{mdx + QStringLiteral(".neu"), mdx + QStringLiteral(".neux~"),
                           table + QStringLiteral(".neu1x~")};
        (pack ? abandoned : others)
            << table + QStringLiteral(".neu~") << dbt + QStringLiteral(".neu2~");
        for (const QString& name : abandoned + others) {
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("halb");
        }
        if (pack) {
            auto alone =
                OpenTable(path, {.exclusive = true, .productionIndex = OpenProductionIndex()});
            ASSERT_TRUE(alone);
            ASSERT_FALSE(alone->Pack());
        } else {
            // The change cycle that started the rebuild was cut off as well.
            QFile file(mdx);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.seek(kHeaderInChange));
            ASSERT_TRUE(file.putChar(1));
        }
        auto opened = OpenTable(path, {.productionIndex = OpenProductionIndex()});
        ASSERT_TRUE(opened);
        ExpectTagsAgree(*opened);
        for (const QString& name : abandoned)
            EXPECT_FALSE(QFileInfo::exists(name)) << qPrintable(name);
        for (const QString& name : others)
            EXPECT_TRUE(QFileInfo::exists(name)) << qPrintable(name);
    }
}

// A write of a run of index pages that the system takes only in part (here: a file size limit
// in the middle of the run) goes on from where it was cut, and the write that the system then
// refuses fails the batch; the tags the next user opens agree with the table.
TEST_F(TableIndex, ARunOfPagesWrittenInPartFailsTheBatchAndNothingIsWrong)
{
    const std::string path = Filled("kurz.tvn", 1000);
    const std::string mdx = CompanionPath(path, "MDX");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        OpenOptions open;
        open.productionIndex = OpenProductionIndex();
        auto opened = Table::Open(path, open);
        if (!opened || !ProductionIndexOf(**opened))
            ::_exit(2);
        struct stat index
        {};
        if (::stat(mdx.c_str(), &index) != 0)
            ::_exit(2);
        // Room for the table's new records (their keys take more room than they do), and for a
        // little more index than there is.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = rlim_t(index.st_size) + 1536;
        const rlimit size{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
            ::_exit(2);
        if ((*opened)->BeginBatch())
            ::_exit(3);
        for (int i = 1001; i <= 2500; ++i) {
            (*opened)->Blank();
            char numer[16];
            std::snprintf(numer, sizeof numer, "%08d", i);
            (*opened)->Record().SetText(5, numer);
            (*opened)->Record().SetText(0, "Neumann-" + std::to_string(i));
            if ((*opened)->Append())
                ::_exit(4);
        }
        const Error error = (*opened)->EndBatch();
        struct stat grown
        {};
        // The limit cut the index, in the middle of a run of its pages.
        if (!error || error.path != mdx || ::stat(mdx.c_str(), &grown) != 0)
            ::_exit(5);
        ::_exit(grown.st_size > index.st_size && grown.st_size <= off_t(limit) ? 0 : 6);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    auto table = OpenTable(path, {.productionIndex = OpenProductionIndex()});
    ASSERT_TRUE(table);
    EXPECT_GE(table->RecCount(), 1000u);
    ExpectTagsAgree(*table);
}

// A batch whose records and count reach the disk while the index finds no room, whether its keys
// went in one by one or are merged at the end: the records are stored and the batch says so, the
// index's failure is told apart, and the file opened again holds every record under tags that
// agree with them.
TEST_F(TableIndex, ABatchWhoseIndexFindsNoRoomStoresItsRecords)
{
    for (const int last : {60, 5010}) {
        const std::string path = Filled(last > 60 ? "gross.tvn" : "klein.tvn", 10);
        auto table = OpenTable(path, {.productionIndex = OpenProductionIndex()});
        ASSERT_TRUE(table);
        ASSERT_FALSE(table->BeginBatch());
        Fill(*table, 11, last);
        IndexFile::SetDiskFull(true);
        Error index;
        const Error records = table->EndBatch(&index);
        EXPECT_FALSE(records) << records.detail;
        EXPECT_EQ(index.kind, ErrorKind::DiskFull) << last;
        EXPECT_EQ(table->RecCount(), std::uint32_t(last));
        table.reset();
        IndexFile::SetDiskFull(false);

        table = OpenTable(path, {.productionIndex = OpenProductionIndex()});
        ASSERT_TRUE(table);
        EXPECT_EQ(table->RecCount(), std::uint32_t(last));
        ExpectTagsAgree(*table);
    }
}

// Counts the bytes read from the table, which a rebuild reads whole.
class CountingReads final : public dbasetest::ForwardingFileSystem
{
public:
    std::uint64_t bytes = 0;

protected:
    std::unique_ptr<File> Wrap(const std::string& path, std::unique_ptr<File> file) override
    {
        if (!path.ends_with(".tvn"))
            return file;
        return std::make_unique<CountingFile>(bytes, std::move(file));
    }

private:
    class CountingFile final : public dbasetest::ForwardingFile
    {
    public:
        CountingFile(std::uint64_t& bytes, std::unique_ptr<File> real)
            : ForwardingFile(std::move(real))
            , m_bytes(bytes)
        {}
        Result<std::size_t> ReadAt(std::uint64_t offset, char* buffer, std::size_t length) override
        {
            auto read = ForwardingFile::ReadAt(offset, buffer, length);
            if (read)
                m_bytes += *read;
            return read;
        }

    private:
        std::uint64_t& m_bytes;
    };
};

// An index left marked on a full disk is not built anew at every read while the disk stays as
// full: each read says that there is no room, and the first read once there is rebuilds it.
TEST_F(TableIndex, AnIndexMarkedOnAFullDiskIsBuiltAgainOnlyOnceThereIsRoom)
{
    CountingReads counting;
    auto table = MarkedOnAFullDisk("markiert.tvn", 600, counting);
    ASSERT_TRUE(table);
    const auto read = [&] { return WalkFirstTag(*table); };
    const std::uint64_t whole = std::uint64_t(table->RecordLength()) * 600;
    std::uint64_t before = counting.bytes;
    EXPECT_EQ(read().kind, ErrorKind::DiskFull);
    EXPECT_GE(counting.bytes - before, whole) << "the first read tries a rebuild";
    before = counting.bytes;
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(read().kind, ErrorKind::DiskFull);
    EXPECT_LT(counting.bytes - before, whole) << "later reads try no rebuild";
    IndexFile::SetDiskFull(false);
    EXPECT_FALSE(read());
    EXPECT_GE(counting.bytes - before, whole);
    ExpectTagsAgree(*table);
}

// A rebuild that found no room is tried again as soon as the disk has room for the index it is
// to write, not only after much more room than the failed try left, and never while the room is
// short of that index.
TEST_F(TableIndex, AnIndexMarkedOnAFullDiskIsBuiltAgainOnceItFits)
{
    const std::string mdx = CompanionPath(PathOf("knapp.tvn"), "MDX");
    CountingReads counting;
    auto table = MarkedOnAFullDisk("knapp.tvn", 150, counting);
    ASSERT_TRUE(table);
    const auto read = [&] { return WalkFirstTag(*table); };
    const std::uint64_t whole = std::uint64_t(table->RecordLength()) * 150;
    constexpr std::uint64_t left = 1000;
    IndexFile::SetFreeBytes(left);
    std::uint64_t before = counting.bytes;
    EXPECT_EQ(read().kind, ErrorKind::DiskFull);
    EXPECT_GE(counting.bytes - before, whole) << "the first read tries a rebuild";
    // A little more room, still short of the index: no try.
    IndexFile::SetFreeBytes(left + 8192);
    before = counting.bytes;
    EXPECT_EQ(read().kind, ErrorKind::DiskFull);
    EXPECT_LT(counting.bytes - before, whole);
    // Room for the index, less than 64 KB more than the failed try had.
    IndexFile::SetDiskFull(false);
    IndexFile::SetFreeBytes(left + (48 << 10));
    const Error again = read();
    EXPECT_FALSE(again) << again.detail;
    IndexFile::SetFreeBytes(std::nullopt);
    const auto size = QFileInfo(QString::fromStdString(mdx)).size();
    EXPECT_GT(size, 8192 + qint64(left));
    EXPECT_LE(size, qint64(left + (48 << 10)));
    ExpectTagsAgree(*table);
}

// An index that waits for room to be built anew refuses no record that the disk takes: new
// records and changes are stored without it, each saying how much room the index needs, no
// rebuild is tried in vain meanwhile, and once there is room the index is built with them.
TEST_F(TableIndex, RecordsAreStoredWhileTheIndexWaitsForRoom)
{
    CountingReads counting;
    auto table = MarkedOnAFullDisk("wartet.tvn", 150, counting);
    ASSERT_TRUE(table);
    EXPECT_EQ(WalkFirstTag(*table).kind, ErrorKind::DiskFull) << "the rebuild finds no room";
    const std::uint64_t whole = std::uint64_t(table->RecordLength()) * 150;
    for (int round = 0; round < 2; ++round) {
        const std::uint64_t before = counting.bytes;
        table->Blank();
        char numer[16];
        std::snprintf(numer, sizeof numer, "%08d", 151 + round);
        ASSERT_FALSE(table->Record().SetText(5, numer));
        ASSERT_FALSE(table->Record().SetText(0, "Neu"));
        Error unwritten;
        ASSERT_FALSE(table->Append(&unwritten)) << round;
        EXPECT_EQ(unwritten.kind, ErrorKind::DiskFull);
        EXPECT_GT(unwritten.needed, std::uint64_t(8192));
        ASSERT_FALSE(table->Go(3));
        ASSERT_FALSE(table->Record().SetText(0, round ? "Anders" : "Erst"));
        unwritten = {};
        ASSERT_FALSE(table->Change(&unwritten)) << round;
        EXPECT_EQ(unwritten.kind, ErrorKind::DiskFull);
        EXPECT_LT(counting.bytes - before, whole) << "no rebuild is tried in vain";
    }
    EXPECT_EQ(table->RecCount(), 152u);
    IndexFile::SetDiskFull(false);
    EXPECT_FALSE(WalkFirstTag(*table));
    ExpectTagsAgree(*table);
    ASSERT_TRUE(Reopened(table, PathOf("wartet.tvn")));
    ASSERT_FALSE(table->Go(3));
    EXPECT_EQ(table->Record().Text(0), "Anders");
    ExpectTagsAgree(*table);
}

// A change that fails inside a change cycle (here: on a damaged tree) lets the other users in at
// once: a second user's save, which rebuilds the index, goes through while the first user's
// batch is still open. The batch goes on without the index and marks it before its records
// count, so that the copy the second user built is built anew with them.
TEST_F(TableIndex, AChangeFailingInsideAChangeCycleLetsTheOthersSave)
{
    for (const bool batch : {false, true}) {
        const std::string path = PathOf(batch ? "stapel.tvn" : "einzeln.tvn");
        ASSERT_NO_FATAL_FAILURE(FilledWithDamagedTrees(path));

        auto first = OpenTable(path, {.productionIndex = OpenProductionIndex()});
        auto second = OpenTable(path, {.productionIndex = OpenProductionIndex()});
        ASSERT_TRUE(first && second);
        if (batch) {
            ASSERT_FALSE(first->BeginBatch());
            Fill(*first, 301, 310); // their keys wait, the change cycle is open
        }
        ASSERT_FALSE(first->Go(3));
        ASSERT_FALSE(first->Record().SetText(0, "Anders"));
        const Error failed = first->Change();
        // Within a batch the change is stored all the same, the index is left for a rebuild.
        EXPECT_EQ(failed.kind, batch ? ErrorKind::None : ErrorKind::Damaged) << batch;

        ASSERT_FALSE(second->Go(5));
        ASSERT_FALSE(second->Record().SetText(0, "Zweiter"));
        EXPECT_FALSE(second->Change()) << "the second user waits for the first, batch " << batch;
        if (batch) {
            Fill(*first, 311, 320);
            Error unwritten;
            EXPECT_FALSE(first->EndBatch(&unwritten));
            EXPECT_EQ(unwritten.kind, ErrorKind::Damaged);
        } else {
            EXPECT_FALSE(first->Change());
        }
        EXPECT_EQ(second->RecCount(), batch ? 320u : 300u);
        ExpectTagsAgree(*second);
        ExpectTagsAgree(*first);
        first.reset();
        second.reset();
        auto third = OpenTable(path, {.productionIndex = OpenProductionIndex()});
        ASSERT_TRUE(third);
        ASSERT_FALSE(third->Go(3));
        EXPECT_EQ(third->Record().Text(0), "Anders");
        ExpectTagsAgree(*third);
    }
}

// Runs a step of another user once, just before the table's header (its record count) is
// written.
class BeforeTheCount final : public dbasetest::ForwardingFileSystem
{
public:
    std::function<void()> step;

protected:
    std::unique_ptr<File> Wrap(const std::string& path, std::unique_ptr<File> file) override
    {
        if (!path.ends_with(".tvn"))
            return file;
        return std::make_unique<Watched>(*this, std::move(file));
    }

private:
    class Watched final : public dbasetest::ForwardingFile
    {
    public:
        Watched(BeforeTheCount& fs, std::unique_ptr<File> real)
            : ForwardingFile(std::move(real))
            , m_fs(fs)
        {}
        Error WriteAt(std::uint64_t offset, std::string_view bytes) override
        {
            if (offset == 1 && m_fs.step)
                std::exchange(m_fs.step, nullptr)();
            return ForwardingFile::WriteAt(offset, bytes);
        }

    private:
        BeforeTheCount& m_fs;
    };
};

// A batch that went on without the index keeps the index marked, and the other users out of
// it, until its records count: a second user who reads the index between the mark and the
// count would otherwise build it from the table without the batch's records and take the mark
// away, and the index would lack them for good once that user saves.
TEST_F(TableIndex, ABatchWithoutTheIndexKeepsTheOthersOutUntilItsRecordsCount)
{
    const std::string path = PathOf("zaehlt.tvn");
    ASSERT_NO_FATAL_FAILURE(FilledWithDamagedTrees(path));
    BeforeTheCount watched;
    auto first = OpenThrough(watched, path);
    auto second = OpenTable(path, {.productionIndex = OpenProductionIndex()});
    ASSERT_TRUE(first && second);
    ASSERT_FALSE(first->BeginBatch());
    Fill(*first, 301, 310);
    ASSERT_FALSE(first->Go(3));
    ASSERT_FALSE(first->Record().SetText(0, "Anders"));
    ASSERT_FALSE(first->Change()); // the index fails and is let go; the batch goes on
    Fill(*first, 311, 320);
    bool stepped = false;
    watched.step = [&] {
        stepped = true;
        WalkFirstTag(*second); // refused while the first user holds the index, or a rebuild
    };
    Error unwritten;
    ASSERT_FALSE(first->EndBatch(&unwritten));
    EXPECT_EQ(unwritten.kind, ErrorKind::Damaged);
    ASSERT_TRUE(stepped);
    ASSERT_EQ(second->RecCount(), 320u);
    ExpectTagsAgree(*second);
    // The second user's save stamps the index with the table as it is now.
    ASSERT_FALSE(second->Go(5));
    ASSERT_FALSE(second->Record().SetText(0, "Zweiter"));
    ASSERT_FALSE(second->Change());
    first.reset();
    second.reset();
    auto third = OpenTable(path, {.productionIndex = OpenProductionIndex()});
    ASSERT_TRUE(third);
    ExpectTagsAgree(*third);
}

// A batch that went on without the index and then lost its last records on a full disk leaves
// the index marked: a copy built meanwhile from the records the batch had written (by this
// user's own read of the index) is not left with entries of records that the table never
// counted, which the next appends would take. The records that reached the disk before it
// filled count.
TEST_F(TableIndex, ABatchWithoutTheIndexCutShortByAFullDiskLeavesTheIndexToBeBuilt)
{
    const std::string path = PathOf("verloren.tvn");
    ASSERT_NO_FATAL_FAILURE(FilledWithDamagedTrees(path));
    dbasetest::FaultyFileSystem faulty(0, dbasetest::FaultyFileSystem::Fault::DiskFull);
    auto table = OpenThrough(faulty, path);
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->BeginBatch());
    Fill(*table, 301, 310);
    ASSERT_FALSE(table->Go(3));
    ASSERT_FALSE(table->Record().SetText(0, "Anders"));
    ASSERT_FALSE(table->Change());
    Fill(*table, 311, 320);
    // A duplicate check, say: the index is built anew with the records written so far.
    ASSERT_FALSE(WalkFirstTag(*table));
    Fill(*table, 321, 330);
    faulty.SetFull(true);
    EXPECT_TRUE(table->EndBatch());
    faulty.SetFull(false);
    const std::uint32_t kept = table->RecCount();
    ASSERT_GE(kept, 320u);
    ASSERT_LT(kept, 330u);
    ExpectTagsAgree(*table);
    Fill(*table, int(kept) + 1, int(kept) + 5);
    ExpectTagsAgree(*table);
    table.reset();
    auto reopened = OpenTable(path, {.productionIndex = OpenProductionIndex()});
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->RecCount(), kept + 5);
    ExpectTagsAgree(*reopened);
}

// Groups of deletions, restorations and changes among many equal keys, some records changed
// twice in a group, the index read between them, a write that fails on the way (its change taken
// back) and appends in the same group: after each group, and after a reopen, every tag agrees
// with the table.
TEST_F(TableIndex, GroupsOfChangesAmongEqualKeysLeaveTagsThatAgreeWithTheTable)
{
    for (const long faultAt : {-1L, 40L, 333L}) {
        SCOPED_TRACE(faultAt);
        const std::string name = "gruppen" + std::to_string(faultAt + 1) + ".tvn";
        const std::string path = Filled(name.c_str(), 1500);
        dbasetest::FaultyFileSystem disk(faultAt, dbasetest::FaultyFileSystem::Fault::DiskFull);
        auto table = OpenThrough(disk, path);
        ASSERT_TRUE(table);
        std::mt19937 random(unsigned(faultAt + 2));
        const char* names[] = {"Meier", "M\xfcller", "Anders", "Bauer"};
        int next = 1501;
        for (int group = 0; group < 6; ++group) {
            ASSERT_FALSE(table->BeginBatch());
            for (int op = 0; op < 400; ++op) {
                const std::uint32_t recNo = 1 + random() % 1500;
                ASSERT_FALSE(table->Go(recNo));
                switch (random() % 6) {
                case 0:
                case 1:
                    table->Delete();
                    break;
                case 2:
                    table->Recall();
                    break;
                case 3:
                    // Changed twice in the group: the second change takes back the first's key.
                    if (table->Record().SetText(0, names[random() % 4]) || table->Change())
                        break;
                    if (random() % 2 == 0) {
                        EXPECT_FALSE(WalkFirstTag(*table));
                    }
                    ASSERT_FALSE(table->Go(recNo));
                    if (!table->Record().SetText(0, names[random() % 4]))
                        table->Change();
                    break;
                case 4:
                    if (!table->Record().SetText(0, names[random() % 4]))
                        table->Change();
                    break;
                default:
                    if (random() % 8 == 0) {
                        // An append that the full disk refuses leaves nothing behind.
                        table->Blank();
                        const std::string number = std::to_string(10000000 + next);
                        if (!table->Record().SetText(5, number) &&
                            !table->Record().SetText(0, names[random() % 4]))
                            table->Append();
                    }
                    ++next;
                    if (random() % 4 == 0) {
                        EXPECT_FALSE(WalkFirstTag(*table));
                    }
                }
            }
            table->EndBatch();
            ExpectTagsAgree(*table);
        }
        EXPECT_GT(disk.Writes(), faultAt);
        ASSERT_TRUE(Reopened(table, path));
        ExpectTagsAgree(*table);
    }
}

TEST_F(TableIndex, DeletingMostRecordsGroupByGroupLeavesTagsThatAgreeWithTheTable)
{
    // Trees three levels deep, most keys equal, and the removals of each group far apart in them,
    // as when a user deletes most of a large file (a quarter kept) or all of it (the lowest
    // record left of each key is then the one to go).
    for (const unsigned keepOneIn : {4u, 0u}) {
        SCOPED_TRACE(keepOneIn);
        const std::string name = "viele" + std::to_string(keepOneIn) + ".tvn";
        const std::string path = Filled(name.c_str(), 20000, true);
        std::unique_ptr<Table> table;
        ASSERT_TRUE(Reopened(table, path));
        std::mt19937 random(5);
        int inGroup = 0;
        for (std::uint32_t recNo = 1; recNo <= 20000; ++recNo) {
            if (keepOneIn > 0 && random() % keepOneIn == 0)
                continue;
            if (!table->InBatch()) {
                ASSERT_FALSE(table->BeginBatch());
            }
            ASSERT_FALSE(table->Go(recNo));
            ASSERT_FALSE(table->Delete());
            if (++inGroup == 2000) {
                inGroup = 0;
                ASSERT_FALSE(table->EndBatch());
                if (recNo < 3000 || recNo > 17000) {
                    ExpectTagsAgree(*table);
                }
            }
        }
        ASSERT_FALSE(table->EndBatch());
        ExpectTagsAgree(*table);
        ASSERT_TRUE(Reopened(table, path));
        ExpectTagsAgree(*table);
    }
}
