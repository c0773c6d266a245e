/*
 * Wraps opening, creating, locking, writing and closing of tables so that failures reach the user
 * as worded messages and the caller as a plain result. Appending takes two steps:
 * BeginAppendRecord locks and blanks a record, the caller fills it, and FinishAppendRecord writes
 * it. Writes report two errors apart, one for the record and one for its index; a record whose
 * index could not follow still counts as stored. The functions that return a text build the
 * wording, and the Show and Report functions display it. The one state kept here is the set of
 * indexes whose wait for room was already told.
 */
#include "addressfile/TableHelpers.h"

#include "dbase/Companion.h"
#include "dbase/TableHeader.h"
#include "foundation/FileHelpers.h"
#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "platform/DiskSpace.h"
#include "platform/Paths.h"
#include "platform/SaveFile.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "shell/StatusPanes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

// An existing file of 0 bytes gets a second line that says so. A missing file or a folder does
// not, as isFile is false for both.
QString CannotOpenText(const QString& path)
{
    const QFileInfo file(path);
    return text::FileCannotBeOpened.Str() + path +
           (file.isFile() && file.size() == 0 ? u'\n' + text::FileOfNoBytes.Str() : QString());
}

// Texts are told apart by id; the one for a file that cannot be opened takes the longer wording,
// the others just get the path appended.
void ShowMessageWithPath(const Text& text, const QString& path)
{
    ShowMessageText(text.id == text::FileCannotBeOpened.id ? CannotOpenText(path)
                                                           : text.Str() + path,
                    Buttons::Ok, Icon::Error);
}

// The path goes between the first sentence of the text and the rest, so the text must be written
// with its main statement first.
QString RefusalWithPathText(const Text& text, const QString& path)
{
    const auto [first, rest] = SplitFirstSentence(text);
    return FileProblemText(first, path, {rest});
}

void ShowRefusalWithPath(const Text& text, const QString& path)
{
    ShowMessageText(RefusalWithPathText(text, path), Buttons::Ok, Icon::Error);
}

namespace {

// What keeps the entries of a list's table from being read, as the damaged tables are told: its
// header, the records it lost, or else that it is damaged or of another kind.
QString EntriesDamageText(const QString& path)
{
    // Opened only to find the cause. If it fails, the header is asked for its damage; if it
    // succeeds, the record counts are compared.
    auto opened = dbase::Table::Open(NativePath(path), {});
    if (!opened) {
        const QString damage = OwnTableDamageText(path);
        return damage.isEmpty() ? text::EntriesOfAnotherKind.Str() : damage;
    }
    // Asked for without a path, because FileProblemText places the path itself.
    const QString lost = IncompleteTableText(**opened, {});
    return lost.isEmpty() ? text::EntriesOfAnotherKind.Str() : lost;
}

} // namespace

QString EntriesUnreadableText(const Text& list, const QString& path)
{
    return FileProblemText(EntriesDamageText(path), path,
                           {list.Str(), text::EntriesUnreadable.Str()});
}

void ShowEntriesUnreadable(const Text& list, const QString& path)
{
    ShowMessageText(EntriesUnreadableText(list, path), Buttons::Ok, Icon::Error);
}

// Empty when the error is no damage of the header, so the caller can tell that another message is
// needed.
QString DamagedTableText(const dbase::Error& error, const QString& path)
{
    return DamagedTableText(error, path, text::TableDamagedAdvice);
}

QString DamagedTableText(const dbase::Error& error, const QString& path, const Text& advice)
{
    // The path is added only to a text that exists; otherwise a bare path would look like a damage
    // to callers that test for empty.
    const QString damage = HeaderDamageText(error);
    return damage.isEmpty() ? damage : damage + path + u'\n' + advice.Str();
}

