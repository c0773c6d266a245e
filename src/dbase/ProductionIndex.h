// The production index of a table: one multiple-index file (dBASE IV layout) with its tags,
// kept in step with the table through the index hooks and read by cursors and queries.
//
// Sharing: every read runs under a shared lock of the file and every change cycle under an
// exclusive one, held from the first change until Flush. A change cycle first sets a mark in
// the header (synced), and Flush clears it after the pages are synced; a Flush that fails ends
// the cycle all the same, with the mark left set, and so does a change that fails inside it.
// Whoever finds the mark set without a live writer rebuilds the file from the table, aside, and
// renames it into place. A rebuild marks the old file before the rename, so that its other users
// reopen the path at their next lock; a raised change counter makes them drop pages.
#pragma once

#include "dbase/Error.h"
#include "dbase/IndexFile.h"
#include "dbase/IndexHooks.h"
#include "dbase/IndexTag.h"
#include "dbase/RecordSource.h"
#include "dbase/Result.h"
#include "dbase/TagDefinition.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

class PageCache;

struct IndexEntry
{
    std::string key;
    std::uint32_t recNo = 0;

    bool operator==(const IndexEntry&) const = default;
};

// Where a walk last stood in a tag. A cursor keeps one so that its next move goes on from
// there instead of searching from the root, for as long as nothing has changed the tag.
class IndexPlace
{
public:
    void Forget() { m_valid = false; }

private:
    friend class ProductionIndex;
    bool m_valid = false;
    int m_tag = 0;
    std::uint64_t m_generation = 0;
    TagTree::Path m_path;
    IndexEntry m_entry;
};

enum class SeekResult
{
    Found, // an entry begins with the key
    After, // positioned on the first entry after it
    End,   // no entry at or after it
};

class ProductionIndex final : public IndexHooks
{
public:
    // Builds a new index file from the table's records (beside the target, then renamed over
    // it) and opens it.
    static Result<std::unique_ptr<ProductionIndex>> Create(const std::string& path,
                                                           const RecordSource& source,
                                                           const std::vector<TagDefinition>& tags);
    // Opens an existing file; a file caught in mid-change is rebuilt first. NotFound when the
    // file is missing, Damaged when it contradicts itself.
    static Result<std::unique_ptr<ProductionIndex>> Open(const std::string& path,
                                                         const RecordSource& source);
    // The same for a source the index keeps for itself (a table's records).
    static Result<std::unique_ptr<ProductionIndex>> Create(const std::string& path,
                                                           std::unique_ptr<RecordSource> source,
                                                           const std::vector<TagDefinition>& tags);
    static Result<std::unique_ptr<ProductionIndex>> Open(const std::string& path,
                                                         std::unique_ptr<RecordSource> source);

    ~ProductionIndex() override;

    int TagCount() const { return static_cast<int>(m_tags.size()); }
    std::optional<int> FindTag(std::string_view name) const;
    const TagDefinition& Definition(int tag) const { return m_tags[tag].definition; }
    std::vector<TagDefinition> Definitions() const;
    const KeyFormat& Format(int tag) const { return m_tags[tag].format; }
    // Whether the tag holds every record not marked deleted and no other (its filter is
    // .NOT.DELETED()), so that a read of every record learns its records without it.
    bool HoldsEveryLiveRecord(int tag) const { return m_tags[tag].deletionFilter == false; }

    // The key of a record for a tag, stored or not yet stored, by the tag's own expression; none
    // when the tag's filter leaves the record out.
    std::optional<std::string> KeyOf(int tag, const RecordAccess& record) const;
    // The same into a buffer kept by the caller: a check of many records allocates nothing each.
    bool KeyOf(int tag, const RecordAccess& record, std::string& key) const
    {
        key.clear();
        return m_tags[tag].AppendKeyOf(record, key);
    }
    // The key by the tag's expression whatever its filter says: where the record stands.
    std::string PositionKeyOf(int tag, const RecordAccess& record) const
    {
        return m_tags[tag].PositionKeyOf(record);
    }
    // Whether the record of an entry, read from the source, gives the entry's key: an entry that
    // its record contradicts, or that names a record beyond the source's count, shows damaged
    // trees.
    Error Agrees(int tag, const RecordSource& source, const IndexEntry& entry, bool& agrees) const;
    // The search key of a value for a tag (texts by prefix, cut to the key length).
    std::string SearchKey(int tag, const Value& value) const;

    // Prefix seek in tag order; entry is the entry found or the one after, none at the end.
    // A place given is set to the entry.
    Error Seek(int tag, std::string_view key, SeekResult& result, std::optional<IndexEntry>& entry,
               IndexPlace* place = nullptr);
    // Moves n entries from an entry in tag order (backward for negative n). The entry need not
    // be in the tag any more: the move counts from where it would stand. Without an entry, a
    // forward move starts before the first entry and a backward one after the last. The result
    // is none beyond either end. A place that still stands on the entry saves the search for
    // it, and is moved to the result.
    Error Step(int tag, const std::optional<IndexEntry>& from, long n,
               std::optional<IndexEntry>& out, IndexPlace* place = nullptr);
    // Visits every entry in tag order (or reversed) until visit returns false.
    Error Walk(int tag, bool reverse,
               const std::function<bool(std::string_view key, std::uint32_t recNo)>& visit);
    // The same in tag order from the first entry at or after a key (a prefix, as Seek takes it):
    // a long run of entries read under one lock, without a step's search for where it stood.
    Error WalkFrom(int tag, std::string_view key,
                   const std::function<bool(std::string_view key, std::uint32_t recNo)>& visit);

