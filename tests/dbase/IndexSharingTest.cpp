#include "IndexFixture.h"
#include "dbase/IndexFile.h"
#include "dbase/IndexLayout.h"
#include "dbase/TagCursor.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace dbase;
using namespace dbase::test;

class IndexSharing : public IndexFixture
{
protected:
    void SetUp() override
    {
        std::mt19937 random(21);
        StoreRandom(random, 400);
        ASSERT_FALSE(CreateInto(Path(), table, AddressTags(), writer));
        ASSERT_FALSE(OpenInto(Path(), table, reader));
    }

    std::unique_ptr<ProductionIndex> writer, reader;
};

TEST_F(IndexSharing, ReadersWaitForAChangeCycleAndThenSeeIt)
{
    std::mt19937 random(22);
    MemoryRecord r = RandomRecord(random, 401);
    r.SetDeleted(false);
    ASSERT_FALSE(writer->Appending(401, r));
    SeekResult result;
    std::optional<IndexEntry> entry;
    EXPECT_EQ(reader->Seek(1, "00000401", result, entry).kind, ErrorKind::Locked);
    // Opening meanwhile works; reading waits for the writer like any read.
    std::unique_ptr<ProductionIndex> late;
    ASSERT_FALSE(OpenInto(Path(), table, late));
    ASSERT_FALSE(writer->Flush());
    table.Store(r);
    ExpectTagsAgree(*late);
    ASSERT_FALSE(reader->Seek(1, "00000401", result, entry));
    EXPECT_EQ(result, SeekResult::Found);
    ExpectTagsAgree(*reader);

    // A rebuild by one user puts a new file in place; the other takes it up.
    ASSERT_FALSE(writer->Rebuild());
    ExpectTagsAgree(*reader);
    MemoryRecord more = RandomRecord(random, 402);
    ASSERT_FALSE(reader->Appending(402, more));
    ASSERT_FALSE(reader->Flush());
    table.Store(more);
    ExpectTagsAgree(*writer);
}

