// What a table tells its production index when records change. The table calls these around its
// own writes; the index file implements them and keeps its tags in step.
#pragma once

#include "dbase/Error.h"
#include "dbase/RecordAccess.h"

#include <cstdint>

namespace dbase {

class IndexHooks
{
public:
    virtual ~IndexHooks() = default;

    // A record is about to be appended as number recNo; a unique tag may refuse it.
    virtual Error Appending(std::uint32_t recNo, const RecordAccess& record) = 0;
    // The record recNo is about to change from before to after (also deletion and recall).
    virtual Error Changing(std::uint32_t recNo, const RecordAccess& before,
                           const RecordAccess& after) = 0;
    // The table's records were rewritten wholesale (pack, range removal): rebuild every tag.
    virtual Error Rebuild() = 0;
    // Everything written so far is to reach the disk.
    virtual Error Flush() = 0;
};

} // namespace dbase
