// A workload runs against a file system that fails or stops at its n-th write, for every n; the
// table opened afterwards must hold every acknowledged record and memo, and an operation that was
// cut short must have happened wholly or not at all.
#include "FaultyFileSystem.h"
#include "TableFixture.h"

#include <QFileInfo>

#include <functional>

using namespace dbase;
using dbasetest::FaultyFileSystem;
using dbasetest::TableTest;

namespace {

struct Rec
{
    std::string name;
    std::string memo;
    bool deleted = false;
    bool operator==(const Rec&) const = default;
};
using State = std::vector<Rec>;

struct Step
{
    std::function<Error(Table&)> run;
    std::function<void(State&)> apply;
    bool prefixes = false; // a batch cut short may leave any first part of its records
};

// Whether the records found are what the step left wholly, not at all, or, for a batch, in part.
bool Acceptable(const State& found, const State& before, const State& after, const Step& step)
{
    if (found == before || found == after)
        return true;
    const bool prefixes = step.prefixes;
    if (!prefixes || found.size() < before.size() || found.size() > after.size())
        return false;
    return std::equal(found.begin(), found.end(), after.begin());
}

std::string Name(int i)
{
    std::string name = "R";
    name += std::to_string(i);
    return name;
}

std::string MemoFor(int i)
{
    return i % 3 == 0 ? std::string()
                      : std::string(std::size_t(100 + 300 * (i % 4)), char('a' + i % 26));
}

Error Put(Table& table, int i)
{
    if (Error error = table.Record().SetText(0, Name(i)))
        return error;
    return table.Record().SetMemo(4, MemoFor(i));
}

std::vector<Step> Workload(bool exclusive)
{
    std::vector<Step> steps;
    for (int i = 1; i <= 9; ++i) {
        steps.push_back({[i](Table& t) {
                             t.Blank();
                             if (Error error = Put(t, i))
                                 return error;
                             return t.Append();
                         },
                         [i](State& s) {
                             s.push_back({Name(i), MemoFor(i)});
                         }});
        if (i % 3 == 0) {
            const int target = i / 3, value = 100 + i;
            steps.push_back({[=](Table& t) {
                                 if (Error error = t.Go(std::uint32_t(target)))
                                     return error;
                                 if (Error error = Put(t, value))
                                     return error;
                                 return t.Change();
                             },
                             [=](State& s) {
                                 s[target - 1].name = Name(value);
                                 s[target - 1].memo = MemoFor(value);
                             }});
        }
        if (i % 4 == 0) {
            steps.push_back({[i](Table& t) {
                                 if (Error error = t.Go(std::uint32_t(i - 1)))
                                     return error;
                                 return t.Delete();
                             },
                             [i](State& s) { s[i - 2].deleted = true; }});
        }
    }
    steps.push_back({[](Table& t) {
                         if (Error error = t.BeginBatch())
                             return error;
                         Error error;
                         for (int i = 20; i < 26 && !error; ++i) {
                             t.Blank();
                             error = Put(t, i);
                             if (!error)
                                 error = t.Append();
                         }
                         Error end = t.EndBatch();
                         return error ? error : end;
                     },
                     [](State& s) {
                         for (int i = 20; i < 26; ++i)
                             s.push_back({Name(i), MemoFor(i)});
                     },
                     true});
    steps.push_back({[](Table& t) { return t.RemoveRecords(4, 5); },
                     [](State& s) { s.erase(s.begin() + 3, s.begin() + 5); }});
    steps.push_back({[](Table& t) { return t.Pack(); },
                     [](State& s) { std::erase_if(s, [](const Rec& r) { return r.deleted; }); }});
    if (exclusive)
        steps.push_back({[](Table& t) { return t.CompressMemo(); }, [](State&) {}});
    return steps;
}

Result<State> ReadAll(Table& table)
{
    State state;
    const std::uint32_t count = table.RecCount();
    for (std::uint32_t n = 1; n <= count; ++n) {
        if (Error error = table.Go(n))
            return error;
        auto memo = table.Record().ReadMemo(4);
        if (!memo)
            return memo.GetError();
        state.push_back({table.Record().Text(0), *memo, table.Record().Deleted()});
    }
    return state;
}

class CrashSafety : public dbasetest::TableTest, public ::testing::WithParamInterface<bool>
{
protected:
    // Runs the workload; returns the number of writes it made.
    long Run(long faultAt, FaultyFileSystem::Fault fault, const std::string& path)
    {
        const bool exclusive = GetParam();
        CreateTable(path).reset();
        FaultyFileSystem fs(faultAt, fault);
        const auto steps = Workload(exclusive);
        State acknowledged;
        State alternative;
        bool cut = false;
        const Step* cutStep = nullptr;
        {
            auto opened = Table::Open(path, {.exclusive = exclusive, .fileSystem = &fs});
            EXPECT_TRUE(opened);
            if (!opened)
                return 0;
            Table& table = **opened;
            for (const auto& step : steps) {
                State next = acknowledged;
                step.apply(next);
                Error error = step.run(table);
                if (!error) {
                    EXPECT_FALSE(cut) << "an operation succeeded after the stop";
                    acknowledged = std::move(next);
                    continue;
                }
                if (fault == FaultyFileSystem::Fault::Stop || fs.Stopped()) {
                    alternative = std::move(next);
                    cutStep = &step;
                    cut = true;
                    break;
                }
                EXPECT_EQ(error.kind, ErrorKind::DiskFull) << error.detail;
                // After a failed write the table goes on; the step happened wholly or not at all.
                auto now = ReadAll(table);
                EXPECT_TRUE(now) << now.GetError().detail;
                if (!now)
                    return 0;
                EXPECT_TRUE(Acceptable(*now, acknowledged, next, step)) << "write " << faultAt;
                acknowledged = std::move(*now);
            }
        }
        auto reopened = Table::Open(path);
        EXPECT_TRUE(reopened) << "write " << faultAt << ": " << reopened.GetError().detail;
        if (!reopened)
            return fs.Writes();
        auto found = ReadAll(**reopened);
        EXPECT_TRUE(found) << "write " << faultAt << ": " << found.GetError().detail;
        if (found) {
            EXPECT_TRUE(*found == acknowledged ||
                        (cut && Acceptable(*found, acknowledged, alternative, *cutStep)))
                << "write " << faultAt
                << (fault == FaultyFileSystem::Fault::Stop ? " stop: " : " full: ") << found->size()
                << " records, acknowledged " << acknowledged.size();
        }
        // The table takes further appends after the damage was cut off.
        (*reopened)->Blank();
        EXPECT_FALSE((*reopened)->Append());
        return fs.Writes();
    }
};

} // namespace

