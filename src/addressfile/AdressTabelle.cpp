#include "addressfile/AdressTabelle.h"

#include "addressfile/LinkedNumbers.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "dbase/Companion.h"
#include "dbase/IndexSize.h"
#include "dbase/TableIndex.h"
#include "dbase/TagComparison.h"
#include "dbase/TagScan.h"
#include "foundation/FileHelpers.h"
#include "foundation/GermanText.h"
#include "platform/DiskSpace.h"
#include "platform/Paths.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

std::string NumberKey(int number)
{
    return QStringLiteral("%1").arg(number, 8, 10, QChar(u'0')).toStdString();
}

AdressTabelle::Problem OpenProblem(const dbase::Error& error)
{
    switch (error.kind) {
    case dbase::ErrorKind::NotFound:
        return AdressTabelle::Problem::Missing;
    case dbase::ErrorKind::NotDataFile:
        return AdressTabelle::Problem::NotDbf;
    case dbase::ErrorKind::Locked:
        return AdressTabelle::Problem::CannotIndexLocked;
    case dbase::ErrorKind::DiskFull:
        // Opening writes only to build the index anew (one that a user left unfinished, or one
        // that another program's change left behind): the disk has no room for it.
        return AdressTabelle::Problem::NoRoomToIndex;
    default:
        return AdressTabelle::Problem::CannotOpen;
    }
}

// Whether the index holds every tag of the catalogue as the catalogue has it. A tag under another
// expression, filter, order or uniqueness (a damaged tag header, or a file another program
// wrote) would file new records under a wrong key or number, and a search would miss them; one
// that is missing would leave a search or sort order without its tag. A tag that the catalogue
// does not name is kept as it is: the engine keeps it up to date with the others.
bool TagsAsCatalogued(const dbase::ProductionIndex& index,
                      const std::vector<dbase::TagDefinition>& catalogue,
                      const std::vector<dbase::Field>& fields)
{
    return std::all_of(catalogue.begin(), catalogue.end(), [&](const dbase::TagDefinition& wanted) {
        const std::optional<int> tag = index.FindTag(wanted.name);
        return tag && dbase::SameTag(index.Definition(*tag), wanted, fields);
    });
}

// The room asked for before an index is built at the opening, whichever way the build came
// about: twice the table, or what the index will take where that is more (a small table of many
// tags), so that a build that starts ends.
std::uint64_t RoomToBuildIndex(const QString& tablePath, std::uint64_t indexBytes)
{
    return std::max(std::uint64_t(2 * std::max<qint64>(QFileInfo(tablePath).size(), 0)),
                    indexBytes);
}

QString Today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

AdressTabelle::AdressTabelle(QString path, std::unique_ptr<dbase::Table> table)
    : m_path(std::move(path))
    , m_table(std::move(table))
    , m_records(std::make_unique<dbase::TableRecords>(*m_table))
{
    ResetCursor();
}

AdressTabelle::~AdressTabelle()
{
    m_cursor.reset();
    if (m_table)
        m_table->Unlock();
}