QString HeaderDamageText(const dbase::Error& error)
{
    if (error.kind != dbase::ErrorKind::Damaged)
        return {};
    switch (error.damage) {
    case dbase::Damage::HeaderBeyondFile:
        return text::TableHeaderBeyondFile.Str();
    case dbase::Damage::HeaderCut:
        return text::TableHeaderCut.Str();
    case dbase::Damage::HeaderLength:
        return text::TableHeaderLengthWrong.Str();
    case dbase::Damage::FieldType:
        return text::TableFieldTypeWrong.Str();
    case dbase::Damage::FieldLength:
        return text::TableFieldLengthWrong.Str();
    case dbase::Damage::RecordLength:
        return text::TableRecordLengthWrong.Str();
    // These kinds leave the switch and give the empty text; ReportWriteError has messages of its
    // own for the first three.
    case dbase::Damage::RecordLost: // no damage of the header
    case dbase::Damage::Replaced:
    case dbase::Damage::MemoUnreadable:
    case dbase::Damage::None:
        break;
    }
    return {};
}

QString IncompleteTableText(dbase::Table& table, const QString& path)
{
    return IncompleteTableText(table, path,
                               {text::TableIncomplete, text::TableIncompleteOneLeft,
                                text::TableIncompleteNoneLeft, text::TableIncompleteOnlyOne});
}

// Empty when the table holds at least as many records as it states. With 1200 stated and 1150
// present the text for many is taken, with 1150 for %1 and 1200 for %2.
QString IncompleteTableText(dbase::Table& table, const QString& path, const IncompleteWords& words)
{
    const std::uint32_t present = table.RecCount();
    if (table.StatedCount() <= present)
        return {};
    // The single stated record is tested first: with 1 stated and 0 present, the test for none
    // left would hold as well and hide the more exact wording.
    const Text& shown = table.StatedCount() == 1 ? words.onlyOne
                        : present == 0           ? words.noneLeft
                        : present == 1           ? words.oneLeft
                                                 : words.many;
    // The path is appended after the replacements, so a "%1" in a file name stays as it is.
    return shown.Str()
               .replace(QStringLiteral("%1"), GroupedNumber(present))
               .replace(QStringLiteral("%2"), GroupedNumber(table.StatedCount())) +
           path;
}

// True means that the table is incomplete and the user has been told, not that the report went
// well. The consequence, if given, takes a line of its own.
bool ReportIncompleteTable(dbase::Table& table, const QString& path, const QString& consequence,
                           Icon icon)
{
    const QString shown = IncompleteTableText(table, path);
    if (shown.isEmpty())
        return false;
    ShowMessageText(shown + (consequence.isEmpty() ? QString() : u'\n' + consequence), Buttons::Ok,
                    icon);
    return true;
}

void ReportPartOfARecordKept(std::uint32_t recNo, const QString& entry, const QString& path)
{
    // Record number 0 stands for nothing kept, so callers can pass their result on without a test.
    if (recNo == 0)
        return;
    // The entry's name goes in after the number, so a "%1" inside the name is not replaced.
    const Text& shown = entry.isEmpty() ? text::PartOfALostRecordKept : text::PartOfALostEntryKept;
    ShowMessageText(shown.Str()
                            .replace(QStringLiteral("%1"), GroupedNumber(recNo))
                            .replace(QStringLiteral("%2"), entry) +
                        path,
                    Buttons::Ok, Icon::Warning);
}

// The table layer takes paths as bytes. Paths that come back from it in errors or from Path() are
// read with QFile::decodeName, the reverse of this; another conversion could garble umlauts.
std::string NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// An empty text has several meanings: the file is missing, has no bytes, opens as a table, or
// fails for a reason that is no header damage. Callers choose their own wording for these.
QString OwnTableDamageText(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.size() == 0)
        return {};
    auto opened = dbase::Table::Open(NativePath(path), {});
    if (opened)
        return {};
    // The program wrote this file as a table: one that reads as none lost its header, or all but
    // its first bytes.
    if (opened.GetError().kind == dbase::ErrorKind::NotDataFile)
        return CutInsideTheHeader(path) ? text::TableHeaderCut.Str()
                                        : text::TableHeaderUnreadable.Str();
    return HeaderDamageText(opened.GetError());
}

// True only for a file shorter than the header's fixed start whose first byte is still one of the
// three known table versions. That byte tells a table cut short from a small file of another kind.
bool CutInsideTheHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() >= qint64(dbase::HeaderPrefix))
        return false;
    char first = 0;
    if (!file.getChar(&first))
        return false;
    // Where char is signed, a byte of 0x80 or above would be negative and match no version; the
    // unsigned type prevents that.
    const auto version = std::uint8_t(first);
    return version == dbase::version::Plain || version == dbase::version::DBase3Memo ||
           version == dbase::version::DBase4Memo;
}