    // Told whenever a read found the trees damaged and the file was built anew from the table for
    // it (no error), or could not be (the error; the file then stays marked, so that whoever
    // locks it next builds it anew). A seek or step is then answered from the new trees; a walk
    // that found the damage fails all the same, since it has already passed on what it read. A
    // read made within a walk (its visit letting events through) fails with the damage instead,
    // and the file is built anew once the walk has ended.
    void SetDamageNotice(std::function<void(const Error&)> notice)
    {
        m_damageNotice = std::move(notice);
    }

    // Builds the file anew from the table, marked first, after a reader found it damaged (or
    // found an entry that its record contradicts), and tells the notice.
    Error Repair();

    // Pages of the trees visited since the file was last loaded (opened, or taken up after a
    // rebuild elsewhere): what a walk costs, whether the pages were held or read.
    std::uint64_t PageVisits() const;

    // Keeps the shared lock over many reads (a run of seeks); released by the destructor.
    class ReadHold
    {
    public:
        ReadHold(ReadHold&& other) noexcept;
        ~ReadHold();
        ReadHold(const ReadHold&) = delete;
        ReadHold& operator=(const ReadHold&) = delete;

    private:
        friend class ProductionIndex;
        explicit ReadHold(ProductionIndex* index)
            : m_index(index)
        {}
        ProductionIndex* m_index;
    };
    // Fails with Locked while another user writes: at once without wait, otherwise after the
    // lock's short wait.
    Error HoldForReading(std::optional<ReadHold>& hold, bool wait = true);

    // Index hooks of the table.
    Error Appending(std::uint32_t recNo, const RecordAccess& record) override;
    Error Changing(std::uint32_t recNo, const RecordAccess& before,
                   const RecordAccess& after) override;
    // Rebuilds every tag from the table, beside the file, and renames it into place.
    Error Rebuild() override;
    // Makes the file hold the tags defined, in their order, as one change cycle: a tag it holds
    // under the same definition keeps its tree, the others are built from the table's records
    // into pages the tags that go leave free (or at the file's end), and a tag not defined goes.
    // Other users take up the new tag table at their next lock. Invalid, with nothing changed,
    // when the file's pages or tag table cannot take the tags (a whole build can); a change cut
    // off leaves the file marked, to be built anew with the tags it had.
    Error ChangeTags(const std::vector<TagDefinition>& definitions);
    // Takes the last append or change back in the trees, without needing room on the disk; the
    // change cycle then ends as far as the disk lets it. Rebuilds when that cannot be done.
    Error Undo() override;
    Error Truncated(std::uint32_t count) override;
    // Puts the entries kept back for a batch into the trees; their pages stay behind the mark.
    Error Prepare() override;
    Error Flush() override;
    void TableNotSynced() override;
    // Records in the header that the index has seen the table as it is now.
    void Written() override;
    bool LeftUnfinished() const override { return m_leftUnfinished; }
    bool WaitsForRoom() const override;
    Error MarkUnfinished() override;
    void LetGo() override;
    void HoldPagesForRun(std::size_t bytes) override;

private:
    ProductionIndex(std::string path, const RecordSource& source);
    static Error Build(const std::string& path, const RecordSource& source,
                       const std::vector<TagDefinition>& tags);
    Error OpenFile();

    Error Load();
    // Puts the file that the path names in the old one's place, locked as the old one was, and
    // loads it.
    Error Reopen();
    Error Refresh();
    // fileSize learns what the new file takes, as IndexBuilder::Build tells it.
    Error RebuildLocked(std::uint64_t* fileSize = nullptr);
    Error Enter(IndexLock kind, bool wait = true);
    // The table's stamp put into the header held, and written when no change cycle will.
    bool TakeStamp();
    Error WriteStamp();
    // Whether the table was written since the index last saw it (by a program that keeps no
    // stamp here); a file without any stamp is taken as it is and stamped.
    bool TableChangedElsewhere() const;
    void Leave();
    Error ReadRoots();
    Error BeginChange();
    Error FlushCycle();
    // Ends the change cycle at once without writing it out: the file stays marked as changing,
    // and the exclusive lock goes.
    void EndUnfinished();
    void WriteRoots();
    // Runs f under the lock, turning what the trees throw into errors; a read that finds them
    // damaged has the file rebuilt and, when retry is set, runs once more on the new one.
    template <class F>
    Error Guarded(IndexLock kind, F&& f, bool applyPending = true, bool retry = true);
    template <class F>
    Error GuardedOnce(IndexLock kind, F&& f, bool applyPending);
    Error WalkAt(int tag, bool reverse, std::optional<std::string_view> from,
                 const std::function<bool(std::string_view key, std::uint32_t recNo)>& visit);

