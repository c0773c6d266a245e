// One open dBASE table with its memo file: the record buffer, positioning by record number,
// appending, changing, deleting, removing and packing, and the locks that let several processes
// share the file. Every save that returns has reached the disk; a batch of appends reaches it once,
// at its end. The production index is the index side's: a table only tells it what changes.
#pragma once

#include "dbase/Field.h"
#include "dbase/File.h"
#include "dbase/InPlaceCompaction.h"
#include "dbase/IndexHooks.h"
#include "dbase/MemoFile.h"
#include "dbase/RecordBuffer.h"
#include "dbase/Result.h"
#include "dbase/TableHeader.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dbase {

class Table;
class TableLocks;

// Opens (or, for a new table, creates) the production index of a table; may give null when there
// is none.
using IndexOpener = std::function<Result<std::unique_ptr<IndexHooks>>(Table&)>;

inline constexpr std::chrono::milliseconds DefaultLockWait{300};

struct OpenOptions
{
    bool exclusive = false; // no other process may open the table meanwhile
    bool readOnly = false;
    FileSystem* fileSystem = nullptr; // the real one when null
    std::chrono::milliseconds lockWait = DefaultLockWait;
    IndexOpener productionIndex;
};

struct CreateOptions
{
    MemoFormat memoFormat = MemoFormat::DBase4;
    std::uint32_t memoBlockSize = MemoFile::DefaultBlockSize;
    std::uint8_t language = AnsiLanguageDriver;
    bool exclusive = false;
    FileSystem* fileSystem = nullptr;
    std::chrono::milliseconds lockWait = DefaultLockWait;
    IndexOpener productionIndex; // creates the index file of the new table
};

class Table
{
public:
    // Creates the table file (and a memo file when a field is a memo) and opens it.
    static Result<std::unique_ptr<Table>> Create(const std::string& path, std::vector<Field> fields,
                                                 const CreateOptions& options = {});
    static Result<std::unique_ptr<Table>> Open(const std::string& path,
                                               const OpenOptions& options = {});
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    // Ends a running batch, releases every lock and closes the files.
    ~Table();

    const std::string& Path() const { return m_path; }
    // Empty when the table has no memo field.
    const std::string& MemoPath() const { return m_memoPath; }
    const std::vector<Field>& Fields() const { return m_header.fields; }
    // Field names compare without regard to letter case.
    std::optional<int> FieldIndex(std::string_view name) const;
    std::uint8_t Version() const { return m_header.version; }
    std::uint8_t LanguageDriver() const { return m_header.language; }
    int RecordLength() const { return m_header.recordLength; }
    bool ReadOnly() const { return m_readOnly; }
    bool Exclusive() const { return m_exclusive; }

    // The number of records, read again from the file while others may append.
    std::uint32_t RecCount();
    // The count the header gave when the table last read or wrote it: more than RecCount when the
    // file lost records at its end (cut short by a copy or a full disk elsewhere), which are not
    // read. The next append takes the place of the first one lost only when nothing of it is
    // left; otherwise appending is refused as Damaged until the file is rebuilt.
    std::uint32_t StatedCount() const { return m_stated; }
    // Reads the count and the file's size again now, for a check before a write: another program
    // may have cut the file since it was opened, which StatedCount above RecCount then tells.
    Error Recount() { return ReadCount(true); }
    // Whether another program put a file of its own in the table's place, or removed it, since
    // it was opened: what is written to this table then reaches nobody.
    bool Replaced() const { return !m_file->StillAtPath(); }
    // The current record; 0 when there is none or a new record is being prepared.
    std::uint32_t RecNo() const { return m_record.RecNo(); }

    // Reads record recNo into the buffer; unsaved changes in the buffer are dropped.
    Error Go(std::uint32_t recNo);
    RecordBuffer& Record() { return m_record; }
    const RecordBuffer& Record() const { return m_record; }
    // Reads the stored bytes of count records from first on in one go, for scans.
    Error ReadRecords(std::uint32_t first, std::uint32_t count, std::string& bytes);
    // ReadRecords in two steps, for scans on several threads: CheckRecords writes a pending
    // record and learns the count again when the range reaches beyond it, one thread at a time;
    // FetchRecords then only locks and reads, and may run on several threads at once for ranges
    // that do not overlap (the reading locks of this open file would release each other).
    Error CheckRecords(std::uint32_t first, std::uint32_t count);
    Error FetchRecords(std::uint32_t first, std::uint32_t count, std::string& bytes) const;
    // What the file still holds of the first record lost at its end, as a whole record with the
    // fields that were cut blank (its deletion mark first); empty when nothing of it is left.
    // Given held, it receives the bytes as the file holds them, a field cut within included.
    Result<std::string> PartOfALostRecord(std::string* held = nullptr);
    // Whether such a part holds a whole field with a value. One without is no record: packing
    // and removals drop it rather than keep an empty record in its place.
    bool PartHoldsAValue(std::string_view part) const;
    // Whether the file holds a part of its first lost record, not marked deleted, that packing
    // and removals drop for want of a value (PartHoldsAValue).
    Result<bool> DropsPartOfALostRecord();