QString DamagedTableText(const QString& path)
{
    const QString damage = OwnTableDamageText(path);
    return damage.isEmpty() ? damage : damage + path + u'\n' + text::TableDamagedAdvice.Str();
}

QString NotATableText(const QString& path)
{
    // A letter, known by its suffix in upper or lower case, gets a further sentence on how it is
    // opened.
    if (QFileInfo(path).suffix().compare(u"brf", Qt::CaseInsensitive) != 0)
        return text::NotATolvarinFile.Str() + path;
    return FileProblemText(text::NotATolvarinFile.Str(), path,
                           {text::LetterIsOpenedAsALetter.Str()});
}

QString ForeignTableText(const QString& path)
{
    return FileProblemText(text::NotATolvarinFile.Str(), path,
                           {text::ForeignTableCanBeImported.Str()});
}

// Returns null after telling the user why. The outcome, where wanted, separates a missing file
// from one that failed to open, so a caller can create the first and leave the second alone.
std::unique_ptr<dbase::Table> OpenTable(const QString& path, int expectedFields,
                                        OpenOutcome* outcome, const dbase::OpenOptions& options)
{
    auto result = [&](OpenOutcome value) {
        if (outcome)
            *outcome = value;
    };
    // Tested before opening, so a missing file gets its own message and outcome instead of a
    // general failure.
    if (!QFileInfo::exists(path)) {
        ShowMessageWithPath(text::FileDoesNotExistColon, path);
        result(OpenOutcome::Missing);
        return nullptr;
    }
    auto opened = dbase::Table::Open(NativePath(path), options);
    if (!opened) {
        // Worked out up front, but shown only after the tests for an empty file and for a file
        // that is no table, whose messages are more exact.
        const QString damaged = DamagedTableText(opened.GetError(), path);
        // A file of no bytes is no other program's file: the user learns it is empty.
        if (QFileInfo(path).size() == 0)
            ShowMessageWithPath(text::FileCannotBeOpened, path);
        else if (opened.GetError().kind == dbase::ErrorKind::NotDataFile)
            ShowMessage({text::NotATolvarinFile.id, NotATableText(path), Buttons::Ok, Icon::Error});
        else if (!damaged.isEmpty())
            ShowMessageText(damaged, Buttons::Ok, Icon::Error);
        else
            ShowMessageWithPath(text::FileCannotBeOpened, path);
        result(OpenOutcome::Failed);
        return nullptr;
    }
    std::unique_ptr<dbase::Table> table = std::move(*opened);
    // An expected count of 0 accepts any structure. On a mismatch the table is closed before the
    // message, so the file is not held while the user reads it.
    if (expectedFields != 0 && int(table->Fields().size()) != expectedFields) {
        table.reset();
        ShowMessageWithPath(text::NotATolvarinFile, path);
        result(OpenOutcome::Failed);
        return nullptr;
    }
    result(OpenOutcome::Opened);
    return table;
}

// The table is built at path, while shown is the name the user knows, for a table first built
// elsewhere; if shown is empty, path serves for both.
std::unique_ptr<dbase::Table> CreateTable(const QString& path, std::vector<dbase::Field> fields,
                                          const dbase::CreateOptions& options, const QString& kept,
                                          const QString& shown)
{
    auto created = dbase::Table::Create(NativePath(path), std::move(fields), options);
    if (!created) {
        const QString named = shown.isEmpty() ? path : shown;
        if (created.GetError().kind == dbase::ErrorKind::DiskFull)
            ShowMessage({text::FileCreateDiskFull.id, FileCreateNoRoomText(named, kept),
                         Buttons::Ok, Icon::Warning});
        else
            ShowTableNotBuilt(named, path, kept);
        return nullptr;
    }
    return std::move(*created);
}