std::unique_ptr<AdressTabelle> AdressTabelle::Open(const QString& path,
                                                   const std::vector<MaskObject>& mask,
                                                   Problem& problem, dbase::FileSystem* fileSystem,
                                                   dbase::Damage* damage, std::uint64_t* roomNeeded)
{
    problem = Problem::None;
    if (!QFileInfo(path).isFile()) {
        problem = Problem::Missing;
        return nullptr;
    }
    const std::string native = Native(path);
    auto opened = dbase::Table::Open(
        native, {.fileSystem = fileSystem, .productionIndex = dbase::OpenProductionIndex()});
    if (!opened) {
        const dbase::Error& error = opened.GetError();
        // The table itself is there: a file not found is its memo file.
        problem = error.kind == dbase::ErrorKind::NotFound && error.path != native
                      ? Problem::MemoMissing
                      : OpenProblem(error);
        if (error.kind == dbase::ErrorKind::Damaged && error.damage != dbase::Damage::None) {
            problem = Problem::Damaged;
            if (damage)
                *damage = error.damage;
        }
        // An index built anew at the opening (one a change of the table or a copy of it left
        // behind, or a user left unfinished) that found no room asks for the room any build at
        // the opening asks for; what the index takes (as the build found it, or as it takes now)
        // counts where it is more.
        if (problem == Problem::NoRoomToIndex && roomNeeded)
            *roomNeeded = RoomToBuildIndex(
                path,
                error.needed != 0
                    ? error.needed
                    : std::uint64_t(std::max<qint64>(
                          0, QFileInfo(QString::fromStdString(dbase::CompanionPath(native, "MDX")))
                                 .size())));
        return nullptr;
    }
    std::unique_ptr<dbase::Table> table = std::move(*opened);
    if (!SystemFields::FirstMissing(table->Fields()).empty()) {
        problem = Problem::NotTolvarin;
        return nullptr;
    }
    std::unique_ptr<AdressTabelle> result(new AdressTabelle(path, std::move(table)));
    const dbase::ProductionIndex* index = dbase::ProductionIndexOf(*result->m_table);
    if (!index || !TagsAsCatalogued(*index, SystemFields::TagCatalogue(mask, result->Fields()),
                                    result->Fields())) {
        // An index file that is there but did not come up, or came up with tags that are not
        // ours, was damaged: the user is told once it is built anew.
        result->m_indexRebuiltAtOpen =
            index || QFileInfo::exists(QString::fromStdString(dbase::CompanionPath(native, "MDX")));
        const Problem built = result->MakeIndexes(mask, IndexBuild::Whole);
        if (built != Problem::None) {
            problem = built;
            if (roomNeeded)
                *roomNeeded = result->m_roomNeeded;
            return nullptr;
        }
    }
    return result;
}

AdressTabelle::Problem AdressTabelle::BuildIndexes(const std::vector<MaskObject>& mask)
{
    return MakeIndexes(mask, IndexBuild::ChangedTags);
}

AdressTabelle::Problem AdressTabelle::MakeIndexes(const std::vector<MaskObject>& mask,
                                                  IndexBuild build)
{
    const std::vector<dbase::TagDefinition> tags = SystemFields::TagCatalogue(mask, Fields());
    m_roomNeeded =
        RoomToBuildIndex(m_path, dbase::EstimatedIndexBytes(tags, Fields(), RecordCount()));
    if (const auto free = disk::FreeBytes(m_path); free && std::uint64_t(*free) < m_roomNeeded)
        return Problem::NoRoomToIndex;
    const PaneTexts before = ShowIndexing();
    // The file is held alone while its index is built aside and renamed into place.
    Problem problem = Problem::None;
    const Problem reopened = WhileClosed([&] {
        auto exclusive = dbase::Table::Open(
            Native(m_path),
            {.exclusive = true,
             .productionIndex = build == IndexBuild::Whole ? dbase::BuildProductionIndex(tags)
                                                           : dbase::ChangeProductionIndex(tags)});
        if (!exclusive) {
            const dbase::ErrorKind kind = exclusive.GetError().kind;
            m_roomNeeded = std::max(m_roomNeeded, exclusive.GetError().needed);
            problem = kind == dbase::ErrorKind::Locked     ? Problem::CannotIndexLocked
                      : kind == dbase::ErrorKind::DiskFull ? Problem::NoRoomToIndex
                                                           : Problem::IndexFailed;
        }
    });
    if (problem == Problem::None)
        problem = reopened;
    if (problem != Problem::None)
        EndIndexing(before);
    return problem;
}

AdressTabelle::Problem AdressTabelle::WhileClosed(const std::function<void()>& work)
{
    m_cursor.reset();
    m_records.reset();
    m_table.reset();
    work();
    auto shared =
        dbase::Table::Open(Native(m_path), {.productionIndex = dbase::OpenProductionIndex()});
    if (!shared)
        return OpenProblem(shared.GetError());
    m_table = std::move(*shared);
    m_records = std::make_unique<dbase::TableRecords>(*m_table);
    ResetCursor();
    return Problem::None;
}

dbase::ProductionIndex* AdressTabelle::Index() const
{
    return m_table ? dbase::ProductionIndexOf(*m_table) : nullptr;
}

std::optional<int> AdressTabelle::Tag(const std::string& name) const
{
    dbase::ProductionIndex* index = Index();
    return index ? index->FindTag(name) : std::nullopt;
}

