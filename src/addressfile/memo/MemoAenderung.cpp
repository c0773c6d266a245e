/*
 * Runs one read, edit and write of a memo while the record's lock is held, handing the decoded
 * text to the caller's edit in between. Each failing step shows its own message here, so the
 * caller has only the result to act on. From the encoding on, the steps share one error variable:
 * a step runs only when those before it left that variable empty.
 */
#include "addressfile/memo/MemoAenderung.h"

#include "addressfile/TableHelpers.h"
#include "foundation/Messages.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"

MemoAenderung ChangeMemoUnderLock(dbase::Table& table, std::uint32_t recNo, int memoField,
                                  const std::function<bool(QString&)>& edit,
                                  const std::function<void(dbase::RecordBuffer&)>& beforeWrite)
{
    if (table.LockRecord(recNo)) {
        ShowMessageById(text::RecordLockedForWrite, Buttons::Ok, Icon::Error);
        return MemoAenderung::Failed;
    }
    // Made only once the lock is held, so a refused lock is not released here, while each return
    // below releases it.
    struct Unlock
    {
        dbase::Table& table;
        std::uint32_t recNo;
        ~Unlock() { table.UnlockRecord(recNo); }
    } unlock{table, recNo};

    if (dbase::Error error = table.Go(recNo)) {
        ReportWriteError(error);
        return MemoAenderung::Failed;
    }
    // A record with any memo that cannot be read takes no change at all, whichever memo it is.
    if (UnreadableMemo(table.Record())) {
        ReportWriteError(MemoUnreadable(table));
        return MemoAenderung::Failed;
    }
    auto stored = table.Record().ReadMemo(memoField);
    if (!stored) {
        ReportWriteError(stored.GetError());
        return MemoAenderung::Failed;
    }
    QString memo = cp1252::Decode(*stored);
    if (!edit(memo))
        return MemoAenderung::Unchanged;
    // Stays -1 when each character fits the code page; otherwise the memo is not set and the
    // record not written.
    qsizetype bad = -1;
    const std::string bytes = cp1252::Encode(memo, &bad);
    dbase::Error error;
    if (bad >= 0)
        error = {dbase::ErrorKind::Invalid, table.Path(), "character outside the code page"};
    if (!error)
        error = table.Record().SetMemo(memoField, bytes);
    if (!error && beforeWrite)
        beforeWrite(table.Record());
    // Kept apart from the table's error: an index that could not be written is reported, but the
    // result is still Changed.
    dbase::Error index;
    if (!error)
        error = table.Change(&index);
    if (error) {
        ReportWriteError(error);
        return MemoAenderung::Failed;
    }
    ReportIndexUnwritten(index, table);
    return MemoAenderung::Changed;
}
