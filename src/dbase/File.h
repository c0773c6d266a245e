// One open file as the engine sees it: positioned reads and writes, sync, size and byte-range
// locks. Every table, memo and index file goes through this layer, so that tests can put a file
// system in its place that fails or stops at a chosen write.
#pragma once

#include "dbase/Error.h"
#include "dbase/Result.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace dbase {

enum class LockKind
{
    Shared,
    Exclusive,
};

class File
{
public:
    virtual ~File() = default;

    // Reads up to length bytes at offset into buffer; fewer only at the end of the file.
    virtual Result<std::size_t> ReadAt(std::uint64_t offset, char* buffer, std::size_t length) = 0;
    // Writes all bytes at offset or reports why not.
    virtual Error WriteAt(std::uint64_t offset, std::string_view bytes) = 0;
    virtual Error Sync() = 0;
    // Lets the system start writing these bytes to the disk now, without waiting for it, so that
    // a later Sync after a long run of writes waits for less. Only a hint.
    virtual void StartWriteBack(std::uint64_t offset, std::uint64_t length)
    {
        (void)offset;
        (void)length;
    }
    virtual Error Truncate(std::uint64_t size) = 0;
    // While the caller's locks keep other processes from shortening the file, small reads may be
    // served without a system call each, from a shared mapping of the file where the file system
    // keeps one in step with every process's writes (a local one; not a network one): HoldLength
    // takes the file's present length for that, ReleaseLength ends it. Reads beyond that length
    // go to the system, and a file shortened all the same reads as it would without the mapping.
    virtual void HoldLength() {}
    virtual void ReleaseLength() {}
    virtual Result<std::uint64_t> Size() = 0;
    // Takes a lock on [start, start + length) without waiting; Locked when another open file holds
    // a conflicting one. Locks belong to this open file, not to the process.
    virtual Error Lock(std::uint64_t start, std::uint64_t length, LockKind kind) = 0;
    virtual void Unlock(std::uint64_t start, std::uint64_t length) = 0;
    virtual const std::string& Path() const = 0;
    // Whether the path still names this open file: false once another program put a file of its
    // own in its place (renamed over it) or removed it, when writes here would reach nobody.
    virtual bool StillAtPath() { return true; }
};

enum class OpenMode
{
    Read,
    ReadWrite,
    CreateNew, // read and write; fails with Exists when the file is there
};

class FileSystem
{
public:
    virtual ~FileSystem() = default;

    virtual Result<std::unique_ptr<File>> Open(const std::string& path, OpenMode mode) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual Error Remove(const std::string& path) = 0;

    // The real one.
    static FileSystem& Posix();
};

} // namespace dbase
