#include "dbase/Table.h"

#include "dbase/Companion.h"
#include "dbase/FileSetReplacement.h"
#include "dbase/InPlaceCompaction.h"
#include "dbase/SideBySide.h"
#include "dbase/TableLocks.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace dbase {
namespace {

constexpr std::size_t BatchBytes = 1 << 20;
constexpr std::size_t ScanBytes = 4 << 20;
constexpr char EndOfFile = '\x1A';

void StampToday(TableHeader& header)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    header.year = std::uint8_t(local.tm_year);
    header.month = std::uint8_t(local.tm_mon + 1);
    header.day = std::uint8_t(local.tm_mday);
}

bool StampChanged(TableHeader& header)
{
    const auto before = header.DateAndCount();
    StampToday(header);
    return header.DateAndCount() != before;
}

std::string BaseName(const std::string& path)
{
    const auto slash = path.rfind('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.resize(dot);
    for (char& c : name)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// Runs a release on every way out of a scope unless it was dismissed.
class Releaser
{
public:
    explicit Releaser(std::function<void()> release)
        : m_release(std::move(release))
    {}
    ~Releaser()
    {
        if (m_release)
            m_release();
    }
    Releaser(const Releaser&) = delete;
    Releaser& operator=(const Releaser&) = delete;

private:
    std::function<void()> m_release;
};

// stated, when given, gets the count the header gives, before it is held to the records present.
Result<TableHeader> ReadHeader(File& file, std::uint32_t* stated = nullptr)
{
    auto size = file.Size();
    if (!size)
        return size.GetError();
    std::string prefix(HeaderPrefix, '\0');
    auto read = file.ReadAt(0, prefix.data(), prefix.size());
    if (!read)
        return read.GetError();
    prefix.resize(*read);
    auto length = TableHeader::HeaderLength(prefix, file.Path());
    if (!length)
        return length.GetError();
    if (*length > *size) {
        // Shorter than a header of at most 64 KB: what there is tells a file cut short from one
        // whose length is damaged.
        std::string present(std::size_t(*size), '\0');
        read = file.ReadAt(0, present.data(), present.size());
        if (!read)
            return read.GetError();
        present.resize(*read);
        return Error{.kind = ErrorKind::Damaged,
                     .path = file.Path(),
                     .detail = "header longer than the file",
                     .damage = TableHeader::BeyondFile(present)};
    }
    std::string bytes(*length, '\0');
    read = file.ReadAt(0, bytes.data(), bytes.size());
    if (!read)
        return read.GetError();
    bytes.resize(*read);
    auto header = TableHeader::Parse(bytes, *size, file.Path());
    if (!header)
        return header;
    if (stated)
        *stated = header->recordCount;
    // A count beyond the file's records (a tail lost elsewhere) is cut to what the file holds.
    const std::uint64_t held = (*size - header->headerLength) / header->recordLength;
    header->recordCount = std::uint32_t(std::min<std::uint64_t>(header->recordCount, held));
    return header;
}

MemoFormat FormatOf(std::uint8_t version)
{
    return version == version::DBase3Memo ? MemoFormat::DBase3 : MemoFormat::DBase4;
}

} // namespace

Table::Table(FileSystem& fs, std::string path, std::unique_ptr<File> file, TableHeader header,
             bool readOnly, bool exclusive, std::chrono::milliseconds wait)
    : m_fs(&fs)
    , m_path(std::move(path))
    , m_file(std::move(file))
    , m_locks(std::make_unique<TableLocks>(*m_file, wait))
    , m_header(std::move(header))
    , m_record(m_header.fields, m_header.recordLength, nullptr)
    , m_readOnly(readOnly)
    , m_exclusive(exclusive)
{}

Table::~Table()
{
    if (m_batch)
        EndBatch();
    m_index.reset();
    m_locks.reset();
}

Result<std::unique_ptr<Table>> Table::Create(const std::string& path, std::vector<Field> fields,
                                             const CreateOptions& options)
{
    FileSystem& fs = options.fileSystem ? *options.fileSystem : FileSystem::Posix();
    auto header = TableHeader::ForFields(
        std::move(fields), options.memoFormat == MemoFormat::DBase3, options.language);
    if (!header)
        return Error{header.GetError().kind, path, header.GetError().detail};
    StampToday(*header);
    const std::string memoPath = header->HasMemo() ? CompanionPath(path, "DBT") : std::string();
    if (!memoPath.empty() && fs.Exists(memoPath))
        return Error{ErrorKind::Exists, memoPath, "memo file exists"};
    {
        auto file = fs.Open(path, OpenMode::CreateNew);
        if (!file)
            return file.GetError();
        Error error = (*file)->WriteAt(0, header->Serialise() + EndOfFile);
        if (!error)
            error = (*file)->Sync();
        if (!error && !memoPath.empty()) {
            auto memo = MemoFile::Create(fs, memoPath, options.memoFormat, options.memoBlockSize,
                                         BaseName(path));
            error = memo ? (*memo)->Sync() : memo.GetError();
            // A memo file that was there before is not ours to remove.
            if (error && error.kind != ErrorKind::Exists)
                fs.Remove(memoPath);
        }
        if (error) {
            file->reset();
            fs.Remove(path);
            return error;
        }
    }
    OpenOptions open;
    open.exclusive = options.exclusive;
    open.fileSystem = &fs;
    open.lockWait = options.lockWait;
    auto table = Open(path, open);
    if (table && options.productionIndex) {
        auto index = options.productionIndex(**table);
        if (!index)
            return index.GetError();
        (*table)->SetIndex(std::move(*index));
    }
    return table;
}

Result<std::unique_ptr<Table>> Table::Open(const std::string& path, const OpenOptions& options)
{
    FileSystem& fs = options.fileSystem ? *options.fileSystem : FileSystem::Posix();
    if (options.readOnly && options.exclusive)
        return Error{ErrorKind::Invalid, path, "an exclusive open needs write access"};
    // A replacement of the table's files that was cut off between its renames is finished first,
    // by one opener: the others wait for it, as they would for the replacement itself.
    for (const std::string& first : {path, CompanionPath(path, "DBT")}) {
        if (Error error = FileSetReplacement::Recover(first, options.lockWait))
            return error;
    }
    auto file = fs.Open(path, options.readOnly ? OpenMode::Read : OpenMode::ReadWrite);
    if (!file)
        return file.GetError();
    auto header = ReadHeader(**file);
    if (!header)
        return header.GetError();
    std::unique_ptr<Table> table(new Table(fs, path, std::move(*file), std::move(*header),
                                           options.readOnly, options.exclusive, options.lockWait));
    if (Error error = table->m_locks->Open(options.exclusive))
        return error;
    // Read the header again under the open lock: an exclusive user may have rewritten it.
    auto current = ReadHeader(*table->m_file, &table->m_stated);
    if (!current)
        return current.GetError();
    table->m_header.recordCount = current->recordCount;
    // A removal cut short is finished here only when its index can be told of it too.
    bool finished = false;
    if (!table->ProductionIndexFlag() || options.productionIndex)
        if (Error error = table->FinishUnfinished(finished))
            return error;
    // A removal finished just now counts anew: nothing was lost.
    if (finished)
        table->m_stated = table->m_header.recordCount;
    if (table->m_header.HasMemo()) {
        const std::string memoPath = CompanionPath(path, "DBT");
        auto memo =
            MemoFile::Open(fs, memoPath, FormatOf(table->m_header.version), !options.readOnly);
        if (!memo)
            return memo.GetError();
        table->UseMemo(std::move(*memo));
        table->m_memoPath = memoPath;
    }
    if (options.productionIndex) {
        auto index = options.productionIndex(*table);
        if (!index)
            return index.GetError();
        table->SetIndex(std::move(*index));
        if (finished && table->m_index)
            if (Error error = table->m_index->Rebuild())
                return error;
    }
    return table;
}

std::optional<int> Table::FieldIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < m_header.fields.size(); ++i) {
        const std::string& field = m_header.fields[i].name;
        if (field.size() == name.size() &&
            std::equal(field.begin(), field.end(), name.begin(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) ==
                       std::toupper(static_cast<unsigned char>(b));
            }))
            return int(i);
    }
    return std::nullopt;
}

