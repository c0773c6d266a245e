// Writes a complete production index file from the records of a table in one pass: the records
// are read in runs, one thread per run, that collect the keys of every tag; each tag's keys are
// sorted on a thread of its own and written as full leaves, bottom-up, with the branches above.
#pragma once

#include "dbase/Error.h"
#include "dbase/IndexTag.h"
#include "dbase/RecordSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dbase {

class IndexBuilder
{
public:
    // path is created or truncated; tableName is recorded in the header (base name only).
    // fileSize, when given, learns the bytes the file takes (at most that, with unique tags)
    // once the keys are collected, also when the disk then refuses them.
    static Error Build(const std::string& path, const std::string& tableName,
                       std::vector<IndexTag>& tags, const RecordSource& source,
                       std::uint64_t changeCounter, std::uint64_t* fileSize = nullptr);
};

} // namespace dbase
