// The address table of one open address file with its production index: opening with the
// checks of an address table (rebuilding a missing index exclusively, aside), the order of
// browsing, positioning by address number, and writing records with their numbers and stamps.
// It shows no message: failures come back as a problem that the window reports.
#pragma once

#include "addressfile/Datensatzstand.h"
#include "addressfile/MaskObject.h"
#include "dbase/Error.h"
#include "dbase/ProductionIndex.h"
#include "dbase/Table.h"
#include "dbase/TableRecords.h"
#include "dbase/TagCursor.h"
#include "foundation/Messages.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class AdressTabelle
{
public:
    // Why an address file did not open.
    enum class Problem
    {
        None,
        Missing,           // the file does not exist
        MemoMissing,       // the file is there, its memo file is not
        NotDbf,            // no dBASE table
        CannotOpen,        // the system refused the file
        Damaged,           // the header contradicts itself: the damage says how
        NotTolvarin,       // a system field is missing
        NoRoomToIndex,     // the index needs twice the table's size free
        CannotIndexLocked, // the rebuild needs the file alone and others have it open
        IndexFailed,
        LockedForReading,
    };

    // Opens the file; the mask gives the tags when the index has to be built. The engine's file
    // layer is the real one unless one is given (tests give one that fails on purpose). A
    // damaged header gives Problem::Damaged and, when asked for, what is wrong with it; an index
    // that must be built anew without room for it Problem::NoRoomToIndex and the bytes it needs.
    static std::unique_ptr<AdressTabelle>
    Open(const QString& path, const std::vector<MaskObject>& mask, Problem& problem,
         dbase::FileSystem* fileSystem = nullptr, dbase::Damage* damage = nullptr,
         std::uint64_t* roomNeeded = nullptr);
    ~AdressTabelle();

    // Whether the index file was there when the file was opened but damaged, or its number or
    // deletion tag said something else than an address table's, so that it was built anew.
    bool IndexRebuiltAtOpen() const { return m_indexRebuiltAtOpen; }
    // Told whenever a read finds the index damaged and has it built anew from the records (no
    // error) or could not (the error), now and after every reopening.
    void SetDamageNotice(std::function<void(const dbase::Error&)> notice);

    // Makes the index file hold the tags of the mask (after the duplicate definition or the sort
    // orders changed): the tags that stay as they were keep their trees, the others are built
    // from the records. The file is held alone meanwhile.
    Problem BuildIndexes(const std::vector<MaskObject>& mask);
    // Runs work while this table has the file closed, so that work may hold it alone (to pack
    // it, say), and opens it again shared afterwards; the order in use is kept. A problem when
    // it could not be opened again: the table is then unusable.
    Problem WhileClosed(const std::function<void()>& work);

    QString Path() const { return m_path; }
    dbase::Table& Table() { return *m_table; }
    // False while the file is closed for work on it (WhileClosed) or could not be opened again.
    bool IsOpen() const { return m_table && m_records; }
    const std::vector<dbase::Field>& Fields() const { return m_table->Fields(); }
    std::optional<int> FieldIndex(const QString& name) const;
    dbase::RecordBuffer& Record() { return m_table->Record(); }

    // The sort orders made from the mask's sort definitions, as "Name".
    QStringList SortNames() const;
    // The sort order in use; empty for the order of address numbers.
    QString CurrentSort() const { return m_sortName; }
    bool SelectSort(const QString& name);
    // The tag of the order in use; none when the file has no index.
    std::optional<int> SortTag() const { return m_sortTag; }
    // The production index; null while the file has none.
    dbase::ProductionIndex* Index() const;
    // The records as a search reads them.
    const dbase::RecordSource& Records() const { return *m_records; }

    // Moves in the current order; the record is read into the buffer. End() after the last.
    dbase::Error Top();
    dbase::Error Bottom();
    // The record with the lowest address number, the current order kept for moving on from it.
    dbase::Error TopByNumber();
    dbase::Error Skip(long n);
    bool AtEnd() const { return m_cursor->Eof(); }
    bool AtBeginning() const { return m_cursor->Bof(); }
    std::uint32_t RecNo() const { return m_cursor->RecNo(); }
    // Positions on the record with the address number; false when there is none.
    bool GoToNumber(int number, dbase::Error* error = nullptr);
    // The same, or with orNext, when that record is gone, on the one with the next higher number;
    // false when there is none.
    bool GoToNumberOrNext(int number, bool orNext, dbase::Error* error = nullptr);
    // The NUMER of the record in the buffer.
    int CurrentNumber() const;
    std::uint32_t RecordCount();

    // The next free number of an address-number field (its tag's highest value plus one).
    std::optional<qint64> NextFieldNumber(const QString& field, dbase::Error& error);

    // The address number a new record must lie beyond: the highest in the file, and in a file
    // cut short beyond any a lost record can have had, and beyond every number secondary
    // addresses and other tables' rows still link to. Moves the table's record; the caller holds
    // the lock that keeps the number free.
    dbase::Error HighestNumber(int& highest);
    // The same from the highest numbers a live and a deleted record hold.
    int BeyondLost(int live, int deleted) const;
    // Raises highest to the highest address number live secondary addresses still carry, and
    // rows of other tables still link to (LinkedNumbers), so that a new record never takes over
    // those of an address that is gone.
    dbase::Error BeyondLinked(int& highest) const;
    // Appends the buffer as a new record with the next address number, under a lock of the
    // whole table; creator stamped unless the user is nobody ("@"). A record stored whose index
    // could not be written is stored: that failure goes to indexUnwritten when given (Table).
    dbase::Error AppendRecord(const QString& user, int& number,
                              dbase::Error* indexUnwritten = nullptr);
    // Writes the buffer over the current record with the change stamp; the record is locked.
    // Refused (MemoUnreadable) when a memo of the stored record cannot be read.
    dbase::Error UpdateRecord(const QString& user, dbase::Error* indexUnwritten = nullptr);
    // The buffered record as a change of the form begins from it. The change stamp and the lists
    // of keywords and documents do not count: the form's save writes its own stamp, and the side
    // bars change the lists entry by entry under the record's lock.
    Datensatzstand StandForChange() const;
    // Marks the current record deleted with its change stamp, written together, so that the
    // record names who deleted it and when. The caller holds the record's lock.
    dbase::Error DeleteRecord(const QString& user, dbase::Error* indexUnwritten = nullptr);

    // A tag of the production index (a quick-search tag "FIELD_", say) by name.
    std::optional<int> FindTag(const QString& name) const;
    // Reads the record into the buffer and puts the browsing order on it.
    dbase::Error GoToRecNo(std::uint32_t recNo);
    // The same for a record known by its number and its address number, without a seek in the
    // index (which another user's long run may hold for seconds): NotFound when the record there
    // is deleted or holds another address number (the file was packed meanwhile).
    dbase::Error GoToRecNoOf(std::uint32_t recNo, int number);

private:
    // Sets the change stamp (who, unless "@", and today) in the buffer.
    void Stamp(const QString& user);
    AdressTabelle(QString path, std::unique_ptr<dbase::Table> table);
    // The index file built for the mask's tags: every tag anew (a damaged file), or only those
    // that are new or changed.
    enum class IndexBuild
    {
        Whole,
        ChangedTags,
    };
    Problem MakeIndexes(const std::vector<MaskObject>& mask, IndexBuild build);
    void ResetCursor();
    dbase::Error Read();
    std::optional<int> Tag(const std::string& name) const;
    // The record of the tag's last entry (0 when it has none), from the records themselves when
    // the index cannot be read for want of room.
    dbase::Error LastInTag(int tag, std::uint32_t& recNo);

    QString m_path;
    std::unique_ptr<dbase::Table> m_table;
    std::unique_ptr<dbase::TableRecords> m_records;
    std::unique_ptr<dbase::TagCursor> m_cursor;
    std::optional<int> m_sortTag;
    QString m_sortName;
    bool m_indexRebuiltAtOpen = false;
    // What the last build of the index that found no room needed.
    std::uint64_t m_roomNeeded = 0;
    std::function<void(const dbase::Error&)> m_damageNotice;
};

// The message for a file that did not open, with the number of its text. An index without room
// to be built says how much it needs when that is known (roomNeeded).
QString OpenProblemText(AdressTabelle::Problem problem, const QString& path, int* id,
                        dbase::Damage damage = dbase::Damage::None, std::uint64_t roomNeeded = 0);
// That message as it is shown: too little space warns, as wherever the program lacks it; every
// other problem is an error.
Message OpenProblemMessage(AdressTabelle::Problem problem, const QString& path,
                           dbase::Damage damage = dbase::Damage::None,
                           std::uint64_t roomNeeded = 0);