// A user who holds the file open sees at the next seek what another process rebuilt, and two
// rebuilds by users on different files each replace the file that the path names by then.
TEST_F(IndexSharing, RebuildsElsewhereAreSeenAtTheNextSeek)
{
    SeekResult result;
    std::optional<IndexEntry> entry;
    ASSERT_FALSE(reader->Seek(1, "00000401", result, entry));
    std::mt19937 random(25);
    MemoryRecord r = RandomRecord(random, 401);
    r.SetDeleted(false);
    writer.reset();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        MemoryTable t = table;
        t.Store(r);
        std::unique_ptr<ProductionIndex> other;
        ::_exit(OpenInto(Path(), t, other) || other->Rebuild() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_FALSE(reader->Seek(1, "00000401", result, entry));
    EXPECT_EQ(result, SeekResult::Found);
    table.Store(r);
    ExpectTagsAgree(*reader);

    ASSERT_FALSE(OpenInto(Path(), table, writer));
    ASSERT_FALSE(writer->Rebuild());
    // The reader still has the file the writer replaced when it rebuilds in turn.
    MemoryRecord more = RandomRecord(random, 402);
    more.SetDeleted(false);
    table.Store(more);
    ASSERT_FALSE(reader->Rebuild());
    ASSERT_FALSE(writer->Seek(1, "00000402", result, entry));
    EXPECT_EQ(result, SeekResult::Found);
    ExpectTagsAgree(*writer);
}

// The mark of a rebuild cut off before its rename leaves the file in use as it was: changes are
// seen as ever, and the next change cycle takes the mark away.
TEST_F(IndexSharing, AMarkWithoutARenameKeepsTheFileInUse)
{
    {
        IndexFile file;
        ASSERT_FALSE(file.Open(Path(), true));
        const std::uint8_t mark = 1;
        ASSERT_FALSE(file.Write(kHeaderReplaced, &mark, 1));
    }
    std::mt19937 random(26);
    MemoryRecord r = RandomRecord(random, 401);
    r.SetDeleted(false);
    ASSERT_FALSE(writer->Appending(401, r));
    ASSERT_FALSE(writer->Flush());
    table.Store(r);
    SeekResult result;
    std::optional<IndexEntry> entry;
    ASSERT_FALSE(reader->Seek(1, "00000401", result, entry));
    EXPECT_EQ(result, SeekResult::Found);
    ExpectTagsAgree(*reader);
    IndexFile file;
    ASSERT_FALSE(file.Open(Path(), false));
    std::uint8_t mark = 1;
    ASSERT_FALSE(file.Read(kHeaderReplaced, &mark, 1));
    EXPECT_EQ(mark, 0);
}

// A file put in place by another user that turns out damaged is built anew by the reader who
// finds it, from the table, and the seek is answered from that; the other user takes it up.
TEST_F(IndexSharing, ADamagedSuccessorIsRebuiltByItsFirstReader)
{
    SeekResult result;
    std::optional<IndexEntry> entry;
    ASSERT_FALSE(reader->Seek(1, "00000007", result, entry));
    ASSERT_FALSE(writer->Rebuild());
    writer.reset();
    {
        IndexFile file;
        ASSERT_FALSE(file.Open(Path(), true));
        const std::uint8_t pageSize[2] = {0x33, 0x01};
        ASSERT_FALSE(file.Write(kHeaderPageSize, pageSize, 2));
    }
    ASSERT_FALSE(reader->Seek(1, "00000007", result, entry));
    EXPECT_EQ(result, SeekResult::Found);
    ExpectTagsAgree(*reader);
    ASSERT_FALSE(OpenInto(Path(), table, writer));
    ExpectTagsAgree(*writer);
}

TEST_F(IndexSharing, AHoldKeepsWritersOutUntilReleased)
{
    std::optional<ProductionIndex::ReadHold> hold;
    ASSERT_FALSE(reader->HoldForReading(hold));
    std::mt19937 random(23);
    const MemoryRecord r = RandomRecord(random, 401);
    EXPECT_EQ(writer->Appending(401, r).kind, ErrorKind::Locked);
    hold.reset();
    EXPECT_FALSE(writer->Appending(401, r));
    EXPECT_FALSE(writer->Flush());
}

// Between two groups of another user's long run (a delete of many records) the index is free
// for a moment only: a reader waiting for it gets in then, instead of looking too seldom to see
// it and giving up while the run goes on.
TEST_F(IndexSharing, AWaitingReaderGetsInBetweenTwoHoldsOfAWriter)
{
    using namespace std::chrono_literals;
    IndexFile holder, waiter;
    ASSERT_FALSE(holder.Open(Path(), true));
    ASSERT_FALSE(waiter.Open(Path(), false));
    ASSERT_FALSE(holder.Lock(IndexLock::Write, false));
    std::thread writer([&] {
        // Free for 10 ms a third of a second in, then held for longer than a reader waits.
        std::this_thread::sleep_for(333ms);
        holder.Unlock();
        std::this_thread::sleep_for(10ms);
        EXPECT_FALSE(holder.Lock(IndexLock::Write));
        std::this_thread::sleep_for(1600ms);
        holder.Unlock();
    });
    EXPECT_FALSE(waiter.Lock(IndexLock::Read));
    waiter.Unlock();
    writer.join();
}

// A change cycle whose flush the disk refuses, or whose table was not synced while the disk
// refuses the index's pages too, ends at once marked as unfinished: the other user is let in
// and builds the tags anew from the table, and the writer reads the new file from then on.
TEST_F(IndexSharing, AFailedFlushLetsTheNextUserRebuild)
{
    std::mt19937 random(25);
    for (const bool tableSynced : {true, false}) {
        const std::uint32_t recNo = table.RecordCount() + 1;
        MemoryRecord r = RandomRecord(random, recNo);
        r.SetDeleted(false);
        ASSERT_FALSE(writer->Appending(recNo, r));
        table.Store(r);
        IndexFile::SetWriteGate([] { return false; });
        if (tableSynced)
            EXPECT_TRUE(writer->Flush());
        else
            writer->TableNotSynced();
        IndexFile::SetWriteGate({});
        char numer[16];
        std::snprintf(numer, sizeof numer, "%08u", recNo);
        SeekResult result{};
        std::optional<IndexEntry> entry;
        ASSERT_FALSE(reader->Seek(1, numer, result, entry)) << tableSynced;
        EXPECT_EQ(result, SeekResult::Found);
        ExpectTagsAgree(*reader);
        ExpectTagsAgree(*writer);
    }
}

TEST_F(IndexSharing, AChangeCycleCutOffIsNoticedAndRebuilt)
{
    std::mt19937 random(24);
    for (int i = 0; i < 50; ++i) {
        MemoryRecord r = RandomRecord(random, 401 + i);
        ASSERT_FALSE(writer->Appending(table.RecordCount() + 1, r));
        table.Store(r);
    }
    // The writer dies: its pages are partly on disk, the mark stays set.
    IndexFile::SetWriteGate([] { return false; });
    writer.reset();
    IndexFile::SetWriteGate({});
    reader.reset();
    ASSERT_FALSE(OpenInto(Path(), table, reader));
    ExpectTagsAgree(*reader);
}

// A workload of appends and changes with a flush after every few; the child process dies at
// write n (the write never happens) and records in a log how many operations the table
// acknowledged. The parent replays those on its copy of the table and reopens the index.
TEST_F(IndexSharing, DyingAtAnyWriteLeavesTagsThatAgreeWithTheTable)
{
    writer.reset();
    reader.reset();
    const MemoryTable initial = table;
    const QString pristine = QString::fromStdString(Path("pristine.mdx"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Path()), pristine));

    auto operate = [&](MemoryTable& t, int op, std::mt19937& random) {
        // Returns the change as (record number, new record); a number past the end appends.
        if (op % 3 == 0)
            return std::make_pair(t.RecordCount() + 1, RandomRecord(random, 500 + op));
        const std::uint32_t recNo = 1 + random() % t.RecordCount();
        MemoryRecord after = t.records[recNo - 1];
        after.SetDeleted(random() % 2 == 0);
        after.Set("NAME", "Neu" + std::to_string(op));
        return std::make_pair(recNo, after);
    };
    constexpr int kOperations = 24;
    const std::string log = Path("table.log");

    for (int n = 1;; ++n) {
        QFile::remove(QString::fromStdString(Path()));
        ASSERT_TRUE(QFile::copy(pristine, QString::fromStdString(Path())));
        ::unlink(log.c_str());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            MemoryTable t = initial;
            std::unique_ptr<ProductionIndex> index;
            if (OpenInto(Path(), t, index))
                ::_exit(2);
            int writes = 0;
            DieAtIndexWrite(n, writes);
            const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            std::mt19937 random(99);
            for (int op = 0; op < kOperations; ++op) {
                auto [recNo, record] = operate(t, op, random);
                const bool append = recNo > t.RecordCount();
                const Error error = append ? index->Appending(recNo, record)
                                           : index->Changing(recNo, t.records[recNo - 1], record);
                if (error)
                    ::_exit(3);
                if (append)
                    t.Store(record);
                else
                    t.records[recNo - 1] = record;
                if (op % 4 == 3 && index->Flush())
                    ::_exit(3);
                const char mark = 'x';
                if (::write(fd, &mark, 1) != 1)
                    ::_exit(4);
            }
            if (index->Flush())
                ::_exit(3);
            ::_exit(1); // the whole workload ran: n is past its last write
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        const int code = WEXITSTATUS(status);
        ASSERT_TRUE(code == 0 || code == 1) << "child failed with " << code << " at write " << n;

        table = initial;
        QFile logFile(QString::fromStdString(log));
        const int acknowledged = logFile.open(QIODevice::ReadOnly) ? int(logFile.size()) : 0;
        std::mt19937 random(99);
        for (int op = 0; op < acknowledged; ++op) {
            auto [recNo, record] = operate(table, op, random);
            if (recNo > table.RecordCount())
                table.Store(record);
            else
                table.records[recNo - 1] = record;
        }
        std::unique_ptr<ProductionIndex> index;
        const Error error = OpenInto(Path(), table, index);
        ASSERT_FALSE(error) << error.detail << " at write " << n;
        ExpectTagsAgree(*index);
        if (HasFailure() || code == 1)
            break;
    }
}

