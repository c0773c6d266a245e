// What a table tells its production index when records change. The table calls these around its
// own writes; the index file implements them and keeps its tags in step.
#pragma once

#include "dbase/Error.h"
#include "dbase/RecordAccess.h"

#include <cstddef>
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
    // The table could not store the record last announced (a full disk, say): the tags take
    // that change back, so that they agree with the table again at once.
    virtual Error Undo() { return Rebuild(); }
    // Appends past count did not reach the table after all (a batch cut short by a full disk):
    // their entries go.
    virtual Error Truncated(std::uint32_t count)
    {
        (void)count;
        return Rebuild();
    }
    // The part of Flush that may go on while the table waits for its own file to reach the disk:
    // nothing it writes says yet that the index is complete. Flush follows.
    virtual Error Prepare() { return {}; }
    // Everything written so far is to reach the disk. When it cannot, the index ends its change
    // as TableNotSynced does, and the failure is returned.
    virtual Error Flush() = 0;
    // The table's own file did not reach the disk (its sync failed): the index may hold entries
    // of records that are lost. It ends its change as unfinished, so that whoever locks it next
    // builds it anew from the table, and lets the other users in again meanwhile.
    virtual void TableNotSynced() {}
    // The table's file was written (called after each write, before Flush).
    virtual void Written() {}
    // Whether the last change failed inside a change cycle and ended it as unfinished: the index
    // has let the other users in again and is built anew by whoever locks it next. A batch then
    // goes on without the index, and calls MarkUnfinished before its records count.
    virtual bool LeftUnfinished() const { return false; }
    // Whether the index waits for room on the disk to be built anew: its mark's last rebuild found
    // too little, and the disk has not had room enough for it since. A change cannot enter it
    // then; the table stores the record without it (after MarkUnfinished, as a batch does), and
    // the index is built with that record once there is room.
    virtual bool WaitsForRoom() const { return false; }
    // Marks the index as changing (on the disk), for records that reach the table without the
    // index, and keeps the other users out of it until LetGo: whoever locks it next builds it
    // anew from the table as it is by then, with those records.
    virtual Error MarkUnfinished() { return Rebuild(); }
    // Lets the other users into the index that MarkUnfinished marked, once the records it was
    // marked for are in the table (or are lost); the mark stays.
    virtual void LetGo() {}
    // A run over many records that reaches the disk in groups (a long delete) lets the index
    // hold up to bytes of unchanged pages between its groups: the leaves that one group changes
    // lie all over the file, and those the next group changes are then mostly held already
    // instead of read again. 0 gives the usual bound back, and the memory above it.
    virtual void HoldPagesForRun(std::size_t bytes) { (void)bytes; }
};

} // namespace dbase