void ShowTableNotBuilt(const QString& shown, const QString& at, const QString& kept,
                       const QString& otherFolder)
{
    // The reason is looked for at the place of writing. Only when none is found there is the shown
    // name tested, as a folder of that name can stand in the way.
    QString reason = RefusedWriteReason(at);
    if (reason.isEmpty() && QFileInfo(shown).isDir())
        reason = text::NameTakenByFolder.Str();
    QString advice;
    // Advice follows from the reason by comparing the finished texts, so these tests hold only
    // while the reason is passed on unchanged. A reason not listed leaves the advice empty.
    if (!otherFolder.isEmpty())
        advice = AdviceFor(
            reason,
            {.otherFolder = otherFolder, .existingFolder = otherFolder, .otherName = otherFolder});
    else if (reason == text::FolderNoRight.Str())
        advice = text::GetTheWriteRight.Str();
    else if (reason == text::ReadOnlyMedium.Str())
        advice = text::LiftWriteProtection.Str();
    else if (reason == text::FileAccessDenied.Str())
        advice = text::GetTheFileWriteRight.Str();
    // Comes last because it replaces what was chosen above: with a folder under that name,
    // renaming the folder or taking another place is what helps.
    if (reason == text::NameTakenByFolder.Str())
        advice = otherFolder.isEmpty() ? text::RenameTheFolder.Str() : otherFolder;
    // The icon follows the advice: a warning where the user can do something, an error where
    // nothing is suggested.
    ShowMessage({text::FileBuildFailed.id,
                 FileProblemText(text::FileBuildFailed, QDir::toNativeSeparators(shown),
                                 {reason, kept, advice}),
                 Buttons::Ok, advice.isEmpty() ? Icon::Error : Icon::Warning});
}

// LockAll returns an error, which counts as true on failure. After a true result the caller holds
// the lock and has to release it.
bool LockTable(dbase::Table& table)
{
    if (table.LockAll()) {
        ShowMessageById(text::TableLockFailed);
        return false;
    }
    return true;
}

namespace {

// The failure with the file that was written where it names none: the table's memo file where a
// text went there, else the table.
RecordWriteFailure OfTable(const dbase::Table& table, const dbase::Error& error,
                           RecordWriteFailure failure)
{
    // A path given by the caller is kept. Otherwise the memo file is named only when the error
    // names exactly that file; an error without a path falls to the table.
    if (failure.path.isEmpty())
        failure.path = QFile::decodeName(QByteArray::fromStdString(
            !error.path.empty() && error.path == table.MemoPath() ? error.path : table.Path()));
    return failure;
}

} // namespace

// Writes the changed record and returns whether it was stored. An index that could not be written
// is reported, but the result stays true, so the caller must not save the record again.
bool FlushTable(dbase::Table& table, bool unlock, const RecordWriteFailure& failure)
{
    dbase::Error index;
    const dbase::Error error = table.Change(&index);
    // Released before any message, so that other users do not wait while this one reads it.
    if (unlock)
        table.Unlock();
    if (!error) {
        ReportIndexUnwritten(index, table);
        return true;
    }
    // Damage goes to ReportWriteError, which has wordings for each kind; a full disk goes there
    // too, with the file named and the caller's words on what was kept.
    if (error.kind == dbase::ErrorKind::Locked)
        ShowMessageById(text::RecordLockedForWrite, Buttons::Ok, Icon::Error);
    else if (error.kind == dbase::ErrorKind::Damaged)
        ReportWriteError(error);
    else if (error.kind == dbase::ErrorKind::DiskFull)
        ReportWriteError(error, OfTable(table, error, failure));
    else
        ShowMessage({text::RecordWriteFailed.id,
                     RecordWriteFailureText(false, OfTable(table, error, failure)), Buttons::Ok,
                     Icon::Error});
    return false;
}

bool CheckRoomForRecord(const RecordWriteFailure& failure, qint64 needed)
{
    // A disk that cannot tell its free room does not stop the save; the write itself then shows
    // whether there was enough. Exactly the needed amount is accepted.
    const std::optional<qint64> free = disk::FreeBytes(failure.path);
    if (!free || *free >= needed)
        return true;
    ShowMessage(
        {text::NotEnoughSpace.id,
         NotEnoughSpaceText(
             failure.path,
             {IndexRoomText(text::RoomNeededAndFree, std::uint64_t(needed), *free), failure.kept},
             failure.then),
         Buttons::Ok, Icon::Warning});
    return false;
}

