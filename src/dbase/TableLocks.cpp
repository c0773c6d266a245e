/*
 * Remembers which byte ranges one table has locked, so that asking again for a record, the append
 * lock or the whole table takes no second lock. Take does the waiting for every request. LockAll
 * takes append before the records and then stands in for single record locks; Hold makes it
 * outlast UnlockAll until Release. Memo and access locks are not remembered, so the caller must
 * pair each with its unlock.
 */
#include "dbase/TableLocks.h"

#include <thread>

namespace dbase {

TableLocks::TableLocks(File& file, std::chrono::milliseconds wait)
    : m_file(&file)
    , m_wait(wait)
{}

TableLocks::~TableLocks()
{
    // Cleared first, because UnlockAll leaves the whole-table lock in place while m_held is set.
    m_held = false;
    UnlockAll();
    if (m_open)
        m_file->Unlock(lockrange::Open, 1);
}

Error TableLocks::Take(std::uint64_t start, std::uint64_t length, LockKind kind)
{
    const auto deadline = std::chrono::steady_clock::now() + m_wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        Error error = m_file->Lock(start, length, kind);
        // Only Locked is retried, with pauses of 1, 2, 4, 8, 16 and then 20 ms. The deadline is
        // looked at after a try, so a wait of zero still tries once.
        if (error.kind != ErrorKind::Locked || std::chrono::steady_clock::now() >= deadline)
            return error;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

Error TableLocks::Open(bool exclusive)
{
    if (Error error = Take(lockrange::Open, 1, exclusive ? LockKind::Exclusive : LockKind::Shared))
        return error;
    m_open = true;
    return {};
}

Error TableLocks::LockRecord(std::uint32_t recNo)
{
    // Under the whole-table lock the record is not noted in m_records, so a later UnlockRecord has
    // nothing to release.
    if (m_all || m_records.count(recNo))
        return {};
    if (Error error = Take(lockrange::Records + recNo, 1, LockKind::Exclusive))
        return error;
    m_records.insert(recNo);
    return {};
}

void TableLocks::UnlockRecord(std::uint32_t recNo)
{
    if (m_records.erase(recNo) && !m_all)
        m_file->Unlock(lockrange::Records + recNo, 1);
}

bool TableLocks::HoldsRecord(std::uint32_t recNo) const
{
    return m_all || m_records.count(recNo) != 0;
}

Error TableLocks::LockAppend()
{
    if (m_append)
        return {};
    if (Error error = Take(lockrange::Append, 1, LockKind::Exclusive))
        return error;
    m_append = true;
    return {};
}

void TableLocks::UnlockAppend()
{
    // The whole-table lock includes the append lock; it goes only with the whole lock.
    if (m_append && !m_all) {
        m_file->Unlock(lockrange::Append, 1);
        m_append = false;
    }
}

Error TableLocks::LockAll()
{
    if (m_all)
        return {};
    const bool hadAppend = m_append;
    if (Error error = LockAppend())
        return error;
    // RecordSpan covers every 32-bit record number. On failure the append lock is given back only
    // if this call took it; one held before stays.
    if (Error error = Take(lockrange::Records, lockrange::RecordSpan, LockKind::Exclusive)) {
        if (!hadAppend) {
            m_file->Unlock(lockrange::Append, 1);
            m_append = false;
        }
        return error;
    }
    // The whole range replaces the single record locks it covers.
    m_records.clear();
    m_all = true;
    return {};
}

void TableLocks::UnlockAll()
{
    if (m_held) {
        m_records.clear();
        return;
    }
    if (m_all)
        m_file->Unlock(lockrange::Records, lockrange::RecordSpan);
    else
        for (std::uint32_t recNo : m_records)
            m_file->Unlock(lockrange::Records + recNo, 1);
    m_records.clear();
    m_all = false;
    if (m_append)
        m_file->Unlock(lockrange::Append, 1);
    m_append = false;
}

Error TableLocks::Hold()
{
    if (Error error = LockAll())
        return error;
    m_held = true;
    return {};
}

void TableLocks::Release()
{
    m_held = false;
    UnlockAll();
}

Error TableLocks::LockMemo()
{
    return Take(lockrange::Memo, 1, LockKind::Exclusive);
}

void TableLocks::UnlockMemo()
{
    m_file->Unlock(lockrange::Memo, 1);
}

Error TableLocks::BeginWrite(std::uint32_t first, std::uint32_t count)
{
    return Take(lockrange::Writing + first, count, LockKind::Exclusive);
}

Error TableLocks::BeginRead(std::uint32_t first, std::uint32_t count)
{
    // Readers of the same records can share this range, but BeginWrite's exclusive lock conflicts
    // with it. Ten records from 5 lock bytes 5 to 14 of the range.
    return Take(lockrange::Writing + first, count, LockKind::Shared);
}

void TableLocks::EndAccess(std::uint32_t first, std::uint32_t count)
{
    m_file->Unlock(lockrange::Writing + first, count);
}

} // namespace dbase
