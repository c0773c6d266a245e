// The records of an open table as indexes and queries read them: scans read large runs of
// records at once, and several threads may scan at the same time. Their reads run side by side
// as long as their runs do not overlap; a run that overlaps one being read waits for it, because
// the reading locks belong to the open file, and one thread's unlocking would release another's.
#pragma once

#include "dbase/RecordSource.h"
#include "dbase/Table.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace dbase {

class TableRecords final : public RecordSource
{
public:
    explicit TableRecords(Table& table)
        : m_table(&table)
    {}

    const std::vector<Field>& Fields() const override { return m_table->Fields(); }
    std::uint32_t RecordCount() const override;
    Error Scan(std::uint32_t first, std::uint32_t last,
               const std::function<bool(const RecordAccess&)>& visit) const override;
    bool ConcurrentScans() const override { return true; }
    std::optional<TableStamp> Stamp() const override;
    // Reads of the file made so far, each of a run of records under a lock of its own: what a
    // scan costs.
    std::uint64_t Reads() const { return m_reads; }

private:
    friend class StoredRecord;
    // Waits until no run being read overlaps [first, last], then counts this one in.
    Error BeginRun(std::uint32_t first, std::uint32_t last) const;
    void EndRun(std::uint32_t first, std::uint32_t last) const;

    Table* m_table;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_runEnded;
    mutable std::vector<std::pair<std::uint32_t, std::uint32_t>> m_reading; // first, last
    mutable std::atomic<std::uint64_t> m_reads = 0;
};

} // namespace dbase