Error Table::RefreshCount()
{
    if (!Shared() || m_batch)
        return {};
    return ReadCount();
}

Error Table::KeepsPartOfALostRecord()
{
    if (m_stated <= m_header.recordCount)
        return {};
    auto size = m_file->Size();
    if (!size)
        return size.GetError();
    m_knownSize = *size;
    // Beyond the records present lies more than an end-of-file mark: the start of the first
    // record lost, which a new record would write over.
    if (*size > m_header.RecordOffset(std::uint64_t(m_header.recordCount) + 1) + 1)
        return {ErrorKind::Damaged, m_path, "part of a lost record follows the last one"};
    return {};
}

Error Table::ReadCount(bool askSize)
{
    char bytes[7];
    auto read = m_file->ReadAt(1, bytes, sizeof bytes);
    if (!read)
        return read.GetError();
    if (*read < sizeof bytes)
        return {ErrorKind::Damaged, m_path, "table header vanished"};
    std::uint32_t count =
        std::uint32_t(std::uint8_t(bytes[3])) | std::uint32_t(std::uint8_t(bytes[4])) << 8 |
        std::uint32_t(std::uint8_t(bytes[5])) << 16 | std::uint32_t(std::uint8_t(bytes[6])) << 24;
    const std::uint32_t stated = count;
    // A count is believed only as far as the file holds its records; the size is asked for only
    // when the count reaches beyond what was seen before.
    if (askSize || m_header.RecordOffset(std::uint64_t(count) + 1) > m_knownSize) {
        auto size = m_file->Size();
        if (!size)
            return size.GetError();
        m_knownSize = *size;
        if (m_header.RecordOffset(std::uint64_t(count) + 1) > m_knownSize)
            count = std::uint32_t((m_knownSize - m_header.headerLength) / m_header.recordLength);
    }
    m_stated = stated;
    m_header.recordCount = count;
    return {};
}

Error Table::HoldsRecord(std::uint32_t recNo)
{
    auto size = m_file->Size();
    if (!size)
        return size.GetError();
    m_knownSize = *size;
    if (m_header.RecordOffset(std::uint64_t(recNo) + 1) <= *size)
        return {};
    // The count follows what the file holds now, so that the loss is seen as at an open.
    ReadCount();
    return {.kind = ErrorKind::Damaged,
            .path = m_path,
            .detail = "record beyond the end of the file",
            .damage = Damage::RecordLost};
}

std::uint32_t Table::RecCount()
{
    RefreshCount();
    return m_header.recordCount;
}

Error Table::ReadStored(std::uint32_t recNo, std::string& bytes)
{
    bytes.resize(m_header.recordLength);
    const bool guard = Shared() && !m_locks->HoldsRecord(recNo);
    if (guard)
        if (Error error = m_locks->BeginRead(recNo, 1))
            return error;
    auto read = m_file->ReadAt(m_header.RecordOffset(recNo), bytes.data(), bytes.size());
    if (guard)
        m_locks->EndAccess(recNo, 1);
    if (!read)
        return read.GetError();
    if (*read < bytes.size())
        return {.kind = ErrorKind::Damaged,
                .path = m_path,
                .detail = "record beyond the end of the file",
                .damage = Damage::RecordLost};
    return {};
}

Error Table::Go(std::uint32_t recNo)
{
    if (Error error = WritePending())
        return error;
    if (recNo == 0 || recNo > m_header.recordCount)
        if (Error error = RefreshCount())
            return error;
    if (recNo == 0 || recNo > m_header.recordCount)
        return {ErrorKind::NotFound, m_path, "no record " + std::to_string(recNo)};
    if (Error error = ReadStored(recNo, m_record.Raw()))
        return error;
    m_record.ClearPending();
    m_record.SetRecNo(recNo);
    return {};
}