TEST_P(CrashSafety, EveryWriteOfTheWorkload)
{
    const long writes = Run(-1, FaultyFileSystem::Fault::Stop, PathOf("clean.dbf"));
    ASSERT_GT(writes, 40);
    for (long n = 1; n <= writes; ++n) {
        for (auto fault : {FaultyFileSystem::Fault::Stop, FaultyFileSystem::Fault::DiskFull}) {
            std::string name = std::to_string(n);
            name += fault == FaultyFileSystem::Fault::Stop ? "s.dbf" : "f.dbf";
            const auto path = PathOf(name.c_str());
            Run(n, fault, path);
            if (HasFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Access, CrashSafety, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Exclusive" : "Shared"; });

namespace {

class CountingIndex final : public IndexHooks
{
public:
    explicit CountingIndex(int& rebuilds)
        : m_rebuilds(rebuilds)
    {}
    Error Appending(std::uint32_t, const RecordAccess&) override { return {}; }
    Error Changing(std::uint32_t, const RecordAccess&, const RecordAccess&) override { return {}; }
    Error Rebuild() override
    {
        ++m_rebuilds;
        return {};
    }
    Error Flush() override { return {}; }

private:
    int& m_rebuilds;
};

} // namespace

TEST_F(TableTest, TheNextWriterFinishesARemovalCutShort)
{
    const auto path = PathOf("halb.dbf");
    {
        auto table = CreateTable(path);
        ASSERT_FALSE(table->BeginBatch());
        for (int i = 1; i <= 300; ++i) {
            table->Blank();
            ASSERT_FALSE(Put(*table, i));
            ASSERT_FALSE(table->Append());
        }
        ASSERT_FALSE(table->EndBatch());
    }
    {
        // The removal moves the later records up ten at a time and stops in the middle.
        FaultyFileSystem fs(20, FaultyFileSystem::Fault::Stop);
        auto table = OpenTable(path, {.fileSystem = &fs});
        EXPECT_TRUE(table->RemoveRecords(5, 14));
        EXPECT_TRUE(fs.Stopped());
    }
    auto reader = OpenTable(path, {.readOnly = true});
    EXPECT_EQ(reader->RecCount(), 300u); // a reader leaves it as it is

    int rebuilds = 0;
    OpenOptions options;
    options.productionIndex = [&](Table&) -> Result<std::unique_ptr<IndexHooks>> {
        return std::unique_ptr<IndexHooks>(std::make_unique<CountingIndex>(rebuilds));
    };
    auto table = OpenTable(path, options);
    EXPECT_EQ(rebuilds, 1);
    ASSERT_EQ(table->RecCount(), 290u);
    for (std::uint32_t n = 1; n <= 290; ++n) {
        ASSERT_FALSE(table->Go(n));
        const int i = n < 5 ? int(n) : int(n) + 10;
        ASSERT_EQ(table->Record().Text(0), Name(i)) << n;
        ASSERT_EQ(table->Record().Memo(4), MemoFor(i)) << n;
    }
    table.reset();
    EXPECT_EQ(OpenTable(path, options)->RecCount(), 290u);
    EXPECT_EQ(rebuilds, 1);
}

// A batch that the disk refuses part of the way keeps the records that reached the disk whole,
// counted: the first megabyte and those of the second before the record the disk tore.
// The torn record goes, the file ends behind the last whole one, and the texts of the records lost
// give their room back, so that the files are those of a table that took only the records kept.
// Once the disk has room, the same batch runs to its end.
TEST_P(CrashSafety, ABatchThatFailsKeepsTheRecordsThatReachedTheDisk)
{
    const auto path = PathOf(GetParam() ? "voll-x.dbf" : "voll-s.dbf");
    CreateTable(path).reset();
    FaultyFileSystem fs(-1, FaultyFileSystem::Fault::DiskFull);
    auto table = OpenTable(path, {.exclusive = GetParam(), .fileSystem = &fs});
    for (int i = 1; i <= 3; ++i) {
        table->Blank();
        ASSERT_FALSE(Put(*table, i));
        ASSERT_FALSE(table->Append());
    }
    const auto sizes = [&] {
        return std::pair(QFileInfo(QString::fromStdString(path)).size(),
                         QFileInfo(QString::fromStdString(table->MemoPath())).size());
    };
    const auto run = [&](bool fills, int records = 17000) {
        if (Error error = table->BeginBatch())
            return error;
        Error error;
        for (int i = 1; i <= records && !error; ++i) {
            if (fills && i == 16500)
                fs.SetFull(true);
            table->Blank();
            error = table->Record().SetText(0, Name(i));
            // Texts until the disk fills: a text refused ends the batch before its records go.
            if (!error && i % 1000 == 1 && i < 16500)
                error = table->Record().SetMemo(4, MemoFor(i));
            if (!error)
                error = table->Append();
        }
        Error end = table->EndBatch();
        return error ? error : end;
    };
    const auto length = std::uint32_t(table->RecordLength());
    // The records of the first megabyte, written while the batch goes on.
    const std::uint32_t firstPiece = (1u << 20) / length + 1;
    // The disk fills as the rest of a batch is written at its end, and again within a longer
    // batch, as its second megabyte is written.
    std::vector<int> kept;
    for (const int records : {17000, 40000}) {
        const std::uint32_t start = table->RecCount();
        const auto atStart = sizes();
        EXPECT_EQ(run(true, records).kind, ErrorKind::DiskFull);
        fs.SetFull(false);
        const std::uint32_t counted = table->RecCount() - start;
        EXPECT_GE(counted, firstPiece) << records;
        EXPECT_LT(counted, 16500u) << records;
        EXPECT_EQ(sizes().first - atStart.first, qint64(counted) * length) << records;
        ASSERT_FALSE(table->Go(start + counted));
        EXPECT_EQ(table->Record().Text(0), Name(int(counted))) << records;
        kept.push_back(int(counted));
        if (records == 17000) {
            ASSERT_FALSE(run(false));
            EXPECT_EQ(table->RecCount(), start + counted + 17000) << records;
            kept.push_back(17000);
        }
    }
    const std::uint32_t total = table->RecCount();
    const auto cut = sizes();
    table.reset();
    EXPECT_EQ(OpenTable(path)->RecCount(), total);

    const auto referencePath = PathOf(GetParam() ? "voll-xr.dbf" : "voll-sr.dbf");
    CreateTable(referencePath).reset();
    table = OpenTable(referencePath, {.exclusive = GetParam()});
    for (int i = 1; i <= 3; ++i) {
        table->Blank();
        ASSERT_FALSE(Put(*table, i));
        ASSERT_FALSE(table->Append());
    }
    for (const int records : kept)
        ASSERT_FALSE(run(false, records));
    EXPECT_EQ(QFileInfo(QString::fromStdString(referencePath)).size(), cut.first);
    EXPECT_EQ(QFileInfo(QString::fromStdString(table->MemoPath())).size(), cut.second);
}
