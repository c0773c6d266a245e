// Removes records from a table inside its own file, for a table that others have open: records
// move up in chunks, and before each chunk the header notes how far the work has come. A chunk
// never overwrites records that are still to be read, so a run that was cut short is finished by
// the next writer that opens the table, from the last note on.
#pragma once

#include "dbase/File.h"
#include "dbase/TableHeader.h"

#include <cstdint>
#include <optional>

namespace dbase {

class TableLocks;

class InPlaceCompaction
{
public:
    enum class Kind : std::uint8_t
    {
        Range = 'R', // records first to last go
        Pack = 'P',  // records marked as deleted go
    };

    // Where a run stands: for a range first, last and the next slot to fill; for a pack the next
    // slot to fill and the next record to read.
    struct Progress
    {
        Kind kind = Kind::Pack;
        std::uint32_t first = 1;
        std::uint32_t last = 0;
        std::uint32_t slot = 1;
        std::uint32_t source = 1;
    };

    // The run that a header notes as unfinished, if any.
    static std::optional<Progress> Unfinished(File& file, const TableHeader& header);

    // Runs (or finishes) a compaction; the caller holds the whole-table lock. The header's count
    // is set to the records that stay.
    static Error Run(File& file, TableLocks& locks, TableHeader& header, Progress progress);
};

} // namespace dbase
