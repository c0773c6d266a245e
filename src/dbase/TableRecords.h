// The records of an open table as indexes and queries read them: scans read large runs of
// records at once, and several threads may scan at the same time (their reads of the table take
// turns; the evaluation of keys and filters runs side by side).
#pragma once

#include "dbase/RecordSource.h"
#include "dbase/Table.h"

#include <mutex>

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

private:
    friend class StoredRecord;
    Table* m_table;
    mutable std::mutex m_mutex;
};

} // namespace dbase