void AdressTabelle::ResetCursor()
{
    std::optional<int> tag = m_sortName.isEmpty() ? Tag(SystemFields::kNumberTag)
                                                  : Tag(MakeUpperGerman(m_sortName).toStdString());
    if (!tag) {
        m_sortName.clear();
        tag = Tag(SystemFields::kNumberTag);
    }
    m_sortTag = tag;
    m_cursor = std::make_unique<dbase::TagCursor>(*m_records, Index(), tag);
    if (dbase::ProductionIndex* index = Index())
        index->SetDamageNotice(m_damageNotice);
}

void AdressTabelle::SetDamageNotice(std::function<void(const dbase::Error&)> notice)
{
    m_damageNotice = std::move(notice);
    if (dbase::ProductionIndex* index = Index())
        index->SetDamageNotice(m_damageNotice);
}

std::optional<int> AdressTabelle::FieldIndex(const QString& name) const
{
    return m_table->FieldIndex(name.toStdString());
}

QStringList AdressTabelle::SortNames() const
{
    QStringList names;
    dbase::ProductionIndex* index = Index();
    for (int tag = 0; index && tag < index->TagCount() && names.size() < 10; ++tag) {
        const QString name = QString::fromStdString(index->Definition(tag).name);
        if (name.contains(u'_') || name.contains(u'$'))
            continue;
        names << name.left(1) + name.mid(1).toLower();
    }
    return names;
}

bool AdressTabelle::SelectSort(const QString& name)
{
    const std::optional<int> tag =
        name.isEmpty() ? Tag(SystemFields::kNumberTag) : Tag(MakeUpperGerman(name).toStdString());
    if (!tag ||
        (!name.isEmpty() && !SortNames().contains(name.left(1).toUpper() + name.mid(1).toLower())))
        return false;
    m_sortName = name.isEmpty() ? QString() : name.left(1).toUpper() + name.mid(1).toLower();
    m_sortTag = tag;
    return !m_cursor->SelectTag(tag);
}

dbase::Error AdressTabelle::Read()
{
    if (m_cursor->Eof() || m_cursor->RecNo() == 0)
        return {};
    return m_table->Go(m_cursor->RecNo());
}

dbase::Error AdressTabelle::Top()
{
    if (dbase::Error error = m_cursor->Top())
        return error;
    return Read();
}

dbase::Error AdressTabelle::TopByNumber()
{
    const std::optional<int> numberTag = Tag(SystemFields::kNumberTag);
    if (!numberTag)
        return Top();
    dbase::TagCursor byNumber(*m_records, Index(), numberTag);
    if (dbase::Error error = byNumber.Top())
        return error;
    if (byNumber.Eof())
        return Top();
    if (dbase::Error error = m_cursor->Go(byNumber.RecNo()))
        return error;
    return Read();
}

dbase::Error AdressTabelle::Bottom()
{
    if (dbase::Error error = m_cursor->Bottom())
        return error;
    return Read();
}

dbase::Error AdressTabelle::Skip(long n)
{
    if (dbase::Error error = m_cursor->Skip(n))
        return error;
    return Read();
}

bool AdressTabelle::GoToNumber(int number, dbase::Error* error)
{
    return GoToNumberOrNext(number, false, error);
}

bool AdressTabelle::GoToNumberOrNext(int number, bool orNext, dbase::Error* error)
{
    const std::optional<int> numberTag = Tag(SystemFields::kNumberTag);
    if (!numberTag || number <= 0)
        return false;
    dbase::TagCursor byNumber(*m_records, Index(), numberTag);
    dbase::SeekResult result = dbase::SeekResult::End;
    std::uint32_t recNo = 0;
    dbase::Error failed = byNumber.Seek(NumberKey(number), result);
    if (!failed)
        recNo = byNumber.RecNo();
    // An index that waits for room to be built anew cannot be read; the records tell the same,
    // so that a record is found again for its save: the current one first, which is usually
    // the one sought, and only when it is not by reading every record.
    else if (dbase::AnswerFromRecords(failed))
        failed = dbase::SeekInTag(*m_records, *Index(), *numberTag, NumberKey(number), result,
                                  recNo, m_table->RecNo());
    if (failed) {
        if (error)
            *error = failed;
        return false;
    }
    if (result != dbase::SeekResult::Found && (!orNext || result != dbase::SeekResult::After))
        return false;
    if (dbase::Error failed = m_cursor->Go(recNo)) {
        if (error)
            *error = failed;
        return false;
    }
    const dbase::Error read = Read();
    if (read && error)
        *error = read;
    return !read;
}