    // Empties the buffer for a new record.
    void Blank();
    // Prepares the buffer as a new record that keeps the current field values; its memos start
    // empty, so the new record never shares memo blocks with the one it came from.
    void AppendStart();
    // Stores the buffer as a new record at the end; the buffer becomes that record. A record
    // that reaches the disk is stored even when its index does not (a full disk at the index's
    // flush, or an index that waits for room to be built anew): the index ends its change marked
    // as unfinished, whoever locks it next builds it anew, and that failure goes to
    // indexUnwritten when given.
    Error Append(Error* indexUnwritten = nullptr);
    // Stores the buffer over the current record; the index as for Append.
    Error Change(Error* indexUnwritten = nullptr);
    Error Delete(Error* indexUnwritten = nullptr);
    Error Recall(Error* indexUnwritten = nullptr);
    // Removes records first to last (clamped to the table) for good; later records move up. What
    // a file cut short still holds of its first lost record stays, as for Pack.
    Error RemoveRecords(std::uint32_t first, std::uint32_t last,
                        std::uint32_t* madeWhole = nullptr);
    // Removes every record marked as deleted. In a file cut short, what is left of the first
    // record lost is kept as a whole record: the fields it holds whole keep their values, the
    // others are blank. Its record number goes to madeWhole (0 when there was none to keep).
    Error Pack(std::uint32_t* madeWhole = nullptr);
    // Rewrites the memo file with only the texts that records still refer to. Exclusive only.
    Error CompressMemo();
    // Whether the memo file ends before its last block (MemoFile::CutShort); false without one.
    Result<bool> MemoCutShort();
    // Writes everything to the disk (the record buffer is not saved by this).
    Error Flush();

    // Appends until EndBatch are written in large pieces and synced once, at EndBatch (changes
    // meanwhile are written at once and synced with them); the
    // append lock is held meanwhile. When the records and the count reach the disk but the index
    // does not (a full disk at its flush), the records are stored all the same: as after a single
    // save, the index ends its change marked as unfinished and whoever locks it next builds it
    // anew. Given indexUnwritten, that failure goes there and the batch succeeds; without it, it
    // is returned, for callers that build a whole file, which is then not complete. A change of
    // the index that fails within the batch (a damaged page) lets the index go at once: the batch
    // goes on without it, marks it for a rebuild before the count is written, and tells that
    // failure as above.
    Error BeginBatch();
    Error EndBatch(Error* indexUnwritten = nullptr);
    bool InBatch() const { return m_batch; }
    // Whether the running batch goes on without its index, since a change of the index failed
    // within it: from then on the index lacks the batch's records (a seek in it misses them, or
    // builds it from those so far) until EndBatch has counted them and marked it for a rebuild.
    bool BatchWithoutIndex() const { return m_batch && m_batchWithoutIndex.has_value(); }

    // Locks are waited for briefly and then refused with Locked. Exclusive tables need none.
    Error LockRecord(std::uint32_t recNo);
    void UnlockRecord(std::uint32_t recNo);
    Error LockAppend();
    // Every record and the append lock.
    Error LockAll();
    void Unlock();
    // Every record and the append lock for a run of writes, kept over their own Unlock until
    // ReleaseHold.
    Error HoldAll();
    void ReleaseHold();

    void SetIndex(std::unique_ptr<IndexHooks> index) { m_index = std::move(index); }
    IndexHooks* Index() const { return m_index.get(); }
    bool ProductionIndexFlag() const { return m_header.productionIndex != 0; }
    Error SetProductionIndexFlag(bool present);

private:
    Table(FileSystem& fs, std::string path, std::unique_ptr<File> file, TableHeader header,
          bool readOnly, bool exclusive, std::chrono::milliseconds wait);

