// A table of one text field whose records a list window shows and saves as a whole: the keyword
// catalogue, the text modules. Reading leaves out deleted and empty records; writing replaces
// the file only once its successor is complete, so a failed save leaves the old contents whole.
#pragma once

#include "addressfile/TableHelpers.h"
#include "dbase/Table.h"
#include "resources/Text.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The entries in record order, character 31 and trailing blanks removed; the file is made,
// empty, when it does not exist. Nothing after a message, also when the table has no such text
// field, its header is damaged, a record cannot be read or the file was cut short of records its
// header counts: a list of the rest, saved, would replace them. The message names the list by
// its first sentence (`list`, see ShowEntriesUnreadable).
std::optional<QStringList> ReadTextTable(const QString& path, const char* field, int length,
                                         const Text& list);

// The existing table at the path, open with every record locked: held from the re-read of a save
// through its write, so that two saves never join the same contents. A save replaces the file
// by renaming a successor over it, so the lock is taken again on a file that took the place of
// the one opened meanwhile. Nothing after a message (20367 when the lock cannot be had).
std::unique_ptr<dbase::Table> LockTextTable(const QString& path);

// The longest start of the entry whose stored form fits the field: each line break is stored
// as the two characters CR LF, and a pair is never split.
QString FitToStoredLength(const QString& entry, int length);

// Writes the non-empty entries, in order, as the whole table; false after a message, which says
// that the file was not changed, then what the failure keeps and what to do then. A table whose
// text field is longer than `length` keeps its own length.
bool WriteTextTable(const QString& path, const char* field, int length, const QStringList& rows,
                    const RecordWriteFailure& failure = {});

// A row of a list read from such a table: its text, and the place in the list as read of the
// entry it was read as; -1 for a row added since.
struct ListRow
{
    QString text;
    int origin = -1;
};

// An entry that another user changed, and this list too, in another way, since both read it:
// the text both read, and what each made of it; nothing where one deleted it. Where his file
// cannot tell whether he deleted or renamed it, theirs is nothing and maybe names the texts
// he may have renamed it to.
struct RowClash
{
    QString read;
    std::optional<QString> theirs;
    std::optional<QString> mine;
    QStringList maybe;
};

// What a list read from such a table is saved as when another user saved the table since
// (stored differs from loaded, what the list was read from). His changes are found by comparing
// stored with loaded: an entry gone is one he deleted, or renamed when a new text stands in its
// place between the same neighbours kept in their order (entries he added stand at the end, and
// one he moved is no neighbour); where the new texts there are fewer or more than the entries
// gone, each of those may be deleted or renamed. They are taken over into the list, a rename in
// the row's place, unless the list changed the same entry otherwise: then mineWins decides whose
// version stays, and the clash is named; where the list's version stays, nothing he may have
// renamed the entry to is taken besides it, unless it may also be the new name of an entry the
// list left as it was. Entries
// he added that the list does not hold in any letter case follow the list's rows; no text stands
// twice in any letter case. The counts say how much of his work was taken over.
struct MergedRows
{
    QStringList rows;
    int added = 0;
    int removed = 0;
    std::vector<RowClash> clashes;
};
MergedRows MergeRows(const QStringList& loaded, const std::vector<ListRow>& list,
                     const QStringList& stored, bool mineWins);