// A walk lets events through on the way (a progress window), and what they do may read the
// index again: by a seek of its own, by a cursor's move (which holds the lock over its two
// reads) or through another handle. None may take the walk's lock away, so that no writer
// changes the leaves still ahead of the walk, some of them already in memory; once the walk has
// ended, the writer gets in.
TEST_F(IndexSharing, AReadWithinAWalkKeepsWritersOutUntilTheWalkEnds)
{
    std::mt19937 random(24);
    MemoryRecord r = RandomRecord(random, 401);
    r.SetDeleted(false);
    TagCursor cursor(table, reader.get(), 1);
    const std::vector<std::function<Error()>> nestedReads = {
        [&] {
            SeekResult result;
            std::optional<IndexEntry> entry;
            return reader->Seek(1, "00000001", result, entry);
        },
        [&] {
            SeekResult result;
            return cursor.Seek("00000002", result);
        },
        // Another handle of the same process takes and leaves a lock of its own.
        [&] {
            SeekResult result;
            std::optional<IndexEntry> entry;
            return writer->Seek(1, "00000003", result, entry);
        },
    };
    for (std::size_t read = 0; read < nestedReads.size(); ++read) {
        bool nested = false;
        Error refused;
        ASSERT_FALSE(reader->Walk(1, false, [&](std::string_view, std::uint32_t) {
            if (nested)
                return true;
            nested = true;
            EXPECT_FALSE(nestedReads[read]()) << read;
            refused = writer->Appending(401, r);
            return true;
        }));
        EXPECT_EQ(refused.kind, ErrorKind::Locked) << read;
    }
    ASSERT_FALSE(writer->Appending(401, r));
    ASSERT_FALSE(writer->Flush());
}