// Without unlock, a true result leaves the append lock with the caller until it is released, for
// instance by FinishAppendRecord. An empty path skips the check for room.
bool BeginAppendRecord(dbase::Table& table, const QString& path, bool unlock)
{
    // Nothing is written before the check: the file stays as it was.
    if (!path.isEmpty() && !CheckRoomForRecord({.path = path, .kept = text::FileNotChanged}))
        return false;
    if (table.LockAppend()) {
        ShowMessageById(text::TableLockFailed);
        return false;
    }
    table.Blank();
    if (unlock)
        table.Unlock();
    return true;
}

// The first sentence goes above the path, and the reason below it, ahead of what the caller adds.
QString AppendRefusedText(const QString& path, const QStringList& keptAndAdvice)
{
    const auto [first, reason] = SplitFirstSentence(text::TableIncompleteNoAppendHere);
    return FileProblemText(first, QDir::toNativeSeparators(path),
                           QStringList{reason} + keptAndAdvice);
}

// Second step of an append. As in FlushTable, an index that was not written is reported and the
// result is still true.
bool FinishAppendRecord(dbase::Table& table, bool unlock, const QStringList& keptAndAdvice,
                        const RecordWriteFailure& failure, dbase::ErrorKind* failedAs)
{
    dbase::Error index;
    const dbase::Error error = table.Append(&index);
    // Set on success too, so the caller need not preset it.
    if (failedAs)
        *failedAs = error.kind;
    if (unlock)
        table.Unlock();
    if (!error) {
        ReportIndexUnwritten(index, table);
        return true;
    }
    // A table that lost records refuses the append, which needs its own text. The caller's
    // sentences replace the usual two as a whole; they are not added to them.
    if (AppendMeetsALostRecord(error, table))
        ShowMessageText(AppendRefusedText(QFile::decodeName(error.path.c_str()),
                                          keptAndAdvice.isEmpty()
                                              ? QStringList{text::AppendRefusedFileKept.Str(),
                                                            text::TableDamagedAdvice.Str()}
                                              : keptAndAdvice),
                        Buttons::Ok, Icon::Error);
    else
        ReportWriteError(error, OfTable(table, error, failure));
    return false;
}

// Damage alone is not enough, since an unreadable memo is reported as damage too; the table must
// also state more records than it has.
bool AppendMeetsALostRecord(const dbase::Error& error, dbase::Table& table)
{
    return error.kind == dbase::ErrorKind::Damaged && table.StatedCount() > table.RecCount();
}

// Without a path only the plain sentence is possible. With one, a full disk leads to advice on
// freeing room, and any other failure to the reason found at the path.
QString RecordWriteFailureText(bool diskFull, const RecordWriteFailure& failure)
{
    if (failure.path.isEmpty())
        return diskFull ? text::RecordWriteDiskFull.Str() : text::RecordWriteFailed.Str();
    if (!diskFull)
        return FileProblemText(text::RecordWriteFailed, QDir::toNativeSeparators(failure.path),
                               {RefusedWriteReason(failure.path), failure.kept});
    const auto [first, reason] = SplitFirstSentence(text::RecordWriteDiskFull);
    return FileProblemText(first, QDir::toNativeSeparators(failure.path),
                           {reason, failure.kept, FreeRoomAdvice(failure.then)});
}

void ReportWriteError(const dbase::Error& error, const RecordWriteFailure& given)
{
    RecordWriteFailure failure = given;
    // The caller's path comes first; the one in the error fills in only when none was given.
    if (failure.path.isEmpty())
        failure.path = QFile::decodeName(QByteArray::fromStdString(error.path));
    const auto failed = [&failure](bool diskFull) {
        // Where the disk is full the user can act: free room and save again.
        const Text& text = diskFull ? text::RecordWriteDiskFull : text::RecordWriteFailed;
        ShowMessage({text.id, RecordWriteFailureText(diskFull, failure), Buttons::Ok,
                     diskFull ? Icon::Warning : Icon::Error});
    };
    switch (error.kind) {
    case dbase::ErrorKind::DuplicateKey:
        ShowMessageById(text::RecordExistsAlready, Buttons::Ok, Icon::Error);
        break;
    case dbase::ErrorKind::Locked:
        ShowMessageById(text::RecordLockedForWrite, Buttons::Ok, Icon::Error);
        break;
    case dbase::ErrorKind::DiskFull:
        failed(true);
        break;
    case dbase::ErrorKind::Damaged:
        // These three kinds of damage say what happened to the file and name the file from the
        // error, not the caller's path.
        if (error.damage == dbase::Damage::RecordLost) {
            ShowMessageWithPath(text::RecordLostMeanwhile, QFile::decodeName(error.path.c_str()));
            break;
        }
        if (error.damage == dbase::Damage::Replaced) {
            ShowMessageWithPath(text::FileReplacedMeanwhile, QFile::decodeName(error.path.c_str()));
            break;
        }
        if (error.damage == dbase::Damage::MemoUnreadable) {
            ShowRefusalWithPath(text::MemoUnreadableNoChange,
                                QFile::decodeName(error.path.c_str()));
            break;
        }
        // Damage of any other kind, such as that of the header, is told as a general write
        // failure.
        [[fallthrough]];
    default:
        failed(false);
        break;
    }
}