int AdressTabelle::CurrentNumber() const
{
    const auto index = m_table->FieldIndex(SystemFields::kNumber);
    if (!index || m_cursor->Eof() || m_table->RecNo() == 0)
        return 0;
    return QString::fromStdString(m_table->Record().Text(*index)).toInt();
}

std::uint32_t AdressTabelle::RecordCount()
{
    return m_table->RecCount();
}

std::optional<qint64> AdressTabelle::NextFieldNumber(const QString& field, dbase::Error& error)
{
    const std::optional<int> tag = Tag(field.toUpper().toStdString() + "$");
    const auto column = m_table->FieldIndex(field.toUpper().toStdString());
    if (!tag || !column) {
        error = {dbase::ErrorKind::NotFound, {}, "no number tag"};
        return std::nullopt;
    }
    std::uint32_t last = 0;
    if ((error = LastInTag(*tag, last)))
        return std::nullopt;
    if (last == 0)
        return 1;
    dbase::Table& table = *m_table;
    const std::uint32_t current = table.RecNo();
    if ((error = table.Go(last)))
        return std::nullopt;
    const qint64 next = QString::fromStdString(table.Record().Text(*column)).toLongLong() + 1;
    if (current)
        table.Go(current);
    if (next > 999999999) {
        error = {dbase::ErrorKind::Invalid, {}, "address numbers exhausted"};
        return std::nullopt;
    }
    return next;
}

dbase::Error AdressTabelle::LastInTag(int tag, std::uint32_t& recNo)
{
    recNo = 0;
    dbase::TagCursor cursor(*m_records, Index(), tag);
    const dbase::Error error = cursor.Bottom();
    // An index that waits for room to be built anew cannot be read; the records tell the same.
    if (dbase::AnswerFromRecords(error))
        return dbase::LastInTag(*m_records, *Index(), tag, recNo);
    if (!error && !cursor.Eof())
        recNo = cursor.RecNo();
    return error;
}

dbase::Error AdressTabelle::HighestNumber(int& highest)
{
    dbase::Table& table = *m_table;
    // The number of the last record in a tag in the order of numbers; 0 when it has none.
    const auto lastIn = [&](const char* tag, int& value) -> dbase::Error {
        value = 0;
        const std::optional<int> found = Tag(tag);
        if (!found)
            return {};
        std::uint32_t last = 0;
        if (dbase::Error error = LastInTag(*found, last))
            return error;
        if (last == 0)
            return {};
        if (dbase::Error error = table.Go(last))
            return error;
        value =
            QString::fromStdString(table.Record().Text(*table.FieldIndex(SystemFields::kNumber)))
                .toInt();
        return {};
    };
    if (dbase::Error error = lastIn(SystemFields::kNumberTag, highest))
        return error;
    if (table.StatedCount() > table.RecCount()) {
        int deleted = 0;
        if (dbase::Error error = lastIn(SystemFields::kDeletedTag, deleted))
            return error;
        highest = BeyondLost(highest, deleted);
    }
    return BeyondLinked(highest);
}

dbase::Error AdressTabelle::BeyondLinked(int& highest) const
{
    unsigned owner = 0;
    if (dbase::Error error = NebenadressTabelle::HighestOwner(m_path, owner))
        return error;
    highest = std::max(highest, int(std::min(owner, 99999999u)));
    highest = std::max(highest, std::min(HighestLinkedNumber(m_path), 99999999));
    return {};
}

int AdressTabelle::BeyondLost(int live, int deleted) const
{
    // Records lost at the end of a file cut short leave their secondary addresses and
    // appointments behind: a new number lies beyond any a lost record can have had. Each of
    // them took at most one more than the highest number in the file before it, deleted records
    // included, and those records are all still there.
    const std::uint32_t present = m_table->RecCount();
    if (m_table->StatedCount() <= present)
        return live;
    return int(std::min<qint64>(std::max(live, deleted) + qint64(m_table->StatedCount() - present),
                                99999999));
}