Error Table::ReadRecords(std::uint32_t first, std::uint32_t count, std::string& bytes)
{
    if (Error error = CheckRecords(first, count))
        return error;
    return FetchRecords(first, count, bytes);
}

Error Table::CheckRecords(std::uint32_t first, std::uint32_t count)
{
    if (Error error = WritePending())
        return error;
    if (first == 0 || std::uint64_t(first) + count - 1 > m_header.recordCount)
        if (Error error = RefreshCount())
            return error;
    if (count == 0 || first == 0 || std::uint64_t(first) + count - 1 > m_header.recordCount)
        return {ErrorKind::NotFound, m_path, "records out of range"};
    return {};
}

Error Table::FetchRecords(std::uint32_t first, std::uint32_t count, std::string& bytes) const
{
    bytes.resize(std::size_t(count) * m_header.recordLength);
    const bool guard = Shared() && !m_locks->HoldsAll();
    if (guard)
        if (Error error = m_locks->BeginRead(first, count))
            return error;
    auto read = m_file->ReadAt(m_header.RecordOffset(first), bytes.data(), bytes.size());
    if (guard)
        m_locks->EndAccess(first, count);
    if (!read)
        return read.GetError();
    if (*read < bytes.size())
        return {.kind = ErrorKind::Damaged,
                .path = m_path,
                .detail = "records beyond the end of the file",
                .damage = Damage::RecordLost};
    return {};
}

void Table::Blank()
{
    m_record.Blank();
    m_record.SetRecNo(0);
}

void Table::AppendStart()
{
    for (std::size_t i = 0; i < m_header.fields.size(); ++i)
        if (m_header.fields[i].type == FieldType::Memo)
            m_record.SetBytes(int(i), {});
    m_record.ClearPending();
    m_record.SetDeleted(false);
    m_record.SetRecNo(0);
}

Error Table::Writable()
{
    if (m_readOnly)
        return {ErrorKind::Invalid, m_path, "table opened read-only"};
    // A file that another program put in place of this one (a copy from a backup, say) would
    // not get what is written here: it would go into a file that no name reaches any more.
    if (Shared() && !m_batch && !m_file->StillAtPath())
        return {.kind = ErrorKind::Damaged,
                .path = m_path,
                .detail = "another file took the table's name",
                .damage = Damage::Replaced};
    if (m_unfinished) {
        bool finished = false;
        if (Error error = FinishUnfinished(finished))
            return error;
        m_unfinished = false;
        if (finished && m_index)
            return m_index->Rebuild();
    }
    return {};
}

void Table::MemoTexts::Begin(MemoFile& memo, TableLocks* locks, RecordBuffer& record)
{
    m_memo = &memo;
    m_locks = locks;
    m_record = &record;
    m_before = record.Raw();
}

Error Table::MemoTexts::MarkEnd()
{
    auto mark = m_memo->MarkEnd();
    if (!mark)
        return mark.GetError();
    m_mark = *mark;
    return {};
}

void Table::MemoTexts::Keep(RecordBuffer& record)
{
    if (!m_memo)
        return;
    record.ClearPending();
    m_memo = nullptr;
    if (m_locks)
        m_locks->UnlockMemo();
}

Table::MemoTexts::~MemoTexts()
{
    if (!m_memo)
        return;
    // The record was not stored: its texts give their blocks back, and the buffer keeps them
    // as texts still to write.
    if (m_mark)
        m_memo->RollBack(*m_mark);
    m_record->Raw() = m_before;
    if (m_locks)
        m_locks->UnlockMemo();
}

void Table::UseMemo(std::unique_ptr<MemoFile> memo)
{
    m_memo = std::move(memo);
    m_memo->SetHeldBlocks(
        [this](std::uint64_t from, std::uint64_t below) { return HighestHeldBlock(from, below); });
    m_record.SetMemoFile(m_memo.get());
}

Result<std::uint64_t> Table::HighestHeldBlock(std::uint64_t from, std::uint64_t below) const
{
    std::vector<const Field*> memos;
    for (const Field& field : m_header.fields)
        if (field.type == FieldType::Memo)
            memos.push_back(&field);
    const std::uint32_t perChunk = std::max<std::uint32_t>(1, ScanBytes / m_header.recordLength);
    // Records of a batch not on the disk yet point to no lost text: theirs went where this table
    // found the end.
    const std::uint32_t stored = m_unwritten.empty() ? m_header.recordCount : m_unwrittenFirst - 1;
    std::string chunk;
    std::uint64_t highest = 0;
    for (std::uint32_t recNo = 1; recNo <= stored; recNo += perChunk) {
        const std::uint32_t n = std::min(perChunk, stored - recNo + 1);
        if (Error error = FetchRecords(recNo, n, chunk))
            return error;
        for (std::uint32_t i = 0; i < n; ++i) {
            const char* record = chunk.data() + std::size_t(i) * m_header.recordLength;
            for (const Field* field : memos) {
                const auto block =
                    ParseMemoBlock(std::string_view(record + field->offset, field->length));
                if (block && *block >= from && *block < below)
                    highest = std::max(highest, *block);
            }
        }
    }
    return highest;
}

Error Table::WriteMemos(RecordBuffer& record, bool sync, MemoTexts& texts)
{
    if (!record.HasPending())
        return {};
    if (!m_memo)
        return {ErrorKind::Damaged, m_path, "memo file missing"};
    const bool guard = Shared() && !m_batch;
    if (guard)
        if (Error error = m_locks->LockMemo())
            return error;
    texts.Begin(*m_memo, guard ? m_locks.get() : nullptr, record);
    if (Error error = texts.MarkEnd())
        return error;
    for (std::size_t i = 0; i < m_header.fields.size(); ++i) {
        const auto& text = record.PendingMemo(int(i));
        if (!text)
            continue;
        std::uint64_t block = 0;
        if (!text->empty()) {
            auto written = m_memo->Append(*text, !guard);
            if (!written)
                return written.GetError();
            block = *written;
        }
        record.SetBytes(int(i), FormatMemoBlock(block));
    }
    if (sync)
        return m_memo->Sync();
    return {};
}