// Builds the error for a save refused because the record's memo text cannot be read. Passed to
// ReportWriteError, it brings up the message that nothing was changed.
dbase::Error MemoUnreadable(const dbase::Table& table)
{
    return {.kind = dbase::ErrorKind::Damaged,
            .path = table.MemoPath(),
            .detail = "memo text of the record unreadable",
            .damage = dbase::Damage::MemoUnreadable};
}

// Gives the index of the first memo field that cannot be read, or nothing when all can. Index 0 is
// a valid answer, so test the optional and not its value.
std::optional<int> UnreadableMemo(const dbase::RecordBuffer& record)
{
    for (int field = 0; field < int(record.Fields().size()); ++field) {
        if (record.Fields()[size_t(field)].type == dbase::FieldType::Memo &&
            !record.ReadStoredMemo(field))
            return field;
    }
    return std::nullopt;
}

QString MemoPathOf(const dbase::Table& table)
{
    return QFile::decodeName(QByteArray::fromStdString(table.MemoPath()));
}

QString LeftOutText(const LeftOutRecords& left, int changed, const QString& firstName,
                    const QString& memoPath)
{
    const QString changedText = text::RecordsChangedCount.Str().arg(GroupedNumber(changed));
    // One record is told by name alone, several by their number and the name of the first. Passing
    // both to a single arg call fills them in one pass, so a "%1" in the name is not replaced.
    const QString leftText =
        left.count == 1 ? text::OneRecordLeftOut.Str().arg(firstName)
                        : text::RecordsLeftOut.Str().arg(GroupedNumber(left.count), firstName);
    return changedText + leftText + memoPath;
}

namespace {

// The paths of the indexes whose wait for room the user has been told of: told once, not at
// every save while the room is short, and again only after the index has been written since.
std::set<std::string>& ToldWaiting()
{
    // Lives as long as the program and is shared by all tables. Keys must come from IndexPathOf,
    // or erasing would miss what inserting put in.
    static std::set<std::string> told;
    return told;
}

// The index file an error names: the index itself, or the table it belongs to.
std::string IndexPathOf(const std::string& path)
{
    // Errors may name the index or its table; both lead to the same index path, so one index has
    // one entry in the set.
    return QString::fromStdString(path).endsWith(QStringLiteral(".mdx"), Qt::CaseInsensitive)
               ? path
               : dbase::CompanionPath(path, "MDX");
}

} // namespace

QString IndexWaitsForRoomText(const dbase::Error& error)
{
    // Before its first rebuild has been tried, an index needs about the room it takes now.
    std::uint64_t needed = error.needed;
    const QString path = QFile::decodeName(error.path.c_str());
    // If no need is known, the present size of the index file stands in for it; a missing file
    // gives 0.
    if (needed == 0 && !path.isEmpty())
        needed = std::uint64_t(std::max<qint64>(
            0, QFileInfo(QFile::decodeName(IndexPathOf(error.path).c_str())).size()));
    // A disk that cannot tell its free room is the full one that stopped the index.
    return IndexWaitsForRoomText(needed, disk::FreeBytes(path).value_or(0));
}

QString IndexWaitsForRoomText(std::uint64_t needed, qint64 free)
{
    return IndexRoomText(text::IndexWaitsForRoom, needed, free);
}

