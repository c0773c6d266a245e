// What a tag of the production index would answer, read from the records themselves: for the
// time the index cannot be read because it waits for room on the disk to be built anew. Each
// answer costs one plain read of the table, the keys computed by the tag's own expression.
#pragma once

#include "dbase/Error.h"
#include "dbase/ProductionIndex.h"
#include "dbase/RecordSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dbase {

// Whether a read of the index failed only because its rebuild has no room: the records still
// answer.
inline bool AnswerFromRecords(const Error& error)
{
    return error.kind == ErrorKind::DiskFull;
}

// The record of the tag's last entry; 0 when the tag would hold none.
Error LastInTag(const RecordSource& records, const ProductionIndex& index, int tag,
                std::uint32_t& recNo);

// Every record the tag would hold, in the tag's order (equal keys in record order).
Error AllInTag(const RecordSource& records, const ProductionIndex& index, int tag,
               std::vector<std::uint32_t>& recNos);

// The records whose key in the tag is the key, in the tag's order.
Error KeyInTag(const RecordSource& records, const ProductionIndex& index, int tag,
               const std::string& key, std::vector<std::uint32_t>& recNos);

// The record a seek of the key in the tag would land on (0 at its end): Found when its key
// begins with the key, else After. A likely record (the one shown, say) whose key in the tag is
// the whole key is found by reading it alone, though another record may share that key.
Error SeekInTag(const RecordSource& records, const ProductionIndex& index, int tag,
                const std::string& key, SeekResult& result, std::uint32_t& recNo,
                std::uint32_t likely = 0);

} // namespace dbase