Error Table::WriteDateAndCount()
{
    StampToday(m_header);
    Error error = m_file->WriteAt(1, m_header.DateAndCount());
    if (!error)
        m_stated = m_header.recordCount;
    return error;
}

Error Table::WriteDate()
{
    return m_file->WriteAt(1, m_header.DateAndCount().substr(0, 3));
}

Error Table::WritePending()
{
    if (m_unwritten.empty())
        return {};
    m_unwritten += EndOfFile;
    const std::uint64_t offset = m_header.RecordOffset(m_unwrittenFirst);
    Error error = m_file->WriteAt(offset, m_unwritten);
    if (!error) {
        m_knownSize = std::max<std::uint64_t>(m_knownSize, offset + m_unwritten.size());
        // A batch's records head for the disk while the next ones are made (the end-of-file
        // byte aside, which the next run overwrites).
        if (m_batch)
            m_file->StartWriteBack(offset, m_unwritten.size() - 1);
    } else {
        // The records that reached the file whole before the disk filled are kept; the one it
        // tore and those after it are lost: the table ends behind the last whole one, as file
        // and count, their texts give their room back, and the index forgets them, so that the
        // next append takes their numbers afresh.
        const std::uint32_t whole =
            WholeRecordsAt(offset, std::string_view(m_unwritten).substr(0, m_unwritten.size() - 1));
        m_header.recordCount = m_unwrittenFirst - 1 + whole;
        CutBackTo(m_header.recordCount);
        const auto lost =
            std::find_if(m_unwrittenMemos.begin(), m_unwrittenMemos.end(),
                         [&](const auto& texts) { return texts.first > m_header.recordCount; });
        if (m_memo && lost != m_unwrittenMemos.end() && !m_batchChanged) {
            const auto size = m_memo->Storage().Size();
            if (!size || *size != lost->second.size)
                m_memo->RollBack(lost->second);
        }
        if (m_index && !m_batchWithoutIndex)
            m_index->Truncated(m_header.recordCount);
        if (whole > 0)
            m_knownSize = std::max(m_knownSize, m_header.RecordOffset(m_header.recordCount + 1ull));
    }
    m_unwritten.clear();
    m_unwrittenFirst = 0;
    m_unwrittenMemos.clear();
    return error;
}

std::uint32_t Table::WholeRecordsAt(std::uint64_t offset, std::string_view records)
{
    const std::size_t length = m_header.recordLength;
    std::string held(records.size(), '\0');
    auto read = m_file->ReadAt(offset, held.data(), held.size());
    if (!read)
        return 0;
    std::uint32_t whole = 0;
    for (std::size_t at = 0; at + length <= *read; at += length, ++whole)
        if (std::string_view(held).substr(at, length) != records.substr(at, length))
            break;
    return whole;
}

void Table::CutBackTo(std::uint32_t count)
{
    // Cut behind the end-of-file byte and written over it, so that a full disk takes it too.
    const std::uint64_t offset = m_header.RecordOffset(count + 1ull);
    if (!m_file->Truncate(offset + 1)) {
        m_file->WriteAt(offset, std::string_view(&EndOfFile, 1));
        m_knownSize = std::min(m_knownSize, offset + 1);
    }
}

Error Table::Append(Error* indexUnwritten)
{
    if (Error error = Writable())
        return error;
    const bool guard = Shared() && !m_locks->HoldsAppend();
    if (guard)
        if (Error error = m_locks->LockAppend())
            return error;
    Releaser release([&] {
        if (guard)
            m_locks->UnlockAppend();
    });
    // Outside a batch the file's size is asked for at every append: a file that another program
    // cut short since it was last seen would otherwise take the record beyond its end, and the
    // gap up to it would fill with zero bytes in place of the records lost.
    if (Error error = m_batch ? Error{} : ReadCount(true))
        return error;
    if (m_header.recordCount == 0xFFFFFFFFu)
        return {ErrorKind::Invalid, m_path, "table full"};
    if (Error error = KeepsPartOfALostRecord())
        return error;
    const std::uint32_t recNo = m_header.recordCount + 1;
    bool indexed = m_index && !m_batchWithoutIndex;
    Error unindexed;
    if (indexed)
        if (Error error = m_index->Appending(recNo, m_record)) {
            if ((indexed = IndexFollows(error)))
                return error;
            unindexed = error;
        }
    // A record stored without the index (a batch's aside) counts only once the index is marked,
    // and the other users are kept out of it until it does, as for a change.
    const bool marked = m_index && !indexed && !m_batch;
    if (marked)
        if (Error error = m_index->MarkUnfinished())
            return error;
    Releaser letGo([&] {
        if (marked)
            m_index->LetGo();
    });
    // The index has taken the record in; should the table not, its tags are built again from
    // what the table holds (or, failing that, at the next open).
    bool stored = false;
    Releaser resync([&] {
        if (indexed && !stored)
            m_index->Undo();
    });
    // Declared after the index's resync, so that texts not kept go back first.
    MemoTexts texts;
    if (Error error = WriteMemos(m_record, !m_batch, texts))
        return error;
    if (m_batch) {
        if (m_unwritten.empty())
            m_unwrittenFirst = recNo;
        if (texts.Mark())
            m_unwrittenMemos.emplace_back(recNo, *texts.Mark());
        m_unwritten += m_record.Raw();
        ++m_header.recordCount;
        m_record.SetRecNo(recNo);
        stored = true;
        texts.Keep(m_record);
        if (m_unwritten.size() >= BatchBytes)
            return WritePending();
        return {};
    }
    // The record first, then the count: a writer stopped in between leaves bytes beyond the
    // count that nobody reads and the next append overwrites.
    if (Error error = m_file->WriteAt(m_header.RecordOffset(recNo), m_record.Raw() + EndOfFile)) {
        // What a full disk let through goes again, and the file ends where it did.
        CutBackTo(recNo - 1);
        return error;
    }
    m_knownSize = std::max(m_knownSize, m_header.RecordOffset(recNo + 1ull) + 1);
    ++m_header.recordCount;
    if (Error error = WriteDateAndCount()) {
        --m_header.recordCount;
        if (error.kind == ErrorKind::DiskFull)
            CutBackTo(recNo - 1);
        return error;
    }
    m_record.SetRecNo(recNo);
    stored = true;
    texts.Keep(m_record);
    if (Error error = m_file->Sync()) {
        if (m_index)
            m_index->TableNotSynced();
        return error;
    }
    if (indexed)
        FlushIndexAfterStore(indexUnwritten);
    else if (unindexed && indexUnwritten)
        *indexUnwritten = unindexed;
    return {};
}