namespace {

// A room on the disk in the unit that fits: KB below a megabyte, MB with one decimal below ten
// (where a tenth is a tenth of what there is), whole MB above. A need is rounded up and a room
// free down, so that what is said to be enough is.
QString RoomText(double bytes, bool need)
{
    // 1500 bytes are 1.46 KB, told as 2 KB when needed and as 1 KB when free. 5.23 MB become 5.3
    // MB needed or 5.2 MB free.
    const auto round = [&](double value) { return need ? std::ceil(value) : std::floor(value); };
    // A need is told as at least 1 KB, while free room may be 0.
    const double kilobytes = std::max(need ? 1.0 : 0.0, round(bytes / 1024));
    // Tested after rounding: a need of 1023.5 KB rounds up to 1024 and is told as 1 MB, not as
    // 1024 KB.
    if (kilobytes < 1024)
        return LString::Format(text::RoomKilobytes, FormatNumber(kilobytes, 0));
    const double megabytes = bytes / (1 << 20);
    if (megabytes < 10) {
        const double tenths = round(megabytes * 10) / 10;
        // Whole values lose their decimal: a need of 9.96 MB rounds up to 10 and appears without a
        // zero behind the separator.
        return LString::Format(text::RoomMegabytes,
                               FormatNumber(tenths, tenths == std::floor(tenths) ? 0 : 1));
    }
    return LString::Format(text::RoomMegabytes, FormatNumber(round(megabytes), 0));
}

} // namespace

// Searches the raw bytes for a run of at least the given count of digits with a file name right
// behind it, so no readable table header is needed. The address number is eight digits, starting
// numberAt places into the last digits of the run; the run must reach that far. An unreadable file
// gives 0, like one without a match.
int HighestLinkedNumberInBytes(const QString& path, const QString& addressFile, qsizetype digits,
                               qsizetype numberAt)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    const auto digit = [&](qsizetype at) { return bytes[at] >= '0' && bytes[at] <= '9'; };
    constexpr qsizetype kNumber = 8;
    constexpr qsizetype kName = 254;
    int highest = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        if (!digit(at)) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < bytes.size() && digit(end))
            ++end;
        if (end - at >= digits && end < bytes.size() && bytes[end] != ' ') {
            // The name's end is not known, so up to 254 bytes are taken and the blanks around it
            // trimmed.
            const QByteArray name = bytes.mid(end, kName);
            const QString named =
                cp1252::Decode(std::string_view(name.constData(), size_t(name.size()))).trimmed();
            // Counted from the end of the run, as digits of a column before it may touch it. With
            // digits 10 and numberAt 2, the run 991200000045 gives 1200000045, then 00000045, so
            // 45.
            if (paths::SameFile(named, addressFile))
                highest = std::max(highest, bytes.mid(end - digits + numberAt, kNumber).toInt());
        }
        // Continues behind the whole run, so no part of it is tested again as a shorter run.
        at = end;
    }
    return highest;
}

QString IndexRoomText(const Text& said, std::uint64_t needed, qint64 free)
{
    // A negative free amount is told as 0. The need is rounded up and the free room down by
    // RoomText.
    return LString::Format(said, RoomText(double(needed), true),
                           RoomText(double(std::max<qint64>(free, 0)), false));
}

QString ReadFailureText(const dbase::Error& error)
{
    switch (error.kind) {
    case dbase::ErrorKind::Locked:
        return text::ReadFailedLocked.Str();
    case dbase::ErrorKind::DiskFull:
        // In a read, a full disk means the index could not be brought up to date, so the text
        // tells the room it waits for.
        return IndexWaitsForRoomText(error);
    case dbase::ErrorKind::Damaged:
        return text::ReadFailedDamaged.Str();
    default:
        return text::ReadFailedOther.Str();
    }
}

void ReportCheckNotMade(const Text& check, const dbase::Error& error)
{
    ShowMessageText(LString::Format(check, ReadFailureText(error)), Buttons::Ok, Icon::Warning);
}

