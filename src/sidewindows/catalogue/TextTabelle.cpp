#include "sidewindows/catalogue/TextTabelle.h"

#include "addressfile/TableHelpers.h"
#include "addressfile/memo/EintragsListe.h"
#include "dbase/FileSetReplacement.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/Separators.h"
#include "platform/SaveFile.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Common.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

std::vector<dbase::Field> Fields(const char* field, int length)
{
    return {{field, dbase::FieldType::Character, length}};
}

// The length the table at the path gives its text field, where that is more than the program's:
// a table another version wrote with a longer field keeps it, and its long entries stay whole.
int StoredLength(const QString& path, const char* field, int length)
{
    if (!QFileInfo::exists(path))
        return length;
    auto opened = dbase::Table::Open(NativePath(path));
    if (!opened)
        return length;
    const std::unique_ptr<dbase::Table> table = std::move(*opened);
    const auto index = table->FieldIndex(field);
    int stored = length;
    if (index && table->Fields()[size_t(*index)].type == dbase::FieldType::Character)
        stored = std::max(length, table->Fields()[size_t(*index)].length);
    return stored;
}

} // namespace

std::optional<QStringList> ReadTextTable(const QString& path, const char* field, int length,
                                         const Text& list)
{
    // A table without the text field, with a damaged header (a field of another type whose
    // length that type does not allow) or with a record that cannot be read, would show its
    // entries missing, and the save of the list that follows would write the file without them.
    const auto unreadable = [&] {
        ShowEntriesUnreadable(list, path);
        return std::nullopt;
    };
    std::unique_ptr<dbase::Table> table;
    if (QFileInfo::exists(path)) {
        auto opened = dbase::Table::Open(NativePath(path));
        // A file that takes no writes is still read: the window shows what it holds, and a save
        // says why it cannot be written.
        if (!opened && !RefusedWriteReason(path).isEmpty())
            opened = dbase::Table::Open(NativePath(path), {.readOnly = true});
        if (!opened) {
            const dbase::ErrorKind kind = opened.GetError().kind;
            if (kind == dbase::ErrorKind::Damaged || kind == dbase::ErrorKind::NotDataFile)
                return unreadable();
            ShowMessageWithPath(text::FileCannotBeOpened, path);
            return std::nullopt;
        }
        table = std::move(*opened);
    } else {
        // A folder that takes no file holds no entries either: the window opens with none, as
        // it is, and says why nothing can be saved there; saving tries again and says so again.
        const bool refused = !RefusedWriteReason(path).isEmpty();
        table = CreateTable(path, Fields(field, length), {},
                            refused ? text::NoEntriesStoredYet.Str() : QString());
        if (!table && refused)
            return QStringList();
        if (!table)
            return std::nullopt;
    }
    const auto index = table->FieldIndex(field);
    if (!index || table->Fields()[size_t(*index)].type != dbase::FieldType::Character)
        return unreadable();
    // So would a table cut short (by a copy or a full disk elsewhere).
    QStringList rows;
    const bool whole = ForEachLiveRecord(*table, [&](const dbase::RecordBuffer& record) {
        QString entry = cp1252::Decode(record.Text(*index));
        entry = WithoutTrailingWhite(entry.remove(sep::Keyword));
        if (!entry.isEmpty())
            rows.append(entry);
    });
    if (!whole)
        return unreadable();
    CloseTable(table);
    return rows;
}

std::unique_ptr<dbase::Table> LockTextTable(const QString& path)
{
    for (;;) {
        // Another save holds it only while it writes a few records.
        auto opened = dbase::Table::Open(NativePath(path), {.lockWait = std::chrono::seconds(3)});
        if (!opened && !RefusedWriteReason(path).isEmpty()) {
            ShowTableNotBuilt(path, path, text::FileNotChanged.Str());
            return nullptr;
        }
        if (!opened) {
            ShowMessageWithPath(text::FileCannotBeOpened, path);
            return nullptr;
        }
        std::unique_ptr<dbase::Table> table = std::move(*opened);
        if (!LockTable(*table))
            return nullptr;
        if (!table->Replaced())
            return table;
        // Another save put its successor in place while this one waited for the lock.
        table->Unlock();
    }
}

QString FitToStoredLength(const QString& entry, int length)
{
    int stored = 0;
    qsizetype kept = 0;
    while (kept < entry.size()) {
        const bool pair =
            entry[kept] == u'\r' && kept + 1 < entry.size() && entry[kept + 1] == u'\n';
        const int size = pair || entry[kept] == u'\n' ? 2 : 1;
        if (stored + size > length)
            break;
        stored += size;
        kept += pair ? 2 : 1;
    }
    return entry.left(kept);
}

