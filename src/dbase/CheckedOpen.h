// Opening a table the way the program's files expect: the file must exist and be a table, its
// field count may be checked, and a production index that is missing or broken is built again.
// The rebuild takes the exclusive open first and replaces the index only once the new one is
// complete, so a table that others have open, or an index that cannot be rebuilt, is never lost.
#pragma once

#include "dbase/Table.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace dbase {

// Where a checked open stopped.
enum class OpenStep
{
    Open,      // the table could not be opened (missing, no table, locked, damaged)
    Layout,    // the table has another number of fields
    Exclusive, // the index is to be rebuilt, but another user has the table open
    Space,     // too little room on the disk for the rebuild
    Index,     // building the index failed
    Reopen,    // the rebuilt table could not be opened again
};

struct CheckedOpenRequest
{
    std::string path;
    std::size_t expectedFields = 0; // 0: any number
    OpenOptions options;            // options.productionIndex opens the existing index
    // Builds the production index of the exclusively opened table beside it and puts it in
    // place; empty for a table without index.
    std::function<Error(Table&)> buildIndex;
};

struct CheckedOpen
{
    std::unique_ptr<Table> table; // null on failure
    OpenStep failedAt = OpenStep::Open;
    Error error;
    bool rebuilt = false; // the index was built again on the way
};

CheckedOpen OpenChecked(const CheckedOpenRequest& request);

// Bytes free for an unprivileged user on the file system of path; nullopt when it cannot be
// told.
std::optional<std::uint64_t> FreeBytes(const std::string& path);

} // namespace dbase
