// The steps every user of an address file's tables takes: open, create, lock, append, store and
// close, each telling the user itself why it failed, so that callers only look at the result.
#pragma once

#include "dbase/Table.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "resources/Text.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The path as the engine takes it.
std::string NativePath(const QString& path);

enum class OpenOutcome
{
    Opened,
    Failed,  // the user was told why
    Missing, // the user was told that the file does not exist
};

// Opens the table shared (or as the options say). An expected field count other than 0 refuses a
// table with another count. Messages: 20118 missing, 20121 no dBASE file, 20120 wrong field
// count, a damaged header its damage (DamagedTableText), 20114 any other failure.
std::unique_ptr<dbase::Table> OpenTable(const QString& path, int expectedFields,
                                        OpenOutcome* outcome = nullptr,
                                        const dbase::OpenOptions& options = {});

// Creates the table and leaves it open. Messages: 20127 disk full (FileCreateNoRoomText with
// `kept`, what stays as it was), 20115 otherwise (ShowTableNotBuilt); each names `shown`, the file
// the table is made for, where the table is its successor built beside it, and the path otherwise.
std::unique_ptr<dbase::Table> CreateTable(const QString& path, std::vector<dbase::Field> fields,
                                          const dbase::CreateOptions& options = {},
                                          const QString& kept = {}, const QString& shown = {});

// Message 20115 for a table that could not be made at `at` for the file `shown`: the path on its
// own line, why where the system tells it (a write-protected medium, no right to the folder, a
// folder of the name), what stays as it was (`kept`) and what to do: `otherFolder` where the
// user can choose another place, else to get the right or lift the write protection. The
// warning icon where the user can mend it, the error icon otherwise.
void ShowTableNotBuilt(const QString& shown, const QString& at, const QString& kept = {},
                       const QString& otherFolder = {});

// Every record and the append lock; 20367 when another user holds one.
bool LockTable(dbase::Table& table);

// What the message of a record that could not be written says besides its reason: the table
// written (the file the engine names when empty), what is kept of the work (the record typed
// stays in the form, the records imported so far stay stored) and, after the advice to free
// room, what to do then. Empty parts are left out.
struct RecordWriteFailure
{
    QString path;
    QString kept;
    QString then;
};

// Stores the buffer over the current record. Messages: 20123 locked, 20125 otherwise (laid out as
// RecordWriteFailureText); a record stored whose index could not be written says so
// (ReportIndexUnwritten) and counts as stored.
bool FlushTable(dbase::Table& table, bool unlock, const RecordWriteFailure& failure = {});

// The program's rule before writing a record (or `needed` bytes, where a save needs more): with
// less free on the drive of the failure's path, 20005 with the path, the room needed and free,
// what is kept, the advice and what to do then (the warning icon). False after the message; a
// drive that cannot tell its room passes.
bool CheckRoomForRecord(const RecordWriteFailure& failure, qint64 needed = kLeastFreeToWrite);

// Prepares the buffer for a new record, blank. With a path, refuses below 12400 free bytes on its
// drive (CheckRoomForRecord for the path, saying that the file was not changed); 20367 when the
// append lock is held elsewhere.
bool BeginAppendRecord(dbase::Table& table, const QString& path, bool unlock);

// Stores the prepared record at the end. Messages: 20124 a unique key exists, 20123 locked, 20126
// disk full, the file cut short (AppendMeetsALostRecord) with its path, 20125 otherwise (20126 and
// 20125 as RecordWriteFailureText, with the table's path unless the failure names another); the
// index as for FlushTable. keptAndAdvice tells, after the reason of a refusal for a file cut
// short, what stays as it was and what to do; by default that the file is unchanged and the
// backup advice. failedAs, when given, tells the kind of a failure.
bool FinishAppendRecord(dbase::Table& table, bool unlock, const QStringList& keptAndAdvice = {},
                        const RecordWriteFailure& failure = {},
                        dbase::ErrorKind* failedAs = nullptr);
// The refusal of a new record in a table cut short: its first sentence, the path on a line of its
// own, then the reason and keptAndAdvice.
QString AppendRefusedText(const QString& path, const QStringList& keptAndAdvice);