Error Table::Change(Error* indexUnwritten)
{
    if (Error error = Writable())
        return error;
    const std::uint32_t recNo = m_record.RecNo();
    if (recNo == 0)
        return {ErrorKind::Invalid, m_path, "no current record"};
    if (Error error = WritePending())
        return error;
    const bool guard = Shared() && !m_locks->HoldsRecord(recNo);
    if (guard)
        if (Error error = m_locks->LockRecord(recNo))
            return error;
    Releaser release([&] {
        if (guard)
            m_locks->UnlockRecord(recNo);
    });
    bool indexed = m_index && !m_batchWithoutIndex;
    Error unindexed;
    if (indexed) {
        RecordBuffer before(m_header.fields, m_header.recordLength, m_memo.get());
        if (Error error = ReadStored(recNo, before.Raw()))
            return error;
        before.SetRecNo(recNo);
        if (Error error = m_index->Changing(recNo, before, m_record)) {
            if ((indexed = IndexFollows(error)))
                return error;
            unindexed = error;
        }
    }
    // A record changed in place counts at once: the index is marked before, so that a copy
    // that another user built meanwhile is built anew, and the others are kept out of it until
    // the record is written.
    if (m_index && !indexed)
        if (Error error = m_index->MarkUnfinished())
            return error;
    Releaser letGo([&] {
        if (m_index && !indexed)
            m_index->LetGo();
    });
    // As for an append: tags that took a change the table did not are built again.
    bool written = false;
    Releaser resync([&] {
        if (indexed && !written)
            m_index->Undo();
    });
    // A record that the file lost since it was read is not written back beyond the file's end.
    if (!m_batch)
        if (Error error = HoldsRecord(recNo))
            return error;
    MemoTexts texts;
    m_batchChanged = m_batchChanged || m_batch;
    if (Error error = WriteMemos(m_record, true, texts))
        return error;
    if (Shared())
        if (Error error = m_locks->BeginWrite(recNo, 1))
            return error;
    Error error = m_file->WriteAt(m_header.RecordOffset(recNo), m_record.Raw());
    if (Shared())
        m_locks->EndAccess(recNo, 1);
    if (error)
        return error;
    written = true;
    texts.Keep(m_record);
    if (StampChanged(m_header))
        if (Error stamp = WriteDate())
            return stamp;
    // In a batch the table and the index reach the disk once, at EndBatch; the index's change
    // cycle stays open until then.
    if (m_batch)
        return {};
    if (Error sync = m_file->Sync()) {
        if (indexed)
            m_index->TableNotSynced();
        return sync;
    }
    if (indexed)
        FlushIndexAfterStore(indexUnwritten);
    else if (unindexed && indexUnwritten)
        *indexUnwritten = unindexed;
    return {};
}

bool Table::IndexFollows(const Error& error)
{
    // An index that waits for room to be built anew takes no change: the record is stored
    // without it, so that a record that fits the disk is not refused for the sake of the index.
    const bool waits = error.kind == ErrorKind::DiskFull && m_index->WaitsForRoom();
    if (!waits && (!m_batch || !m_index->LeftUnfinished()))
        return true;
    if (m_batch)
        m_batchWithoutIndex = error;
    return false;
}

void Table::FlushIndexAfterStore(Error* indexUnwritten)
{
    // The record is stored, and the index holds it already. When the disk does not take the
    // index's pages, the index stays marked as changing and whoever locks it next builds it anew.
    // The save is not reported as failed: it was not, and trying it again would store the
    // record twice.
    if (!m_index)
        return;
    m_index->Written();
    Error flushed = m_index->Flush();
    if (flushed && indexUnwritten)
        *indexUnwritten = std::move(flushed);
}

Error Table::Delete(Error* indexUnwritten)
{
    m_record.SetDeleted(true);
    return Change(indexUnwritten);
}

Error Table::Recall(Error* indexUnwritten)
{
    m_record.SetDeleted(false);
    return Change(indexUnwritten);
}

Error Table::Flush()
{
    if (Error error = WritePending())
        return error;
    if (m_memo && !m_readOnly)
        if (Error error = m_memo->Sync())
            return error;
    if (!m_readOnly)
        if (Error error = m_file->Sync())
            return error;
    if (m_index)
        return m_index->Flush();
    return {};
}

Error Table::BeginBatch()
{
    if (Error error = Writable())
        return error;
    if (m_batch)
        return {};
    m_batchTookAppend = false;
    if (Shared()) {
        if (!m_locks->HoldsAppend()) {
            if (Error error = m_locks->LockAppend())
                return error;
            m_batchTookAppend = true;
        }
        if (m_memo)
            if (Error error = m_locks->LockMemo()) {
                if (m_batchTookAppend)
                    m_locks->UnlockAppend();
                return error;
            }
    }
    Error error = RefreshCount();
    m_batchMemo.reset();
    if (!error && m_memo) {
        auto mark = m_memo->MarkEnd();
        if (mark)
            m_batchMemo = *mark;
        else
            error = mark.GetError();
    }
    if (error) {
        if (Shared()) {
            if (m_memo)
                m_locks->UnlockMemo();
            if (m_batchTookAppend)
                m_locks->UnlockAppend();
        }
        return error;
    }
    m_batchCount = m_header.recordCount;
    m_batchChanged = false;
    m_unwrittenMemos.clear();
    m_batch = true;
    m_batchWithoutIndex.reset();
    return {};
}

