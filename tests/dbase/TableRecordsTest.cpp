// Scans of one table on several threads: runs that do not overlap are read side by side, and a
// run that overlaps one being read waits, so that its unlocking cannot release the other's
// reading lock, which a writer of another process relies on.
#include "dbase/TableRecords.h"

#include "ForwardingFile.h"
#include "TableFixture.h"
#include "dbase/File.h"
#include "dbase/TableLocks.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace dbase;
using dbasetest::TableTest;

namespace {

// The real file system, except that the next read of records (longer than a record) stops until
// it is let go.
class PausingFileSystem final : public dbasetest::ForwardingFileSystem
{
public:
    void PauseNextRead() { m_pauseNext = true; }
    void WaitUntilPaused()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_paused; });
    }
    void Resume()
    {
        std::lock_guard lock(m_mutex);
        m_paused = false;
        m_changed.notify_all();
    }

protected:
    std::unique_ptr<File> Wrap(const std::string&, std::unique_ptr<File> file) override
    {
        return std::make_unique<PausingFile>(*this, std::move(file));
    }

private:
    class PausingFile final : public dbasetest::ForwardingFile
    {
    public:
        PausingFile(PausingFileSystem& fs, std::unique_ptr<File> real)
            : ForwardingFile(std::move(real))
            , m_fs(fs)
        {}
        Result<std::size_t> ReadAt(std::uint64_t offset, char* buffer, std::size_t length) override
        {
            if (length > 100 && m_fs.m_pauseNext.exchange(false)) {
                std::unique_lock lock(m_fs.m_mutex);
                m_fs.m_paused = true;
                m_fs.m_changed.notify_all();
                m_fs.m_changed.wait(lock, [&] { return !m_fs.m_paused; });
            }
            return m_real->ReadAt(offset, buffer, length);
        }

    private:
        PausingFileSystem& m_fs;
    };

    std::atomic<bool> m_pauseNext = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_paused = false;
};

} // namespace

TEST_F(TableTest, OverlappingScansKeepEachOthersReadingLocks)
{
    const std::string path = PathOf("scan.dbf");
    {
        auto table = CreateTable(path);
        ASSERT_TRUE(table);
        for (int i = 1; i <= 100; ++i) {
            table->AppendStart();
            ASSERT_FALSE(table->Record().SetText(0, "Name " + std::to_string(i)));
            ASSERT_FALSE(table->Append());
        }
    }
    PausingFileSystem fs;
    auto table = OpenTable(path, {.fileSystem = &fs});
    ASSERT_TRUE(table);
    const TableRecords records(*table);
    const auto scan = [&](std::uint32_t first, std::uint32_t last, std::atomic<int>& seen) {
        return std::thread([&records, &seen, first, last] {
            EXPECT_FALSE(records.Scan(first, last, [&](const RecordAccess&) {
                ++seen;
                return true;
            }));
        });
    };

    // The first scan stops inside its read, holding the reading lock of records 1 to 40.
    std::atomic<int> first = 0, apart = 0, overlapping = 0;
    fs.PauseNextRead();
    std::thread held = scan(1, 40, first);
    fs.WaitUntilPaused();
    // A scan of other records is read meanwhile; one of some of the same records waits.
    scan(60, 100, apart).join();
    EXPECT_EQ(apart, 41);
    std::thread waiting = scan(20, 30, overlapping);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(overlapping, 0);
    // Another process's writer cannot yet write record 25.
    auto peer = FileSystem::Posix().Open(path, OpenMode::ReadWrite);
    ASSERT_TRUE(peer);
    EXPECT_EQ((*peer)->Lock(lockrange::Writing + 25, 1, LockKind::Exclusive).kind,
              ErrorKind::Locked);

    fs.Resume();
    held.join();
    waiting.join();
    EXPECT_EQ(first, 40);
    EXPECT_EQ(overlapping, 11);
    EXPECT_FALSE((*peer)->Lock(lockrange::Writing + 25, 1, LockKind::Exclusive));
}