// Call after each save, with an empty error too: success clears the index from the told set, so
// that a later shortage is announced again.
void ReportIndexUnwritten(const dbase::Error& indexError, const dbase::Table& table)
{
    // A save of another file (a catalogue of keywords beside the table, say, which has no index)
    // tells nothing of the index that waits.
    if (!indexError) {
        // Most saves find no index waiting: the index's path is looked for on the disk only
        // where one does.
        if (table.Index() && !ToldWaiting().empty())
            ToldWaiting().erase(IndexPathOf(table.Path()));
        return;
    }
    if (indexError.kind == dbase::ErrorKind::DiskFull) {
        // The insert fails when the index is already in the set, so repeated saves during one
        // shortage stay silent.
        if (!ToldWaiting().insert(IndexPathOf(indexError.path)).second)
            return;
        // The table the record went into on a line of its own, as every message about a file.
        ShowMessageText(WithPathAfterFirstSentence(text::RecordStoredIndexWaits.Str() + u' ' +
                                                       IndexWaitsForRoomText(indexError),
                                                   QDir::toNativeSeparators(QFile::decodeName(
                                                       QByteArray::fromStdString(table.Path())))),
                        Buttons::Ok, Icon::Warning);
        return;
    }
    // The index file on a line of its own, as every message about a file.
    ShowMessageText(
        FileProblemText(
            text::RecordIndexNotWritten,
            QDir::toNativeSeparators(QFile::decodeName(
                IndexPathOf(indexError.path.empty() ? table.Path() : indexError.path).c_str())),
            {text::RecordIndexRebuiltLater}),
        Buttons::Ok, Icon::Warning);
}

void ReportIndexOrderWaits(const dbase::Error& error)
{
    ReportIndexOrderWaits(error, text::IndexOrderWaits);
}

void ReportIndexOrderWaits(const dbase::Error& error, const Text& refused)
{
    // The index file that waits on a line of its own, where the error names one.
    const QString told = refused.Str() + u' ' + IndexWaitsForRoomText(error);
    // An error without a path gives the text alone, since there is no file to put on its own line.
    ShowMessageText(error.path.empty() ? told
                                       : WithPathAfterFirstSentence(
                                             told, QDir::toNativeSeparators(QFile::decodeName(
                                                       IndexPathOf(error.path).c_str()))),
                    Buttons::Ok, Icon::Warning);
}

// The pointer is null afterwards even when the flush fails, so a false result tells of unsaved
// data but leaves nothing to try again. A null pointer counts as closed.
bool CloseTable(std::unique_ptr<dbase::Table>& table)
{
    if (!table)
        return true;
    const dbase::Error error = table->Flush();
    table.reset();
    if (error) {
        ShowMessageById(text::FileCloseFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    return true;
}

// Checks for lost records before the first visit, but a record that cannot be read stops the run
// midway. On false, the caller must discard what its visits have gathered.
bool ForEachLiveRecord(dbase::Table& table,
                       const std::function<void(const dbase::RecordBuffer&)>& visit)
{
    // Counted once, so records added during the run are not visited.
    const std::uint32_t count = table.RecCount();
    if (table.StatedCount() > count)
        return false;
    for (std::uint32_t recNo = 1; recNo <= count; ++recNo) {
        if (table.Go(recNo))
            return false;
        // The visit sees the table's own record buffer, which the next Go fills anew; what is
        // needed later must be copied.
        if (!table.Record().Deleted())
            visit(table.Record());
    }
    return true;
}

// Puts the indexing notice in the status bar and returns the five former texts, which the caller
// hands to EndIndexing after the build. Without a status bar of this kind nothing is changed and
// the texts are empty.
PaneTexts ShowIndexing()
{
    PaneTexts before;
    auto* panes = dynamic_cast<StatusPanes*>(StatusProgress::Current());
    if (!panes)
        return before;
    for (int pane = 0; pane < 5; ++pane)
        before[std::size_t(pane)] = panes->Text(pane);
    panes->Clear();
    panes->SetText(0, text::Indexing);
    // User input is held back while the bar is painted, so no click or key can start another
    // action just before the build.
    panes->SetText(3, text::StatusIndexing);
    // The build holds the thread; the bar is painted before it starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return before;
}

// Looks the status bar up again instead of keeping a pointer, so a bar that has gone in the
// meantime is passed over.
void EndIndexing(const PaneTexts& before)
{
    if (auto* panes = dynamic_cast<StatusPanes*>(StatusProgress::Current()))
        for (int pane = 0; pane < 5; ++pane)
            panes->SetText(pane, before[std::size_t(pane)]);
}