    bool Shared() const { return !m_exclusive; }
    Error RefreshCount();
    // Reads the count again; the file's size too when the count reaches beyond the size last seen,
    // or, with askSize, always.
    Error ReadCount(bool askSize = false);
    // Damaged when the file no longer holds the whole record: another program cut it since.
    Error HoldsRecord(std::uint32_t recNo);
    // Damaged when the file still holds part of a record it lost at its end.
    Error KeepsPartOfALostRecord();
    Error ReadStored(std::uint32_t recNo, std::string& bytes);
    // The texts of one record written to the memo file, under the memo lock until the record is
    // stored (Keep) or, when it is not, given back by the destructor.
    class MemoTexts
    {
    public:
        MemoTexts() = default;
        MemoTexts(const MemoTexts&) = delete;
        MemoTexts& operator=(const MemoTexts&) = delete;
        ~MemoTexts();
        void Begin(MemoFile& memo, TableLocks* locks, RecordBuffer& record);
        Error MarkEnd();
        // Where the memo file ended before the texts; none when the record had none to write.
        const std::optional<MemoFile::Mark>& Mark() const { return m_mark; }
        void Keep(RecordBuffer& record);

    private:
        MemoFile* m_memo = nullptr;
        TableLocks* m_locks = nullptr;
        RecordBuffer* m_record = nullptr;
        std::string m_before;
        std::optional<MemoFile::Mark> m_mark;
    };
    // The highest memo block from `from` on and below `below` that a stored record points to, 0
    // for none: one plain read of the memo fields, for a memo file cut short.
    Result<std::uint64_t> HighestHeldBlock(std::uint64_t from, std::uint64_t below) const;
    void UseMemo(std::unique_ptr<MemoFile> memo);
    // Writes the record's pending texts; the memo lock stays with texts.
    Error WriteMemos(RecordBuffer& record, bool sync, MemoTexts& texts);
    Error WritePending();
    // How many of the records written at offset reached the file whole, from the first on: what
    // the file holds there, compared with the bytes meant for it.
    std::uint32_t WholeRecordsAt(std::uint64_t offset, std::string_view records);
    void FlushIndexAfterStore(Error* indexUnwritten);
    // The index hook of a change: false when the change goes on without the index (which error
    // tells): an index that waits for room, and in a batch from now on one that ended its cycle
    // as unfinished.
    bool IndexFollows(const Error& error);
    Error WriteDateAndCount();
    // The date alone, as a change stamps it: the count there may have grown by another user's
    // append since this table read it, or stay above the records held in a file cut short,
    // which tells the next append that records were lost.
    Error WriteDate();
    // Refuses writes to a read-only table; first finishes a removal this table left unfinished.
    Error Writable();
    Error Rewrite(const std::function<bool(std::uint32_t, std::string_view)>& keep,
                  bool compressMemo, InPlaceCompaction::Progress inPlace,
                  std::uint32_t* madeWhole = nullptr);
    Error RewriteInPlace(InPlaceCompaction::Progress progress, std::uint32_t* madeWhole);
    // Finishes a removal that another writer left unfinished in the file.
    Error FinishUnfinished(bool& finished);
    // Cuts the file back to the records counted up to count, after an append that did not count.
    void CutBackTo(std::uint32_t count);

    FileSystem* m_fs;
    std::string m_path;
    std::unique_ptr<File> m_file;
    std::unique_ptr<MemoFile> m_memo;
    std::string m_memoPath; // empty without memo file
    std::unique_ptr<TableLocks> m_locks;
    TableHeader m_header;
    RecordBuffer m_record;
    bool m_readOnly;
    bool m_exclusive;
    std::unique_ptr<IndexHooks> m_index;

    std::uint32_t m_stated = 0;    // the header's count at the open
    bool m_unfinished = false;     // a removal of ours stopped halfway and is still to finish
    std::uint64_t m_knownSize = 0; // the file's size when it was last asked for
    bool m_batch = false;
    bool m_batchTookAppend = false;
    // The index gave up its change cycle in this batch: the rest of the batch goes on without it,
    // and its end marks the index again before the records count. What the index failed with.
    std::optional<Error> m_batchWithoutIndex;
    std::string m_unwritten;            // appended records not yet written, in a batch
    std::uint32_t m_unwrittenFirst = 0; // record number of the first of them
    // Where the table and its memo file ended when the batch began: a batch whose count does not
    // reach the disk cuts both back there, so that the room its records took is free again.
    std::uint32_t m_batchCount = 0;
    std::optional<MemoFile::Mark> m_batchMemo;
    bool m_batchChanged = false; // a record changed within the batch
    // Where the memo file ended before the texts of each record not yet written that has texts,
    // by record number: records that do not reach the file give their texts back too.
    std::vector<std::pair<std::uint32_t, MemoFile::Mark>> m_unwrittenMemos;
};

} // namespace dbase