dbase::Error AdressTabelle::AppendRecord(const QString& user, int& number,
                                         dbase::Error* indexUnwritten)
{
    number = 0;
    dbase::Table& table = *m_table;
    // The whole table stays locked from reading the highest number until the record is written,
    // so two users never get the same one.
    if (dbase::Error error = table.LockAll())
        return error;
    dbase::RecordBuffer saved = table.Record();
    int highest = 0;
    if (dbase::Error error = HighestNumber(highest)) {
        table.Unlock();
        return error;
    }
    if (highest >= 99999999) {
        table.Unlock();
        return {dbase::ErrorKind::Invalid, {}, "record numbers exhausted"};
    }
    table.AppendStart();
    table.Record().Raw() = saved.Raw();
    for (int field = 0; field < int(table.Fields().size()); ++field) {
        if (table.Fields()[size_t(field)].type == dbase::FieldType::Memo) {
            if (const auto& pending = saved.PendingMemo(field))
                table.Record().SetMemo(field, *pending);
            else if (saved.RecNo() != 0)
                table.Record().SetMemo(field, saved.Memo(field));
        }
    }
    dbase::RecordBuffer& record = table.Record();
    record.SetDeleted(false);
    record.SetText(*table.FieldIndex(SystemFields::kNumber), NumberKey(highest + 1));
    if (user != QStringLiteral("@"))
        record.SetBytes(*table.FieldIndex(SystemFields::kCreatedBy), cp1252::Encode(user.left(35)));
    record.SetText(*table.FieldIndex(SystemFields::kCreatedOn), Today().toStdString());
    dbase::Error index;
    const dbase::Error error = table.Append(&index);
    table.Unlock();
    if (error)
        return error;
    number = highest + 1;
    if (index) {
        // Stored: the browsing order finds the record once the index is built anew.
        if (indexUnwritten)
            *indexUnwritten = index;
        m_cursor->Go(table.RecNo());
        return {};
    }
    return m_cursor->Go(table.RecNo());
}

void AdressTabelle::Stamp(const QString& user)
{
    dbase::Table& table = *m_table;
    dbase::RecordBuffer& record = table.Record();
    if (user != QStringLiteral("@"))
        record.SetBytes(*table.FieldIndex(SystemFields::kChangedBy), cp1252::Encode(user.left(35)));
    record.SetText(*table.FieldIndex(SystemFields::kChangedOn), Today().toStdString());
}

dbase::Error AdressTabelle::UpdateRecord(const QString& user, dbase::Error* indexUnwritten)
{
    dbase::Table& table = *m_table;
    // A memo text the record refers to that could not be read was shown empty: what the window
    // puts in its place must not replace it (a backup of the memo file brings it back). Such a
    // record takes no change at all, also one that would keep the memo as it is.
    if (UnreadableMemo(table.Record()))
        return MemoUnreadable(table);
    Stamp(user);
    return table.Change(indexUnwritten);
}

Datensatzstand AdressTabelle::StandForChange() const
{
    std::vector<int> ignored;
    for (const char* name :
         {SystemFields::kChangedBy, SystemFields::kChangedOn, SystemFields::kKeywords}) {
        if (const auto field = m_table->FieldIndex(name))
            ignored.push_back(*field);
    }
    return Datensatzstand(m_table->Record(), ignored);
}

dbase::Error AdressTabelle::DeleteRecord(const QString& user, dbase::Error* indexUnwritten)
{
    dbase::Table& table = *m_table;
    if (table.RecNo() == 0)
        return {dbase::ErrorKind::Invalid, {}, "no current record"};
    // The stored record gets the stamp, not what a form may have left in the buffer; stamp and
    // mark are written together.
    if (dbase::Error error = table.Go(table.RecNo()))
        return error;
    Stamp(user);
    return table.Delete(indexUnwritten);
}

std::optional<int> AdressTabelle::FindTag(const QString& name) const
{
    return Tag(MakeUpperGerman(name).toStdString());
}