// Writes what is pending and closes the table; 20119 when the writing failed. The table is closed
// either way.
bool CloseTable(std::unique_ptr<dbase::Table>& table);

// Visits the records of the table that are not deleted, in order. False, after visiting those
// before it, where the table is cut short (its header counts records the file no longer holds) or
// a record cannot be read: a list read from it would pass for all of it, and a save of that list
// would write the file without the rest.
bool ForEachLiveRecord(dbase::Table& table,
                       const std::function<void(const dbase::RecordBuffer&)>& visit);

// What is wrong with a damaged table's header, then the path and what to do; empty when the
// error names no such damage.
QString DamagedTableText(const dbase::Error& error, const QString& path);
// The same with another advice, for a file whose remedy is its own.
QString DamagedTableText(const dbase::Error& error, const QString& path, const Text& advice);
// The damage alone, as the texts above name it (ending in a line feed); empty when the error names
// no damage of the header.
QString HeaderDamageText(const dbase::Error& error);
// DamagedTableText for a table of the program's own at path, without a message; empty when it
// opens, is missing or fails otherwise. Such a file that reads as no table at all (its first
// bytes overwritten) has a damaged header.
QString DamagedTableText(const QString& path);
// The damage alone of such a table (HeaderDamageText); empty as above. One cut inside its first
// bytes (CutInsideTheHeader) is told as cut short.
QString OwnTableDamageText(const QString& path);
// Whether the file begins as a table of ours does but ends inside the first bytes of its header:
// cut short, not of another format.
bool CutInsideTheHeader(const QString& path);
// The message for a file that is no table at all: no Tolvarin file, its path, and for a letter
// where letters are opened.
QString NotATableText(const QString& path);
// The message for a table of another dBASE program: no Tolvarin file, its path, and that its
// records can be imported.
QString ForeignTableText(const QString& path);

// 20114 and the path, and for a file of no bytes why ("Die Datei ist leer.").
QString CannotOpenText(const QString& path);

// A message about a file: the text, then the path (error icon). For 20114, CannotOpenText.
void ShowMessageWithPath(const Text& text, const QString& path);
// A refusal because of a file, laid out as the messages about files are: the text's first
// sentence, the path on a line of its own, then the reason and what to do.
QString RefusalWithPathText(const Text& text, const QString& path);
// RefusalWithPathText shown with the error icon.
void ShowRefusalWithPath(const Text& text, const QString& path);

// A list kept in a table of its own (a catalogue, the text modules, the search services) whose
// entries cannot be read, laid out as a damaged mask: why, the path on a line of its own, then
// which list it is, that the addresses are not affected, that the file is left as it is and what
// to do (error icon).
QString EntriesUnreadableText(const Text& list, const QString& path);
void ShowEntriesUnreadable(const Text& list, const QString& path);

// Tells the user, with the path, that the table lost records at its end: its header counted more
// when it was opened than the file holds; what follows from it, when given, stands below the
// path. The error icon where the loss stops what the user did, the warning icon where the file
// opens and can be used. False, and nothing said, when it holds them all.
bool ReportIncompleteTable(dbase::Table& table, const QString& path,
                           const QString& consequence = {}, Icon icon = Icon::Error);
// The message's text alone; empty when the table holds all its records.
QString IncompleteTableText(dbase::Table& table, const QString& path);
// The words of that text for what the table's records are: several left, one left, none left,
// and the only one lost (each with %1 the records left and %2 those the header counts).
struct IncompleteWords
{
    const Text& many;
    const Text& oneLeft;
    const Text& noneLeft;
    const Text& onlyOne;
};
QString IncompleteTableText(dbase::Table& table, const QString& path, const IncompleteWords& words);

// Tells the user, with the path, that packing kept what the file still held of a record lost at
// its end: recNo is its number in the damaged file, entry what the kept part names it by (empty
// when that was cut away). Warning icon; nothing for recNo 0.
void ReportPartOfARecordKept(std::uint32_t recNo, const QString& entry, const QString& path);

// Whether an append failed because the table was cut short and the new record would go over what
// the file still holds of the first record it lost: refused wherever a record is appended.
bool AppendMeetsALostRecord(const dbase::Error& error, dbase::Table& table);

