// Writes a complete production index file from the records of a table in one pass: the records
// are read in runs, one thread per run, that collect the keys of every tag; each tag's keys are
// sorted on a thread of its own and written as full leaves, bottom-up, with the branches above.
#pragma once

#include "dbase/EntrySort.h"
#include "dbase/Error.h"
#include "dbase/IndexTag.h"
#include "dbase/RecordSource.h"

#include <cstdint>
#include <functional>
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

    // The entries of each tag from the records, read in runs side by side as a build reads them,
    // handed to take in tree order one tag after another, each sorted on every usable core; a
    // tag's keys are freed once it is taken. The first error of take ends the run.
    using TakeEntries =
        std::function<Error(std::size_t tag, const std::vector<SortEntry>& entries)>;
    static Error Entries(const std::vector<IndexTag>& tags, const RecordSource& source,
                         const TakeEntries& take);
    // A tag's header page (its root and shape set) as a build writes it.
    static void PutTagHeader(std::vector<std::uint8_t>& page, const IndexTag& tag,
                             std::uint32_t totalBlocks);
    // The tag table in the file's first blocks: each tag's slot (its header block set) and the
    // binary tree of their names; the slots after the last tag are cleared.
    static void PutTagTable(std::vector<std::uint8_t>& head, const std::vector<IndexTag>& tags);
};

} // namespace dbase