bool WriteTextTable(const QString& path, const char* field, int length, const QStringList& rows,
                    const RecordWriteFailure& failure)
{
    length = StoredLength(path, field, length);
    // The file is replaced only once its successor is complete: a refusal, before or while
    // writing, leaves it as it was.
    RecordWriteFailure unchanged = failure;
    unchanged.path = path;
    unchanged.kept = text::FileNotChanged.Str();
    if (!failure.kept.isEmpty())
        unchanged.kept += u' ' + failure.kept;
    if (!CheckRoomForRecord(unchanged,
                            qint64(rows.size() + 1) * qint64(length + 1) + kLeastFreeToWrite))
        return false;
    dbase::FileSetReplacement replacement;
    const QString successor = QString::fromStdString(replacement.Add(NativePath(path)));
    // Too little room names the list's file, which stays as it was.
    auto table =
        CreateTable(successor, Fields(field, length), {.exclusive = true},
                    QFileInfo::exists(path) ? text::AppendRefusedFileKept.Str() : QString(), path);
    if (!table)
        return false;
    for (const QString& row : rows) {
        if (row.isEmpty())
            continue;
        qsizetype bad = -1;
        const std::string bytes = cp1252::Encode(row.left(length), &bad);
        table->Blank();
        table->Record().SetText(0, bytes);
        if (dbase::Error error = bad >= 0 ? dbase::Error{dbase::ErrorKind::Invalid, {}, "code page"}
                                          : table->Append()) {
            ReportWriteError(error, unchanged);
            return false;
        }
    }
    if (!CloseTable(table))
        return false;
    if (replacement.Commit()) {
        ShowMessageById(text::FileCopyFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    return true;
}

namespace {

// What became of the entries as read in the table stored since: for each, the text it has there
// now, nothing when it was deleted or its fate cannot be known; for the latter, the stored texts
// it may have been renamed to (empty when it was surely deleted). And the stored entries that
// stand for none of them, those it may have been renamed to among them.
struct StoredChanges
{
    std::vector<std::optional<QString>> now;
    std::vector<QStringList> maybe;
    QStringList added;
};

// Which of the entries found again (place -1: not found) keep their order among each other: the
// most of them that do, as the longest run of rising places.
std::vector<bool> KeptInOrder(const std::vector<int>& placeOf)
{
    // tails[l]: the entry that ends the run of length l + 1 with the lowest place so far.
    std::vector<int> tails, before(placeOf.size(), -1);
    for (std::size_t i = 0; i < placeOf.size(); ++i) {
        if (placeOf[i] < 0)
            continue;
        const auto at =
            std::lower_bound(tails.begin(), tails.end(), placeOf[i], [&](int entry, int place) {
                return placeOf[std::size_t(entry)] < place;
            });
        if (at != tails.begin())
            before[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(int(i));
        else
            *at = int(i);
    }
    std::vector<bool> inOrder(placeOf.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = before[std::size_t(i)])
        inOrder[std::size_t(i)] = true;
    return inOrder;
}

StoredChanges CompareStored(const QStringList& loaded, const QStringList& stored)
{
    // The entries kept as they were, each stored entry standing for one entry read.
    std::vector<int> placeOf(std::size_t(loaded.size()), -1);
    std::vector<int> entryAt(std::size_t(stored.size()), -1);
    QHash<QString, QList<int>> unmatched;
    for (int j = 0; j < stored.size(); ++j)
        unmatched[stored[j]].append(j);
    StoredChanges changes;
    changes.now.resize(std::size_t(loaded.size()));
    changes.maybe.resize(std::size_t(loaded.size()));
    for (int i = 0; i < loaded.size(); ++i) {
        const auto places = unmatched.find(loaded[i]);
        if (places == unmatched.end() || places->isEmpty())
            continue;
        placeOf[std::size_t(i)] = places->takeFirst();
        entryAt[std::size_t(placeOf[std::size_t(i)])] = i;
        changes.now[std::size_t(i)] = loaded[i];
    }
    // A change of an entry keeps its place, while new entries are appended: between two entries
    // kept in their order, as many new texts as entries gone are those entries renamed, and no
    // new text there is an entry gone. Otherwise which of them was renamed and which deleted
    // cannot be known: an entry gone may have become any new text that leaves room for the
    // renames before it (new entries follow every rename) and, where no entry was added, for
    // the new texts after it.
    // Only the entries kept in their order mark places: one he moved elsewhere says nothing of
    // the entries around it, and counts neither as gone nor as a neighbour.
    const std::vector<bool> inOrder = KeptInOrder(placeOf);
    std::vector<bool> renamedTo(std::size_t(stored.size()), false);
    int lastKept = -1;
    int lastPlace = -1;
    for (int i = 0; i <= loaded.size(); ++i) {
        if (i < loaded.size() && !inOrder[std::size_t(i)])
            continue;
        const int place = i < loaded.size() ? placeOf[std::size_t(i)] : int(stored.size());
        std::vector<int> fresh;
        for (int j = lastPlace + 1; j < place; ++j) {
            if (entryAt[std::size_t(j)] < 0)
                fresh.push_back(j);
        }
        std::vector<std::size_t> goneEntries;
        for (int k = lastKept + 1; k < i; ++k) {
            if (placeOf[std::size_t(k)] < 0)
                goneEntries.push_back(std::size_t(k));
        }
        const int gone = int(goneEntries.size());
        const int count = int(fresh.size());
        const bool atEnd = i == loaded.size();
        for (int k = 0; k < gone; ++k) {
            const std::size_t entry = goneEntries[std::size_t(k)];
            if (count == gone) {
                changes.now[entry] = stored[fresh[std::size_t(k)]];
                renamedTo[std::size_t(fresh[std::size_t(k)])] = true;
                continue;
            }
            const int first = atEnd || count > gone ? 0 : std::max(0, k - (gone - count));
            for (int j = first; j <= std::min(k, count - 1); ++j)
                changes.maybe[entry].append(stored[fresh[std::size_t(j)]]);
        }
        lastKept = i;
        lastPlace = place;
    }
    for (int j = 0; j < stored.size(); ++j) {
        if (entryAt[std::size_t(j)] < 0 && !renamedTo[std::size_t(j)])
            changes.added.append(stored[j]);
    }
    return changes;
}

bool HoldsInAnyCase(const QStringList& rows, const QString& text)
{
    return std::any_of(rows.begin(), rows.end(), [&](const QString& row) {
        return row.compare(text, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

MergedRows MergeRows(const QStringList& loaded, const std::vector<ListRow>& list,
                     const QStringList& stored, bool mineWins)
{
    const StoredChanges others = CompareStored(loaded, stored);
    QStringList listed;
    for (const ListRow& row : list)
        listed.append(row.text);
    MergedRows merged;
    // His version of an entry, where no other row of the list holds it already.
    const auto takeTheirs = [&](const std::optional<QString>& theirs, qsizetype own) {
        if (!theirs) {
            ++merged.removed;
            return;
        }
        ++merged.added;
        QStringList others = listed;
        if (own >= 0)
            others.removeAt(own);
        if (!HoldsInAnyCase(others, *theirs) && !HoldsInAnyCase(merged.rows, *theirs))
            merged.rows.append(*theirs);
    };
    std::vector<bool> kept(std::size_t(loaded.size()), false);
    QStringList dropped;
    QStringList leftAlone; // what the entries the list left may have been renamed to
    for (qsizetype index = 0; index < qsizetype(list.size()); ++index) {
        const ListRow& row = list[std::size_t(index)];
        if (row.origin < 0 || row.origin >= loaded.size()) {
            merged.rows.append(row.text);
            continue;
        }
        kept[std::size_t(row.origin)] = true;
        const QString& read = loaded[row.origin];
        const std::optional<QString>& theirs = others.now[std::size_t(row.origin)];
        const bool same = theirs ? *theirs == read || *theirs == row.text
                                 : others.maybe[std::size_t(row.origin)].contains(row.text);
        if (same) {
            merged.rows.append(row.text);
        } else if (row.text == read) {
            takeTheirs(theirs, index);
            // Left as it was, it may live on only under a name he gave it.
            if (!theirs)
                leftAlone.append(others.maybe[std::size_t(row.origin)]);
        } else {
            const QStringList& maybe = others.maybe[std::size_t(row.origin)];
            merged.clashes.push_back({read, theirs, row.text, maybe});
            if (mineWins) {
                merged.rows.append(row.text);
                dropped.append(maybe);
            } else {
                takeTheirs(theirs, index);
            }
        }
    }
    // Entries the list deleted: gone unless he renamed them, or may have.
    for (int i = 0; i < loaded.size(); ++i) {
        const std::optional<QString>& theirs = others.now[std::size_t(i)];
        const QStringList& maybe = others.maybe[std::size_t(i)];
        if (kept[std::size_t(i)] || (theirs ? *theirs == loaded[i] : maybe.isEmpty()))
            continue;
        merged.clashes.push_back({loaded[i], theirs, std::nullopt, maybe});
        if (!mineWins)
            takeTheirs(theirs, -1);
        else
            dropped.append(maybe);
    }
    // What he may have renamed an entry to whose version of the list is kept is not taken
    // besides it, unless it may as well be the new name of an entry the list left as it was:
    // dropped, that entry would be lost, though neither user deleted it.
    for (const QString& added : others.added) {
        if ((!dropped.contains(added) || leftAlone.contains(added)) &&
            !HoldsInAnyCase(merged.rows, added)) {
            merged.rows.append(added);
            ++merged.added;
        }
    }
    return merged;
}