dbase::Error AdressTabelle::GoToRecNo(std::uint32_t recNo)
{
    if (dbase::Error error = m_cursor->Go(recNo))
        return error;
    return Read();
}

dbase::Error AdressTabelle::GoToRecNoOf(std::uint32_t recNo, int number)
{
    if (dbase::Error error = GoToRecNo(recNo))
        return error;
    if (number <= 0 || m_table->Record().Deleted() || CurrentNumber() != number)
        return {dbase::ErrorKind::NotFound, {}, "the record there is another one"};
    return {};
}

namespace {

// The address table whose header cannot be read: what is wrong, the path, and what follows.
QString AddressTableDamagedText(const QString& damage, const QString& path)
{
    return FileProblemText(damage, path, {text::AddressTableDamaged.Str()});
}

} // namespace

QString OpenProblemText(AdressTabelle::Problem problem, const QString& path, int* id,
                        dbase::Damage damage, std::uint64_t roomNeeded)
{
    const auto say = [&](const Text& text, bool withPath) {
        *id = text.id;
        return withPath ? text.Str() + path : text.Str();
    };
    // The index could not be built: which file it was, after the first sentence.
    const auto sayOfFile = [&](const Text& text) {
        *id = text.id;
        return WithPathAfterFirstSentence(text.Str(), path);
    };
    switch (problem) {
    case AdressTabelle::Problem::Missing:
        return say(text::FileDoesNotExistColon, true);
    case AdressTabelle::Problem::MemoMissing:
        *id = text::MemoFileMissing.id;
        return WithPathAfterFirstSentence(
            text::MemoFileMissing.Str(),
            QString::fromStdString(dbase::CompanionPath(path.toStdString(), "DBT")));
    case AdressTabelle::Problem::NotDbf:
        // A file of no bytes is told as empty, not as another program's; beside its own mask,
        // with what to do.
        if (QFileInfo(path).size() == 0) {
            if (!QFileInfo::exists(MaskTable::PathFor(path)))
                break;
            *id = 0;
            return AddressTableDamagedText(text::FileOfNoBytes.Str(), path);
        }
        // Beside its own mask the file is the program's: one that no longer reads as a table
        // lost its header.
        if (QFileInfo::exists(MaskTable::PathFor(path))) {
            if (const QString damage = OwnTableDamageText(path); !damage.isEmpty()) {
                *id = 0;
                return AddressTableDamagedText(damage, path);
            }
        }
        *id = text::NotATolvarinFile.id;
        return NotATableText(path);
    case AdressTabelle::Problem::NotTolvarin:
        *id = text::NotATolvarinFile.id;
        return ForeignTableText(path);
    case AdressTabelle::Problem::NoRoomToIndex:
        if (roomNeeded != 0) {
            *id = 0;
            return WithPathAfterFirstSentence(IndexRoomText(text::IndexNeedsRoomToOpen, roomNeeded,
                                                            disk::FreeBytes(path).value_or(0)),
                                              path);
        }
        return sayOfFile(text::NotEnoughSpace);
    case AdressTabelle::Problem::CannotIndexLocked:
        return sayOfFile(text::CannotOpenExclusively);
    case AdressTabelle::Problem::IndexFailed:
        return sayOfFile(text::IndexingFailed);
    case AdressTabelle::Problem::LockedForReading:
        return say(text::FileLockedForReading, false);
    case AdressTabelle::Problem::Damaged:
        if (damage != dbase::Damage::None) {
            *id = 0;
            return AddressTableDamagedText(HeaderDamageText({.kind = dbase::ErrorKind::Damaged,
                                                             .path = {},
                                                             .detail = {},
                                                             .damage = damage}),
                                           path);
        }
        break;
    case AdressTabelle::Problem::CannotOpen:
    case AdressTabelle::Problem::None:
        break;
    }
    *id = text::FileCannotBeOpened.id;
    return CannotOpenText(path);
}

Message OpenProblemMessage(AdressTabelle::Problem problem, const QString& path,
                           dbase::Damage damage, std::uint64_t roomNeeded)
{
    Message message;
    message.text = OpenProblemText(problem, path, &message.id, damage, roomNeeded);
    message.icon = problem == AdressTabelle::Problem::NoRoomToIndex ? Icon::Warning : Icon::Error;
    return message;
}