Error Table::EndBatch(Error* indexUnwritten)
{
    if (!m_batch)
        return {};
    Error error = WritePending();
    // The disk filled while the last records were written: those that reached it before count,
    // with their texts and index entries, and the batch still tells the failure.
    Error lostForRoom;
    if (error.kind == ErrorKind::DiskFull && m_header.recordCount > m_batchCount)
        lostForRoom = std::exchange(error, {});
    if (!error && m_memo)
        error = m_memo->Sync();
    // A batch that went on without the index marks it before its records count, and keeps the
    // others out of it until they do: a copy that another user built from the table meanwhile
    // lacks them, and is built anew. Records lost on the way are no reason to leave the mark
    // away: a copy this user built meanwhile holds what the batch had written.
    Error indexError;
    const bool indexed = m_index && !m_batchWithoutIndex;
    const bool marked = !indexed && m_index;
    if (marked) {
        const Error mark = m_index->MarkUnfinished();
        if (!error)
            error = mark;
        indexError = *m_batchWithoutIndex;
    }
    // A count that failed otherwise than for room may have reached the file in part: the
    // records stay beyond it then, and the file is not cut.
    bool mayHaveCounted = false;
    if (!error) {
        error = WriteDateAndCount();
        mayHaveCounted = error.kind != ErrorKind::DiskFull;
    }
    // Records that did not count are lost with their texts: the files end where they did when
    // the batch began, and the room they took is free again. Under the batch's locks still.
    // (A change within the batch may point to texts written since, which then stay.)
    if (error && !mayHaveCounted) {
        if (m_header.recordCount > m_batchCount)
            CutBackTo(m_batchCount);
        m_header.recordCount = m_batchCount;
        if (m_memo && m_batchMemo && !m_batchChanged) {
            const auto size = m_memo->Storage().Size();
            if (!size || *size != m_batchMemo->size)
                m_memo->RollBack(*m_batchMemo);
        }
    }
    m_batchMemo.reset();
    m_batchChanged = false;
    if (!error && indexed) {
        // The index merges the batch's keys while the records go to the disk; it says that it
        // is complete only once they are there.
        Error synced;
        {
            SideBySide sync;
            sync.Run([&] { synced = m_file->Sync(); });
            indexError = m_index->Prepare();
        }
        if (synced) {
            m_index->TableNotSynced();
            error = synced;
        } else {
            // The records are stored. An index that failed to merge or to flush ends its change
            // marked as unfinished and is rebuilt by whoever locks it next, as after a single
            // save.
            m_index->Written();
            const Error flushed = m_index->Flush();
            if (!indexError)
                indexError = flushed;
        }
    } else if (!error) {
        error = m_file->Sync();
    } else if (indexed) {
        // The records kept back did not reach the disk, or the count did not: the batch's keys
        // are not to reach the index, whose change cycle ends marked as unfinished at once
        // instead of keeping the other users out of it until this user's next change.
        m_index->TableNotSynced();
    }
    if (marked)
        m_index->LetGo();
    m_batch = false;
    m_batchWithoutIndex.reset();
    if (Shared()) {
        if (m_memo)
            m_locks->UnlockMemo();
        if (m_batchTookAppend)
            m_locks->UnlockAppend();
    }
    if (!error && indexError) {
        if (indexUnwritten)
            *indexUnwritten = indexError;
        else
            error = indexError;
    }
    if (!error)
        error = lostForRoom;
    if (error) {
        // What the file says is what others will see; our count follows it.
        ReadCount();
    }
    return error;
}

Error Table::LockRecord(std::uint32_t recNo)
{
    return Shared() ? m_locks->LockRecord(recNo) : Error{};
}

void Table::UnlockRecord(std::uint32_t recNo)
{
    m_locks->UnlockRecord(recNo);
}

Error Table::LockAppend()
{
    return Shared() ? m_locks->LockAppend() : Error{};
}

Error Table::LockAll()
{
    if (Error error = Shared() ? m_locks->LockAll() : Error{})
        return error;
    // Nobody else writes records or shortens the file now: they are read without a system call.
    m_file->HoldLength();
    return {};
}

void Table::Unlock()
{
    m_locks->UnlockAll();
    if (!m_locks->HoldsAll())
        m_file->ReleaseLength();
}

Error Table::HoldAll()
{
    if (Error error = Shared() ? m_locks->Hold() : Error{})
        return error;
    m_file->HoldLength();
    return {};
}

void Table::ReleaseHold()
{
    m_locks->Release();
    m_file->ReleaseLength();
}

Error Table::SetProductionIndexFlag(bool present)
{
    if (Error error = Writable())
        return error;
    const char flag = present ? 1 : 0;
    if (Error error = m_file->WriteAt(28, std::string_view(&flag, 1)))
        return error;
    m_header.productionIndex = std::uint8_t(flag);
    if (Error error = m_file->Sync())
        return error;
    if (m_index)
        m_index->Written();
    return {};
}

Error Table::RemoveRecords(std::uint32_t first, std::uint32_t last, std::uint32_t* madeWhole)
{
    if (madeWhole)
        *madeWhole = 0;
    first = std::max<std::uint32_t>(first, 1);
    if (last < first)
        return {};
    InPlaceCompaction::Progress progress;
    progress.kind = InPlaceCompaction::Kind::Range;
    progress.first = first;
    progress.last = last;
    return Rewrite(
        [=](std::uint32_t recNo, std::string_view) { return recNo < first || recNo > last; }, false,
        progress, madeWhole);
}

