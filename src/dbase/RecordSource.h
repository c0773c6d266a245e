// The records of a table as an index or a query reads them: in record-number order, a range at
// a time. A table implements it; the index builds and rebuilds its tags from it.
#pragma once

#include "dbase/Error.h"
#include "dbase/Field.h"
#include "dbase/RecordAccess.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace dbase {

// What the file system says of a table file: when it was last written and how long it is.
struct TableStamp
{
    std::int64_t modifiedNs = 0;
    std::uint64_t size = 0;
    bool operator==(const TableStamp&) const = default;
};

class RecordSource
{
public:
    virtual ~RecordSource() = default;

    virtual const std::vector<Field>& Fields() const = 0;
    virtual std::uint32_t RecordCount() const = 0;
    // Calls visit for the records first to last (counted from 1, both included) in order; stops
    // early when visit returns false.
    virtual Error Scan(std::uint32_t first, std::uint32_t last,
                       const std::function<bool(const RecordAccess&)>& visit) const = 0;
    // True when Scan may run in several threads at once.
    virtual bool ConcurrentScans() const { return false; }
    // The stamp of the file the records are kept in; none for records kept elsewhere.
    virtual std::optional<TableStamp> Stamp() const { return std::nullopt; }
};

} // namespace dbase
