// A search over a table: the records whose filter expression holds, optionally read together
// with a related table (found by a key expression in one of its tags), in record order or in
// the order and direction of a tag. Each record appears once; the result is a list of record
// numbers fixed when the run ends. Long runs report progress and stop when cancelled.
#pragma once

#include "dbase/Error.h"
#include "dbase/ProductionIndex.h"
#include "dbase/RecordSource.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dbase {

struct QueryRelation
{
    std::string alias; // how the filter names the related table's fields
    const RecordSource* table = nullptr;
    ProductionIndex* index = nullptr; // the related table's production index
    int tag = 0;                      // the tag the master key is sought in
    std::string masterKey;            // expression over the master record
    // false: the first related record with the key is read; true: every related record with
    // the key is tried, and the master record qualifies when the filter holds for one of them.
    bool everyMatch = false;
};

struct QueryRequest
{
    const RecordSource* table = nullptr;
    std::string filter;               // empty: every record
    ProductionIndex* index = nullptr; // for the order
    std::optional<int> tag;           // none: record order
    bool reverse = false;
    std::optional<QueryRelation> relation;
};

struct QueryCallbacks
{
    // The percentage of records examined (of the table's record count) and the matches found
    // so far; called on the calling thread when the percentage grows, and at least every
    // tenth of a second while matches are found.
    std::function<void(int percent, std::uint64_t found)> progress;
    // Polled on the calling thread at least every 50 milliseconds; true stops the run, which
    // then reports Cancelled.
    std::function<bool()> cancelled;
};

class Query
{
public:
    static Error Run(const QueryRequest& request, const QueryCallbacks& callbacks,
                     std::vector<std::uint32_t>& result);
};

} // namespace dbase