// Tells the user why a record could not be written, as the two steps above do.
void ReportWriteError(const dbase::Error& error, const RecordWriteFailure& failure = {});
// The text of 20126 (a full disk) or 20125 (another failure) laid out as the program's room
// messages: the first sentence, the path on a line of its own, then in one paragraph the reason
// (no room; for 20125 what the system tells, if anything), what is kept and, for a full disk, the
// advice to free room and what to do then.
QString RecordWriteFailureText(bool diskFull, const RecordWriteFailure& failure);

// The refusal of a change to the table's record whose memo text could not be read: written, the
// text the window put in its place would replace it. ReportWriteError names the memo file.
dbase::Error MemoUnreadable(const dbase::Table& table);
// The first memo field of the record whose stored text cannot be read (the memo file is damaged
// or cut short); none when all of them can.
std::optional<int> UnreadableMemo(const dbase::RecordBuffer& record);
// The table's memo file, as a message names it.
QString MemoPathOf(const dbase::Table& table);

// The records a run over many records passed over because a memo of theirs cannot be read
// (UnreadableMemo): changed, it would lose it. The run goes on with the others.
struct LeftOutRecords
{
    int count = 0;
    std::uint32_t first = 0; // record number of the first passed over
    void Add(std::uint32_t recNo)
    {
        if (count++ == 0)
            first = recNo;
    }
};
// The closing words on them: the count of records changed, the first passed over by its name
// (its address number when it has none) and how many, and the memo file.
QString LeftOutText(const LeftOutRecords& left, int changed, const QString& firstName,
                    const QString& memoPath);

// Runs a read of the index, and once more when it found a tree damaged: the index has then been
// built anew (the user is told), but what the first read gathered may be wrong.
template <typename Read>
dbase::Error ReadOnceMoreIfDamaged(Read&& read)
{
    dbase::Error error = read();
    if (error.kind == dbase::ErrorKind::Damaged)
        error = read();
    return error;
}

// Why a read of a table or its index failed, in one sentence for a message.
QString ReadFailureText(const dbase::Error& error);
// Tells the user that a check before a save could not be made (text with %1 for the reason).
void ReportCheckNotMade(const Text& check, const dbase::Error& error);

// Tells the user that a record is stored although its index could not be written, and that the
// index is built anew (warning icon). An index that waits for room on the disk is told of once,
// until a save of the table writes its index again (no failure).
void ReportIndexUnwritten(const dbase::Error& indexError, const dbase::Table& table);

// What an index that waits for room on the disk (a full disk's error) needs and what is free.
QString IndexWaitsForRoomText(const dbase::Error& error);
// The same for the bytes needed and free.
QString IndexWaitsForRoomText(std::uint64_t needed, qint64 free);
// The highest address number of addressFile that a record of a damaged table links to, read from
// the table's bytes: a damaged header says nothing sound about where the records lie, but each
// still holds a run of at least `digits` digits directly followed by its address file's name, and
// its address number is the eight of the last `digits` that start at `numberAt`. A run followed
// by another file's name, or by none, counts for nothing.
int HighestLinkedNumberInBytes(const QString& path, const QString& addressFile, qsizetype digits,
                               qsizetype numberAt);
// A text of room on the disk (%1 the room needed, %2 what is free, each in KB or MB), such as an
// index's without room, for those bytes.
QString IndexRoomText(const Text& said, std::uint64_t needed, qint64 free);

// Tells the user that moving or searching in the file's order (or what the refusal names) cannot
// be done while its index waits for room on the disk.
void ReportIndexOrderWaits(const dbase::Error& error);
void ReportIndexOrderWaits(const dbase::Error& error, const Text& refused);

// What the five status panes show.
using PaneTexts = std::array<QString, 5>;

// Says in the status bar, at once, that an index file is being built, and returns what the panes
// showed before; the document writes its panes anew after a build.
PaneTexts ShowIndexing();
// Puts back what the panes showed before a build that failed, for its message and for when no
// document may be left to do it.
void EndIndexing(const PaneTexts& before);
