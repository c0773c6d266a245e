// The open file under a production index: whole-range reads and writes that report short or
// failed transfers, an open-file-description lock shared by every process that uses the file,
// and the check that the path still names the file held open (a rebuild renames a new one over
// it).
#pragma once

#include "dbase/Error.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace dbase {

enum class IndexLock
{
    None,
    Read,
    Write,
};

class IndexFile
{
public:
    IndexFile() = default;
    IndexFile(const IndexFile&) = delete;
    IndexFile& operator=(const IndexFile&) = delete;
    ~IndexFile();

    Error Open(const std::string& path, bool writable);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }

    Error Read(std::uint64_t offset, void* buffer, std::size_t size) const;
    Error Write(std::uint64_t offset, const void* buffer, std::size_t size);
    // Writes pieces of one size that follow each other in the file from offset on, with as few
    // calls as the system allows.
    Error WriteRun(std::uint64_t offset, std::span<const std::uint8_t* const> pieces,
                   std::size_t pieceSize);
    Error Sync();
    std::uint64_t Size() const;

    // Waits a short, bounded time for the lock (without wait, tries once); Locked when another
    // holder keeps it.
    Error Lock(IndexLock kind, bool wait = true);
    void Unlock();
    IndexLock Held() const { return m_lock; }

    // True when the path now names another file than the one held open (or none). Two calls to
    // the file system: asked when the header says that a rebuild marked the file.
    bool Replaced() const;

    // Bytes free for this user on the disk that holds the path's folder (none while the test hook
    // below says the disk is full); as good as unlimited when the system cannot say.
    static std::uint64_t FreeBytes(const std::string& path);

    // Test hook: called before every write, and before each piece of a run; a write is refused
    // when it returns false.
    static void SetWriteGate(std::function<bool()> gate);
    // Test hook: while set, a write that would make an index file longer (one being built
    // included) fails as on a full disk; writes within the file go through.
    static void SetDiskFull(bool full);
    // Test hook: while set, FreeBytes says this much, full disk or not.
    static void SetFreeBytes(std::optional<std::uint64_t> bytes);
    static bool RefusedAsFull(int fd, std::uint64_t offset, std::size_t size);

private:
    int m_fd = -1;
    std::string m_path;
    IndexLock m_lock = IndexLock::None;
};

} // namespace dbase
