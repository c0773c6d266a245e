// The locks of one open table. Every process locks the same byte ranges of the table file, far
// beyond any data, with open-file-description locks, so that they work between processes and over
// network file systems and belong to the table, not to the process:
//   open      shared by every opener, exclusive for an exclusive open
//   append    whoever appends a record
//   memo      whoever allocates memo blocks, for the moment it does
//   records   one byte per record for the record lock, all of them for the whole table
//   writing   one byte per record while its bytes are written; readers share it while they read,
//             so that nobody sees half a record
// A conflict is retried for a short, bounded time and then reported as Locked.
#pragma once

#include "dbase/File.h"

#include <chrono>
#include <cstdint>
#include <set>

namespace dbase {

class TableLocks
{
public:
    TableLocks(File& file, std::chrono::milliseconds wait);
    TableLocks(const TableLocks&) = delete;
    TableLocks& operator=(const TableLocks&) = delete;
    ~TableLocks();

    Error Open(bool exclusive);

    Error LockRecord(std::uint32_t recNo);
    void UnlockRecord(std::uint32_t recNo);
    bool HoldsRecord(std::uint32_t recNo) const;
    Error LockAppend();
    void UnlockAppend();
    bool HoldsAppend() const { return m_append; }
    Error LockAll();
    bool HoldsAll() const { return m_all; }
    // Releases record, append and whole-table locks; the open lock stays until destruction.
    // While the table is held, only the single record locks go.
    void UnlockAll();
    // Takes the whole-table lock for a run of several writes: the writes' own unlocking leaves
    // it in place until Release.
    Error Hold();
    void Release();

    Error LockMemo();
    void UnlockMemo();
    // The writing range of records [first, first + count).
    Error BeginWrite(std::uint32_t first, std::uint32_t count);
    Error BeginRead(std::uint32_t first, std::uint32_t count);
    void EndAccess(std::uint32_t first, std::uint32_t count);

    // Points the locks at another file that replaced this one; the caller has taken the open lock
    // on it already.
    void MoveTo(File& file) { m_file = &file; }

private:
    Error Take(std::uint64_t start, std::uint64_t length, LockKind kind);

    File* m_file;
    std::chrono::milliseconds m_wait;
    std::set<std::uint32_t> m_records;
    bool m_append = false;
    bool m_all = false;
    bool m_held = false;
    bool m_open = false;
};

// The byte ranges, the same for every process.
namespace lockrange {
inline constexpr std::uint64_t Base = 0x4000000000000000ull;
inline constexpr std::uint64_t Open = Base;
inline constexpr std::uint64_t Append = Base + 1;
inline constexpr std::uint64_t Memo = Base + 2;
inline constexpr std::uint64_t Records = Base + (1ull << 32);
inline constexpr std::uint64_t Writing = Base + (1ull << 34);
inline constexpr std::uint64_t RecordSpan = 1ull << 32;
} // namespace lockrange

} // namespace dbase