    void ApplyPending();
    void MergePending(IndexTag& tag, const std::vector<std::uint32_t>& order,
                      const std::string& keys, const std::vector<std::uint32_t>& recNos);
    // Merges the pending entries of the tags given into their trees on a thread per tag; false,
    // with nothing done, when the trees hold more entries than the batch.
    bool MergeSideBySide(const std::vector<std::size_t>& merged,
                         const std::vector<unsigned>& sortThreads);
    static std::string TableNameOf(const std::string& path);

    bool ContainsKey(IndexTag& tag, const std::string& key, std::uint32_t except);
    void Remember(IndexPlace* place, int tag, const TagTree::Path& path,
                  const IndexEntry& entry) const;
    void Spill();

    std::string m_path;
    std::unique_ptr<RecordSource> m_ownSource;
    const RecordSource& m_source;
    std::unique_ptr<IndexFile> m_file;
    std::unique_ptr<PageCache> m_pages;
    std::size_t m_cleanBudget; // clean pages kept between operations
    std::vector<IndexTag> m_tags;
    std::vector<std::uint8_t> m_head; // block 0 as last read or written
    // The tag table as last read or written, from kTagTableStart to the first page.
    std::vector<std::uint8_t> m_tagTable;
    int m_pageSize = 0;
    std::uint32_t m_firstBlock = 0;
    std::uint64_t m_counter = 0;
    bool m_loaded = true;          // false while a new file taken up could not be loaded
    bool m_writing = false;        // a change cycle is open: the exclusive lock is held until Flush
    bool m_broken = false;         // a change failed half-way: the mark stays set for a rebuild
    bool m_leftUnfinished = false; // the last change failed inside a cycle, which then ended
    int m_holds = 0;
    // Guarded calls under way: one made from within another (a walk's visit letting events
    // through) takes and leaves the lock the outer one holds.
    int m_inside = 0;
    // A read within such a call found the trees damaged: the outer call has the file rebuilt.
    bool m_repairOwed = false;
    // The last rebuild of a marked file that found no room on the disk: its mark's change
    // counter, the room left after it, what the new file was to take, and what it failed with.
    struct NoRoom
    {
        std::uint64_t counter = 0;
        std::uint64_t free = 0;
        std::uint64_t wanted = 0;
        Error error;
    };
    // Whether the disk has room enough by now for the rebuild that found none.
    bool RoomAgain(const NoRoom& noRoom) const;
    // Keeps what a rebuild of the mark with that change counter found when it had no room, and
    // puts what it was to take into the error.
    void RememberNoRoom(std::uint64_t counter, std::uint64_t wanted, Error& error);
    std::optional<NoRoom> m_noRoom;
    // The keys of the last append: when the table asks again for the same record number, that
    // append never reached the table and its entries go first.
    std::uint32_t m_lastAppend = 0;
    std::vector<std::optional<std::string>> m_lastAppendKeys;
    std::vector<std::optional<std::string>> m_nextAppendKeys; // room for the next append's keys
    bool m_lastAppendBuffered = false;
    // The last change that entered the trees, to be taken back when the table does not store
    // it: the record, and its keys per tag before and after.
    struct LastChange
    {
        std::uint32_t recNo = 0;
        std::vector<std::optional<std::string>> before, after;
        // The tags whose entry of before waits among the removals instead of having left the tree.
        std::vector<bool> removalKept;
    };
    std::optional<LastChange> m_lastChange;
    void RemoveLastAppend();
    void ReservePending(std::size_t tag);
    // Appends of a change cycle wait here, per tag, and enter the trees in key order when
    // anything reads or changes the tags, at Flush, or when they grow large; many of them are
    // merged with the tree in one sequential pass.
    struct Pending
    {
        std::string keys;
        std::vector<std::uint32_t> recNos;
    };
    std::vector<Pending> m_pending;
    std::size_t m_pendingBytes = 0;
    // Entries that the changes of a cycle take out of the trees wait here as well, per tag (those
    // of unique tags aside, whose keys a change checks in the trees), and leave them in key
    // order after the appends kept back have entered: a run of deletions then visits each leaf
    // once instead of searching for each entry from the root.
    std::vector<Pending> m_removals;
    std::size_t m_removalBytes = 0;
    // Appends kept back enter the trees, then the removals kept back leave them.
    void ApplyAppends();
    void ApplyRemovals();
    void DropKept();
    std::uint32_t m_maxRecNo = 0;     // no entry of any tag has a higher record number
    std::uint32_t m_treeMaxRecNo = 0; // nor any entry in the trees, pending ones aside
    // Raised whenever the trees or the pages held may have changed: places of an older
    // generation are searched for again.
    std::uint64_t m_generation = 0;
    std::function<void(const Error&)> m_damageNotice;
    // The way down of the last seek, kept so that a run of seeks allocates none.
    TagTree::Path m_seekPath;
};

} // namespace dbase