Error Table::Pack(std::uint32_t* madeWhole)
{
    return Rewrite([](std::uint32_t, std::string_view record) { return record[0] != '*'; }, false,
                   InPlaceCompaction::Progress{}, madeWhole);
}

Result<std::string> Table::PartOfALostRecord(std::string* held)
{
    if (held)
        held->clear();
    if (m_stated <= m_header.recordCount)
        return std::string();
    auto size = m_file->Size();
    if (!size)
        return size.GetError();
    m_knownSize = *size;
    const std::uint64_t start = m_header.RecordOffset(std::uint64_t(m_header.recordCount) + 1);
    // An end-of-file mark alone is no part of a record.
    if (*size <= start + 1)
        return std::string();
    const std::size_t present =
        std::size_t(std::min<std::uint64_t>(*size - start, std::uint64_t(m_header.recordLength)));
    std::string bytes(present, ' ');
    auto read = m_file->ReadAt(start, bytes.data(), present);
    if (!read)
        return read.GetError();
    bytes.resize(*read);
    if (bytes.empty())
        return std::string();
    if (held)
        *held = bytes;
    std::string record(std::size_t(m_header.recordLength), ' ');
    record[0] = bytes[0];
    for (const Field& field : m_header.fields)
        if (std::size_t(field.offset) + std::size_t(field.length) <= bytes.size())
            record.replace(std::size_t(field.offset), std::size_t(field.length), bytes,
                           std::size_t(field.offset), std::size_t(field.length));
    return record;
}

bool Table::PartHoldsAValue(std::string_view part) const
{
    for (const Field& field : m_header.fields) {
        if (std::size_t(field.offset) + std::size_t(field.length) > part.size())
            continue;
        const std::string_view bytes =
            part.substr(std::size_t(field.offset), std::size_t(field.length));
        const auto first = bytes.find_first_not_of(std::string_view(" \0", 2));
        if (first == std::string_view::npos)
            continue;
        // A memo field refers to a note only by a block number above 0.
        if (field.type == FieldType::Memo && bytes.substr(first).find_first_not_of(std::string_view(
                                                 "0 \0", 3)) == std::string_view::npos)
            continue;
        return true;
    }
    return false;
}

Result<bool> Table::DropsPartOfALostRecord()
{
    auto part = PartOfALostRecord();
    if (!part)
        return part.GetError();
    return !part->empty() && (*part)[0] != '*' && !PartHoldsAValue(*part);
}

Result<bool> Table::MemoCutShort()
{
    if (!m_memo)
        return false;
    return m_memo->CutShort();
}

Error Table::CompressMemo()
{
    if (!m_memo)
        return {};
    if (!m_exclusive)
        return {ErrorKind::Locked, m_path, "compressing the memo file needs exclusive access"};
    return Rewrite([](std::uint32_t, std::string_view) { return true; }, true, {});
}

Error Table::Rewrite(const std::function<bool(std::uint32_t, std::string_view)>& keep,
                     bool compressMemo, InPlaceCompaction::Progress inPlace,
                     std::uint32_t* madeWhole)
{
    if (madeWhole)
        *madeWhole = 0;
    if (Error error = Writable())
        return error;
    if (m_batch)
        return {ErrorKind::Invalid, m_path, "a batch is running"};
    if (!m_exclusive)
        return RewriteInPlace(inPlace, madeWhole);

    // Exclusive: the successors are built beside the files and replace them once complete.
    // Held alone, the files have no other rewrite running: successors already beside them are
    // what a rewrite killed halfway left.
    FileSetReplacement::RemoveAbandoned(m_path);
    if (m_memo)
        FileSetReplacement::RemoveAbandoned(m_memoPath);
    FileSetReplacement replacement;
    std::unique_ptr<MemoFile> newMemo;
    if (compressMemo) {
        auto memo = MemoFile::Create(*m_fs, replacement.Add(m_memoPath), m_memo->Format(),
                                     m_memo->BlockSize(), BaseName(m_path));
        if (!memo)
            return memo.GetError();
        newMemo = std::move(*memo);
    }
    auto created = m_fs->Open(replacement.Add(m_path), OpenMode::CreateNew);
    if (!created)
        return created.GetError();
    std::unique_ptr<File> out = std::move(*created);
    if (Error error = out->Lock(lockrange::Open, 1, LockKind::Exclusive))
        return error;

    TableHeader header = m_header;
    StampToday(header);
    const std::uint32_t perChunk = std::max<std::uint32_t>(1, ScanBytes / header.recordLength);
    std::string chunk;
    std::string kept;
    std::uint32_t count = 0;
    bool textLost = false;
    RecordBuffer record(header.fields, header.recordLength, m_memo.get());
    // Appends a record that stays to what the next write puts after the records kept so far.
    const auto take = [&](std::string_view bytes) -> Error {
        ++count;
        if (!newMemo) {
            kept.append(bytes);
            return {};
        }
        record.Raw().assign(bytes);
        for (std::size_t f = 0; f < header.fields.size(); ++f) {
            if (header.fields[f].type != FieldType::Memo)
                continue;
            auto text = record.ReadMemo(int(f));
            if (!text) {
                // A text lost with the end of a memo file cut short is gone for good: its record
                // keeps no note, instead of no compression ever succeeding. Other damage keeps
                // its bytes, and fails the compression.
                const auto block = record.MemoBlock(int(f));
                auto lost = block ? m_memo->LostWithTheEnd(*block) : Result<bool>(false);
                if (!lost || !*lost)
                    return text.GetError();
                text = std::string();
                textLost = true;
            }
            std::uint64_t block = 0;
            if (!text->empty()) {
                auto written = newMemo->Append(*text, true);
                if (!written)
                    return written.GetError();
                block = *written;
            }
            record.SetBytes(int(f), FormatMemoBlock(block));
        }
        kept += record.Raw();
        return {};
    };
    const auto write = [&]() -> Error {
        return out->WriteAt(header.RecordOffset(count + 1) - std::uint64_t(kept.size()), kept);
    };
    for (std::uint32_t recNo = 1; recNo <= m_header.recordCount; recNo += perChunk) {
        const std::uint32_t n = std::min(perChunk, m_header.recordCount - recNo + 1);
        if (Error error = ReadRecords(recNo, n, chunk))
            return error;
        kept.clear();
        for (std::uint32_t i = 0; i < n; ++i) {
            std::string_view bytes(chunk.data() + std::size_t(i) * header.recordLength,
                                   header.recordLength);
            if (keep(recNo + i, bytes))
                if (Error error = take(bytes))
                    return error;
        }
        if (Error error = write())
            return error;
    }
    // What a file cut short still holds of its first lost record is not thrown away with it,
    // unless no field of it came whole with a value.
    auto part = PartOfALostRecord();
    if (!part)
        return part.GetError();
    if (!part->empty() && PartHoldsAValue(*part) && keep(m_header.recordCount + 1, *part)) {
        kept.clear();
        if (Error error = take(*part))
            return error;
        if (Error error = write())
            return error;
        if (madeWhole)
            *madeWhole = count;
    }
    header.recordCount = count;
    if (Error error = out->WriteAt(0, header.Serialise()))
        return error;
    if (Error error = out->WriteAt(header.RecordOffset(count + 1), std::string(1, EndOfFile)))
        return error;
    if (Error error = replacement.Commit())
        return error;

    m_file = std::move(out);
    m_locks->MoveTo(*m_file);
    if (newMemo)
        UseMemo(std::move(newMemo));
    // Records that all stay where they were with the values they had (the memo file compressed,
    // no text lost) keep every key: the index needs only the new file's stamp.
    const bool keysKept = compressMemo && count == m_header.recordCount && !textLost;
    m_header.recordCount = count;
    m_stated = count; // the successor holds every record it counts
    m_record.SetRecNo(0);
    if (!m_index)
        return {};
    if (keysKept) {
        m_index->Written();
        return {};
    }
    return m_index->Rebuild();
}

Error Table::RewriteInPlace(InPlaceCompaction::Progress progress, std::uint32_t* madeWhole)
{
    // Shared: the file stays where others have it open, so records move up within it.
    const bool guard = !m_locks->HoldsAll();
    if (guard)
        if (Error error = m_locks->LockAll())
            return error;
    Releaser release([&] {
        if (guard)
            m_locks->UnlockAll();
    });
    if (Error error = RefreshCount())
        return error;
    // What a file cut short still holds of its first lost record is made a whole record where it
    // stands, so that the removal moves it with the others instead of cutting it off. A writer
    // stopped after this finds the record counted, as the header's count reaches beyond it. A
    // part without a value is left where it is, beyond the records counted.
    auto part = PartOfALostRecord();
    if (!part)
        return part.GetError();
    const bool dropped = !part->empty() && !PartHoldsAValue(*part);
    if (dropped)
        part->clear();
    if (!part->empty()) {
        const std::uint32_t recNo = m_header.recordCount + 1;
        if (Error error = m_locks->BeginWrite(recNo, 1))
            return error;
        Error error = m_file->WriteAt(m_header.RecordOffset(recNo), *part);
        m_locks->EndAccess(recNo, 1);
        if (error)
            return error;
        m_knownSize = m_header.RecordOffset(std::uint64_t(recNo) + 1);
        m_header.recordCount = recNo;
    }
    const std::uint32_t total = m_header.recordCount;
    if (progress.kind == InPlaceCompaction::Kind::Range) {
        if (progress.first > total && part->empty())
            return {};
        progress.last = std::min(progress.last, total);
    }
    // The part made whole, when the removal keeps it, ends the table.
    const bool partStays = !part->empty() && (progress.kind == InPlaceCompaction::Kind::Range
                                                  ? progress.first > total || progress.last < total
                                                  : (*part)[0] != '*');
    m_record.SetRecNo(0);
    // Nothing to remove: the count the header states is set to the records the file now holds.
    if (progress.kind == InPlaceCompaction::Kind::Range && progress.first > total) {
        if (Error error = m_file->WriteAt(1, m_header.DateAndCount()))
            return error;
        if (Error error = m_file->Sync())
            return error;
        m_stated = total;
        if (madeWhole)
            *madeWhole = total;
        return m_index ? m_index->Rebuild() : Error{};
    }
    Error error = InPlaceCompaction::Run(*m_file, *m_locks, m_header, progress);
    if (error) {
        // Once more from the last note: a passing failure should not leave the run for others.
        ReadCount();
        if (const auto unfinished = InPlaceCompaction::Unfinished(*m_file, m_header)) {
            if (!InPlaceCompaction::Run(*m_file, *m_locks, m_header, *unfinished))
                error = {};
            else
                m_unfinished = true;
        }
        if (error) {
            ReadCount();
            return error;
        }
    }
    if (!part->empty() || dropped) {
        m_stated = m_header.recordCount; // the file holds every record it counts again
        if (partStays && madeWhole)
            *madeWhole = m_header.recordCount;
    }
    if (m_index && (m_header.recordCount != total || !part->empty()))
        return m_index->Rebuild();
    return {};
}

Error Table::FinishUnfinished(bool& finished)
{
    finished = false;
    if (m_readOnly)
        return {};
    const auto unfinished = InPlaceCompaction::Unfinished(*m_file, m_header);
    if (!unfinished)
        return {};
    // A run that somebody still works on holds the whole table; one that was cut short does not.
    const bool guard = Shared() && !m_locks->HoldsAll();
    if (guard) {
        if (m_locks->LockAll())
            return {};
        if (Error error = ReadCount()) {
            m_locks->UnlockAll();
            return error;
        }
    }
    Error error = InPlaceCompaction::Run(*m_file, *m_locks, m_header, *unfinished);
    if (guard)
        m_locks->UnlockAll();
    finished = !error;
    return error;
}

} // namespace dbase
