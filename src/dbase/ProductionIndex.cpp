#include "dbase/ProductionIndex.h"

#include "dbase/Bytes.h"
#include "dbase/CaseMap.h"
#include "dbase/Cores.h"
#include "dbase/EntrySort.h"
#include "dbase/FileSetReplacement.h"
#include "dbase/IndexBuilder.h"
#include "dbase/IndexLayout.h"
#include "dbase/PageCache.h"
#include "dbase/SideBySide.h"
#include "dbase/TagTree.h"
#include "dbase/TreeWriter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <new>
#include <numeric>
#include <set>
#include <utility>

namespace dbase {
namespace {

// Clean pages kept between operations, and the most a change cycle holds before it writes its
// pages out early (the mark in the header protects them). The clean pages hold the whole tag of a
// short key over a million records (12.5 MB of pages for 8 bytes), so that seeks in it read only
// records from the disk; with the slots that find them, they take about 16.5 MB at most.
constexpr std::size_t kCleanBudget = 16u << 20;
// Pages after a leaf that a walk reads at once, where the page after it is not held.
constexpr std::size_t kWalkReadAhead = 32;
// A rebuild that found no room on the disk is tried again once the disk has room for the file
// it was to write, and more room than the failed try left: a sixteenth of that file, at least
// kLeastMoreRoom and at most kMostMoreRoom. A small index is thus built as soon as it fits, and a
// large one is not written in vain at every read while the room grows bit by bit.
constexpr std::uint64_t kLeastMoreRoom = 4u << 10;
constexpr std::uint64_t kMostMoreRoom = 64u << 10;
constexpr std::size_t kDirtyBudget = 256u << 20;
// The pages of a tree built into the file that enter the cache at a time.
constexpr std::size_t kPagesAdopted = 256;
// How many times the lock's own wait a batch that went on without the index waits to mark it.
constexpr int kMarkWaits = 20;
// Appends kept back before they enter the trees (a million records with five tags of address
// keys fit, so that a batch of that size merges once), and the number per tag from which they
// are merged with the tree in one pass instead of being inserted one by one.
constexpr std::size_t kPendingBudget = 160u << 20;
constexpr std::size_t kMergeThreshold = 4096;
// How far ahead of the key being merged or written the next ones are fetched.
constexpr std::size_t kKeysAhead = 16;

Error Damaged(const std::string& path, const std::string& detail)
{
    return {ErrorKind::Damaged, path, detail};
}

std::string TextAt(const std::uint8_t* p, std::size_t max)
{
    std::size_t n = 0;
    while (n < max && p[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(p), n);
}

// The FOR expression of a tag header page: in its dBASE IV place when the page says it has one,
// else where files of ours written before kept it, in the second half of the page. A key longer
// than the standard room tells such a file too.
std::string FilterText(const std::vector<std::uint8_t>& page, std::size_t keyLength)
{
    const int size = static_cast<int>(page.size());
    const TagTextPlaces places = TagTextsFor(size);
    if (keyLength < places.keyRoom && page[kTagHasFilter] != 0)
        return TextAt(page.data() + places.filterAt, places.filterRoom);
    return TextAt(page.data() + size / 2, static_cast<std::size_t>(size / 2));
}

bool IsPowerOfTwo(int v)
{
    return v > 0 && (v & (v - 1)) == 0;
}

// Holds exclusively the file that the path names, when there is one that opens. Another rebuild
// may rename a file over the path between the open and the lock: the file held is the one the
// path names once the lock is taken.
Error HoldCurrent(const std::string& path, IndexFile& file, bool& held)
{
    held = false;
    for (;;) {
        if (file.Open(path, true))
            return {};
        if (Error error = file.Lock(IndexLock::Write))
            return error;
        if (!file.Replaced()) {
            held = true;
            return {};
        }
    }
}

// The tags of the definitions compiled against the fields, each name once.
Error CompileTags(const std::vector<TagDefinition>& definitions, const std::vector<Field>& fields,
                  const std::string& path, std::vector<IndexTag>& tags)
{
    tags = std::vector<IndexTag>(definitions.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        if (Error error = IndexTag::Compile(definitions[i], fields, tags[i])) {
            error.path = path;
            return error;
        }
        if (!names.insert(tags[i].definition.name).second)
            return {ErrorKind::Invalid, path, "tag name twice: " + tags[i].definition.name};
    }
    return {};
}

Error MarkReplaced(IndexFile& file, bool replaced)
{
    const std::uint8_t mark = replaced ? 1 : 0;
    return file.Write(kHeaderReplaced, &mark, 1);
}

// Renames a rebuilt file over the one held exclusively (none when the path named no file). The
// old file is marked first, so that everybody who still has it open takes up the new one at the
// next lock; the mark goes again when the new file did not take its place.
Error CommitReplacing(FileSetReplacement& replacement, IndexFile* old)
{
    if (old)
        if (Error error = MarkReplaced(*old, true))
            return error;
    Error error = replacement.Commit();
    if (error && old && !old->Replaced())
        MarkReplaced(*old, false);
    return error;
}

// The pages of a tag's tree, checked as they are read (the old tree of a merge, freed once the
// new one stands), and the entries its leaves hold.
std::vector<std::uint32_t> PagesOf(PageCache& pages, const IndexTag& tag, std::uint64_t& entries)
{
    std::vector<std::uint32_t> old;
    std::vector<std::uint32_t> stack{tag.root};
    const std::size_t limit = pages.totalBlocks / pages.BlocksPerPage() + 1;
    entries = 0;
    while (!stack.empty()) {
        const std::uint32_t block = stack.back();
        stack.pop_back();
        old.push_back(block);
        if (old.size() > limit)
            throw IndexDamaged("index tree refers to pages twice");
        const std::uint8_t* page = pages.Read(block);
        const std::uint32_t count = GetU32(page);
        if (count > static_cast<std::uint32_t>(tag.shape.maxKeys))
            throw IndexDamaged("index page holds more entries than fit");
        const auto pointer = [&](std::uint32_t slot) {
            return GetU32(page + 8 + slot * static_cast<std::uint32_t>(tag.shape.itemLength));
        };
        if (pointer(count) == 0) {
            entries += count; // a leaf
            continue;
        }
        // The children of a branch that a build wrote lie one after another: read in one go.
        pages.ReadAhead(pointer(0), count + 1);
        for (std::uint32_t slot = 0; slot <= count; ++slot)
            stack.push_back(pointer(slot));
    }
    return old;
}

// Writes the tree of a tag's entries and the new ones (given in tree order) through the sink, and
// makes it the tag's tree. The old tree's pages are left to the caller.
void MergeInto(PageCache& pages, IndexTag& tag, const std::vector<std::uint32_t>& order,
               const std::string& keys, const std::vector<std::uint32_t>& recNos,
               TreeWriter::Sink sink)
{
    const int length = tag.format.length;
    TagTree tree(pages, tag.shape, tag.root);
    TreeWriter writer(tag.shape, pages.PageSize(), std::move(sink));
    TagTree::Path path;
    bool more = tree.First(path);
    std::size_t next = 0;
    while (more || next < order.size()) {
        // The new keys lie in the order of their records: the ones a little further on are asked
        // for ahead, so that copying them does not wait for the memory each time.
        if (next + kKeysAhead < order.size()) {
            const char* ahead = keys.data() + std::size_t(order[next + kKeysAhead]) * length;
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + length - 1);
        }
        const char* fresh =
            next < order.size() ? keys.data() + std::size_t(order[next]) * length : nullptr;
        bool takeOld = more;
        if (more && fresh)
            takeOld = tree.Compare(tree.KeyAt(path).data(), fresh, length) <= 0;
        Error error;
        if (takeOld) {
            error = writer.Add(tree.KeyAt(path).data(), tree.RecNoAt(path));
            more = tree.Next(path);
        } else {
            error = writer.Add(fresh, recNos[order[next]]);
            ++next;
        }
        if (error)
            throw IndexIoFailure(error);
    }
    std::uint32_t root = 0;
    if (Error error = writer.Finish(root))
        throw IndexIoFailure(error);
    tag.root = root;
}

} // namespace

ProductionIndex::ProductionIndex(std::string path, const RecordSource& source)
    : m_path(std::move(path))
    , m_source(source)
    , m_file(std::make_unique<IndexFile>())
    , m_cleanBudget(kCleanBudget)
{}

ProductionIndex::~ProductionIndex()
{
    if (m_writing)
        Flush();
}

ProductionIndex::ReadHold::ReadHold(ReadHold&& other) noexcept
    : m_index(other.m_index)
{
    other.m_index = nullptr;
}

ProductionIndex::ReadHold::~ReadHold()
{
    if (!m_index)
        return;
    // A hold taken within a walk (a cursor moved while the walk let events through) leaves the
    // walk's lock to the walk.
    if (--m_index->m_holds == 0 && !m_index->m_writing && m_index->m_inside == 0)
        m_index->m_file->Unlock();
}

Error ProductionIndex::HoldForReading(std::optional<ReadHold>& hold, bool wait)
{
    if (Error error = Enter(IndexLock::Read, wait))
        return error;
    ++m_holds;
    hold.emplace(ReadHold(this));
    return {};
}

std::string ProductionIndex::TableNameOf(const std::string& path)
{
    std::string name = path;
    if (const auto slash = name.rfind('/'); slash != std::string::npos)
        name = name.substr(slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name = name.substr(0, dot);
    return MakeUpperGerman(name);
}

Error ProductionIndex::Build(const std::string& path, const RecordSource& source,
                             const std::vector<TagDefinition>& definitions)
{
    std::vector<IndexTag> tags;
    if (Error error = CompileTags(definitions, source.Fields(), path, tags))
        return error;
    // Whoever uses an old file keeps it until its change cycle ends; only then is the new one
    // built beside it and renamed over it.
    IndexFile previous;
    bool held = false;
    if (Error error = HoldCurrent(path, previous, held))
        return error;
    FileSetReplacement replacement;
    const std::string successor = replacement.Add(path);
    try {
        if (Error error = IndexBuilder::Build(successor, TableNameOf(path), tags, source, 1))
            return error;
    } catch (const std::bad_alloc&) {
        return {ErrorKind::Io, path, "out of memory while indexing"};
    }
    return CommitReplacing(replacement, held ? &previous : nullptr);
}

Result<std::unique_ptr<ProductionIndex>>
ProductionIndex::Create(const std::string& path, const RecordSource& source,
                        const std::vector<TagDefinition>& definitions)
{
    if (Error error = Build(path, source, definitions))
        return error;
    return Open(path, source);
}

Result<std::unique_ptr<ProductionIndex>>
ProductionIndex::Create(const std::string& path, std::unique_ptr<RecordSource> source,
                        const std::vector<TagDefinition>& definitions)
{
    if (Error error = Build(path, *source, definitions))
        return error;
    return Open(path, std::move(source));
}

Result<std::unique_ptr<ProductionIndex>> ProductionIndex::Open(const std::string& path,
                                                               const RecordSource& source)
{
    std::unique_ptr<ProductionIndex> index(new ProductionIndex(path, source));
    if (Error error = index->OpenFile())
        return error;
    return index;
}

Result<std::unique_ptr<ProductionIndex>> ProductionIndex::Open(const std::string& path,
                                                               std::unique_ptr<RecordSource> source)
{
    std::unique_ptr<ProductionIndex> index(new ProductionIndex(path, *source));
    index->m_ownSource = std::move(source);
    if (Error error = index->OpenFile())
        return error;
    return index;
}

Error ProductionIndex::OpenFile()
{
    if (Error error = m_file->Open(m_path, true))
        return error;
    // While another user's change cycle runs, the tags are learnt all the same (their
    // definitions never change in place); the first read then waits for that user as any does.
    const Error locked = m_file->Lock(IndexLock::Read);
    if (locked && locked.kind != ErrorKind::Locked)
        return locked;
    Error error = Load();
    if (!error && !locked)
        error = Refresh(); // rebuilds a file caught in mid-change
    else if (!error)
        m_counter = ~std::uint64_t(0); // read everything afresh under the first lock
    if (!error && !locked) {
        const bool stale = TableChangedElsewhere();
        const bool unstamped = GetU64(m_head.data() + kHeaderTableStamp) == 0;
        if ((stale || unstamped) && !m_file->Lock(IndexLock::Write)) {
            // Under the exclusive lock the file is as everybody left it.
            if (!(error = Refresh()) && TableChangedElsewhere()) {
                // A build that found no room says how much the index takes.
                std::uint64_t wanted = 0;
                error = RebuildLocked(&wanted);
                if (error.kind == ErrorKind::DiskFull) {
                    error.path = m_path;
                    error.needed = wanted;
                }
            } else if (!error && GetU64(m_head.data() + kHeaderTableStamp) == 0) {
                WriteStamp();
            }
        }
    }
    m_file->Unlock();
    return error;
}

Error ProductionIndex::Load()
{
    IndexFile& file = *m_file;
    const std::uint64_t size = file.Size();
    if (size < 2048)
        return Damaged(m_path, "index file too short");
    std::vector<std::uint8_t> head(kHeaderSize);
    if (Error error = file.Read(0, head.data(), head.size()))
        return error;
    const int pageSize = GetU16(head.data() + kHeaderPageSize);
    const int blocksPerPage = GetU16(head.data() + kHeaderBlocksPerPage);
    const int slots = head[kHeaderTagSlots];
    const int count = GetU16(head.data() + kHeaderTagCount);
    if (head[kHeaderVersion] != 2 || !IsPowerOfTwo(pageSize) || pageSize < kStandardPageSize ||
        pageSize > kMaxPageSize || blocksPerPage * 512 != pageSize)
        return Damaged(m_path, "index header: page size");
    if (head[kHeaderSlotLength] != kSlotLength || slots < 2 || count > slots - 1)
        return Damaged(m_path, "index header: tag table");
    const std::uint32_t firstBlock = FirstPageBlock(slots);
    const std::uint32_t totalBlocks = GetU32(head.data() + kHeaderTotalBlocks);
    if (totalBlocks < firstBlock || static_cast<std::uint64_t>(totalBlocks) * 512 > size)
        return Damaged(m_path, "index header: file length");
    std::vector<std::uint8_t> table(static_cast<std::size_t>(firstBlock) * 512);
    if (Error error = file.Read(0, table.data(), table.size()))
        return error;

    std::vector<IndexTag> tags(static_cast<std::size_t>(count));
    std::vector<std::uint8_t> page(static_cast<std::size_t>(pageSize));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* slot = table.data() + kTagTableStart + i * kSlotLength;
        const std::uint32_t headerBlock = GetU32(slot + kSlotHeaderBlock);
        if (headerBlock < firstBlock ||
            static_cast<std::uint64_t>(headerBlock) + blocksPerPage > totalBlocks)
            return Damaged(m_path, "tag header outside the file");
        if (Error error =
                file.Read(static_cast<std::uint64_t>(headerBlock) * 512, page.data(), page.size()))
            return error;
        TagDefinition definition;
        definition.name = TextAt(slot + kSlotName, kTagNameLength);
        while (!definition.name.empty() && definition.name.back() == ' ')
            definition.name.pop_back();
        definition.expression =
            TextAt(page.data() + kTagExpressionOffset, pageSize / 2 - kTagExpressionOffset);
        definition.filter = FilterText(page, definition.expression.size());
        definition.descending = (page[kTagKeyFormat] & kFormatDescending) != 0;
        definition.unique = page[kTagUnique] != 0 || (page[kTagKeyFormat] & kFormatUnique) != 0;
        IndexTag& tag = tags[i];
        if (Error error = IndexTag::Compile(definition, m_source.Fields(), tag))
            return Damaged(m_path, "tag " + definition.name + ": " + error.detail);
        tag.shape = TreeShape::For(tag.format, definition.descending, pageSize);
        if (GetU16(page.data() + kTagKeyLength) != tag.format.length ||
            page[kTagKeyType] != static_cast<std::uint8_t>(tag.format.type) ||
            GetU16(page.data() + kTagItemLength) != tag.shape.itemLength)
            return Damaged(m_path, "tag " + definition.name + ": key format differs");
        tag.headerBlock = headerBlock;
        tag.root = GetU32(page.data() + kTagRoot);
    }
    m_tags = std::move(tags);
    m_head = std::move(head);
    m_tagTable.assign(table.begin() + kTagTableStart, table.end());
    m_pageSize = pageSize;
    m_firstBlock = firstBlock;
    m_counter = GetU64(m_head.data() + kHeaderChangeCounter);
    m_pages = std::make_unique<PageCache>(*m_file, pageSize, firstBlock);
    m_pages->totalBlocks = totalBlocks;
    m_pages->firstFree = GetU32(m_head.data() + kHeaderFirstFree);
    DropKept();
    m_lastAppend = 0;
    m_maxRecNo = std::max(m_maxRecNo, m_source.RecordCount());
    m_treeMaxRecNo = std::max(m_treeMaxRecNo, m_source.RecordCount());
    ++m_generation;
    return {};
}

Error ProductionIndex::ReadRoots()
{
    std::vector<std::uint8_t> word(4);
    for (IndexTag& tag : m_tags) {
        if (Error error = m_file->Read(static_cast<std::uint64_t>(tag.headerBlock) * 512 + kTagRoot,
                                       word.data(), 4))
            return error;
        tag.root = GetU32(word.data());
    }
    return {};
}

Error ProductionIndex::Reopen()
{
    auto fresh = std::make_unique<IndexFile>();
    if (Error error = fresh->Open(m_path, true))
        return error;
    if (Error error = fresh->Lock(m_file->Held()))
        return error;
    m_file = std::move(fresh);
    // The old file's pages go with it; until the new file loads, every lock tries again.
    m_pages = std::make_unique<PageCache>(*m_file, m_pageSize, m_firstBlock);
    m_loaded = false;
    if (Error error = Load())
        return error;
    m_loaded = true;
    return {};
}

Error ProductionIndex::Refresh()
{
    if (!m_loaded) {
        // The file taken up last did not load; the path may name a sound one by now.
        if (Error error = m_file->Replaced() ? Reopen() : Load())
            return error;
        m_loaded = true;
    }
    std::array<std::uint8_t, kHeaderSize> head;
    if (Error error = m_file->Read(0, head.data(), head.size()))
        return error;
    // Only a file that a rebuild has marked can have been renamed over: the path is asked then.
    if (head[kHeaderReplaced] != 0 && m_file->Replaced()) {
        // Someone rebuilt the file: take up the new one, which may have been replaced in turn
        // before it was locked.
        if (Error error = Reopen())
            return error;
        return Refresh();
    }
    // A new stamp alone changes no page, nor does a mark whose rebuild never renamed.
    const auto same = [&](int from, int to) {
        return std::memcmp(head.data() + from, m_head.data() + from, std::size_t(to - from)) == 0;
    };
    const bool changed = GetU64(head.data() + kHeaderChangeCounter) != m_counter ||
                         !same(0, kHeaderReplaced) ||
                         !same(kHeaderReplaced + 1, kHeaderTableStamp) ||
                         !same(kHeaderTableStamp + kHeaderTableStampLength, kHeaderSize);
    std::memcpy(m_head.data() + kHeaderTableStamp, head.data() + kHeaderTableStamp,
                kHeaderTableStampLength);
    if (changed) {
        const std::uint32_t totalBlocks = GetU32(head.data() + kHeaderTotalBlocks);
        if (totalBlocks < m_firstBlock ||
            static_cast<std::uint64_t>(totalBlocks) * 512 > m_file->Size())
            return Damaged(m_path, "index header: file length");
        m_pages->Clear();
        ++m_generation;
        m_pages->totalBlocks = totalBlocks;
        m_pages->firstFree = GetU32(head.data() + kHeaderFirstFree);
        m_head.assign(head.begin(), head.end());
        m_counter = GetU64(m_head.data() + kHeaderChangeCounter);
        m_maxRecNo = std::max(m_maxRecNo, m_source.RecordCount());
        m_treeMaxRecNo = std::max(m_treeMaxRecNo, m_source.RecordCount());
        // Another user may have changed the tags in place: their table is read again then.
        std::vector<std::uint8_t> table(m_tagTable.size());
        if (Error error = m_file->Read(kTagTableStart, table.data(), table.size()))
            return error;
        if (table != m_tagTable) {
            if (Error error = Load())
                return error;
        } else if (Error error = ReadRoots()) {
            return error;
        }
    }
    if (m_head[kHeaderInChange] == 0)
        return {};
    // A rebuild of this mark that found no room is tried again only once the disk has more room
    // than that try left: every read would otherwise write a whole file in vain.
    if (m_noRoom && m_noRoom->counter == m_counter && !RoomAgain(*m_noRoom))
        return m_noRoom->error;
    // A change cycle was cut off (its writer died): rebuild under the exclusive lock.
    const IndexLock held = m_file->Held();
    if (held != IndexLock::Write) {
        if (Error error = m_file->Lock(IndexLock::Write))
            return error;
        if (Error error = m_file->Read(0, head.data(), head.size()))
            return error;
        if (head[kHeaderInChange] == 0 || m_file->Replaced()) {
            m_file->Lock(held);
            return Refresh();
        }
    }
    const std::uint64_t counter = m_counter;
    std::uint64_t wanted = 0;
    Error error = RebuildLocked(&wanted);
    if (error.kind == ErrorKind::DiskFull)
        RememberNoRoom(counter, wanted, error);
    else
        m_noRoom.reset();
    if (!error && held != IndexLock::Write)
        error = m_file->Lock(held);
    return error;
}

void ProductionIndex::RememberNoRoom(std::uint64_t counter, std::uint64_t wanted, Error& error)
{
    error.path = m_path;
    error.needed = wanted;
    m_noRoom = NoRoom{counter, IndexFile::FreeBytes(m_path), wanted, error};
}

bool ProductionIndex::WaitsForRoom() const
{
    return !m_writing && m_noRoom && m_noRoom->counter == m_counter && m_head[kHeaderInChange] != 0;
}

bool ProductionIndex::RoomAgain(const NoRoom& noRoom) const
{
    const std::uint64_t more = std::clamp(noRoom.wanted / 16, kLeastMoreRoom, kMostMoreRoom);
    const std::uint64_t free = IndexFile::FreeBytes(m_path);
    return free >= noRoom.wanted && free >= noRoom.free + more;
}

Error ProductionIndex::RebuildLocked(std::uint64_t* fileSize)
{
    std::vector<IndexTag> tags(m_tags.size());
    for (std::size_t i = 0; i < m_tags.size(); ++i) {
        if (Error error = IndexTag::Compile(m_tags[i].definition, m_source.Fields(), tags[i]))
            return error;
    }
    {
        // What is renamed over is the file that the path names: another rebuild may have put one
        // there since this one was taken up.
        IndexFile current;
        IndexFile* old = m_file.get();
        if (m_file->Replaced()) {
            bool held = false;
            if (Error error = HoldCurrent(m_path, current, held))
                return error;
            old = held ? &current : nullptr;
        }
        // Held exclusively, the file has no other rebuild running: a successor beside it is
        // what a rebuild killed halfway left.
        if (old)
            FileSetReplacement::RemoveAbandoned(m_path);
        FileSetReplacement replacement;
        const std::string successor = replacement.Add(m_path);
        try {
            if (Error error = IndexBuilder::Build(successor, TableNameOf(m_path), tags, m_source,
                                                  m_counter + 1, fileSize))
                return error;
        } catch (const std::bad_alloc&) {
            return {ErrorKind::Io, m_path, "out of memory while indexing"};
        }
        if (Error error = CommitReplacing(replacement, old))
            return error;
    }
    // The new file, held exclusively as the old one was.
    m_writing = false;
    m_broken = false;
    if (Error error = Reopen())
        return error;
    WriteStamp();
    return {};
}

bool ProductionIndex::TakeStamp()
{
    const std::optional<TableStamp> stamp = m_source.Stamp();
    if (!stamp)
        return false;
    PutU64(m_head.data() + kHeaderTableStamp, std::uint64_t(stamp->modifiedNs));
    PutU64(m_head.data() + kHeaderTableStamp + 8, stamp->size);
    return true;
}

Error ProductionIndex::WriteStamp()
{
    if (!TakeStamp())
        return {};
    return m_file->Write(kHeaderTableStamp, m_head.data() + kHeaderTableStamp,
                         kHeaderTableStampLength);
}

bool ProductionIndex::TableChangedElsewhere() const
{
    const std::optional<TableStamp> stamp = m_source.Stamp();
    const std::uint64_t modified = GetU64(m_head.data() + kHeaderTableStamp);
    if (!stamp || modified == 0)
        return false;
    return std::uint64_t(stamp->modifiedNs) != modified ||
           stamp->size != GetU64(m_head.data() + kHeaderTableStamp + 8);
}

void ProductionIndex::Written()
{
    // In a change cycle the stamp goes out with the header at Flush; otherwise it is written
    // now, read under the lock so that two writers leave the later stamp.
    if (m_writing) {
        TakeStamp();
        return;
    }
    if (Enter(IndexLock::Write))
        return; // the next open then rebuilds: slower, never wrong
    WriteStamp();
    Leave();
}

Error ProductionIndex::Enter(IndexLock kind, bool wait)
{
    if (m_writing)
        return {};
    if (kind == IndexLock::Read && (m_holds > 0 || m_inside > 0))
        return {};
    if (Error error = m_file->Lock(kind, wait))
        return error;
    if (Error error = Refresh()) {
        Leave();
        return error;
    }
    return {};
}

void ProductionIndex::Leave()
{
    if (m_writing)
        return;
    if (m_holds > 0 || m_inside > 0) {
        if (m_file->Held() == IndexLock::Write)
            m_file->Lock(IndexLock::Read);
        return;
    }
    m_file->Unlock();
}

template <class F>
Error ProductionIndex::Guarded(IndexLock kind, F&& f, bool applyPending, bool retry)
{
    Error result = GuardedOnce(kind, f, applyPending);
    // A change that finds the trees damaged ends its cycle marked (below); a read has the file
    // built anew at once, so that no user goes on with entries that may point anywhere. What a
    // read made within this call found damaged is built anew now that the call has ended.
    const bool damaged = result.kind == ErrorKind::Damaged && kind == IndexLock::Read && !m_writing;
    const bool owed = m_inside == 0 && !m_writing && std::exchange(m_repairOwed, false);
    if (!damaged && !owed)
        return result;
    const Error repaired = Repair();
    if (repaired || !retry || !damaged)
        return result;
    return GuardedOnce(kind, f, applyPending);
}

Error ProductionIndex::Repair()
{
    // A call under way (a walk whose visit let events through) stands in the trees and pages
    // held, which a rebuild would replace beneath it: the file is built anew once it has ended.
    if (m_inside > 0) {
        m_repairOwed = true;
        return Damaged(m_path, "index to be built anew once the read under way has ended");
    }
    if (Error error = m_file->Lock(IndexLock::Write))
        return error;
    // The mark goes first: when the rebuild fails (a full disk, say), whoever locks the file
    // next builds it anew, as after a change cut off.
    const std::uint8_t mark = 1;
    Error error = m_file->Write(kHeaderInChange, &mark, 1);
    if (!error)
        error = m_file->Sync();
    if (!error) {
        m_head[kHeaderInChange] = 1;
        const std::uint64_t counter = m_counter;
        std::uint64_t wanted = 0;
        error = RebuildLocked(&wanted);
        if (error.kind == ErrorKind::DiskFull)
            RememberNoRoom(counter, wanted, error);
    }
    Leave();
    if (m_damageNotice)
        m_damageNotice(error);
    return error;
}

template <class F>
Error ProductionIndex::GuardedOnce(IndexLock kind, F&& f, bool applyPending)
{
    if (kind == IndexLock::Write)
        m_leftUnfinished = false;
    if (Error error = Enter(kind))
        return error;
    if (kind == IndexLock::Write)
        ++m_generation;
    Error result;
    ++m_inside;
    try {
        if (applyPending)
            ApplyPending();
        result = f();
    } catch (const IndexDamaged& damaged) {
        result = Damaged(m_path, damaged.what());
    } catch (const IndexIoFailure& failure) {
        result = failure.error;
    } catch (const std::bad_alloc&) {
        result = {ErrorKind::Io, m_path, "out of memory"};
    }
    --m_inside;
    // A change that failed inside the cycle (a refused unique key aside, which changes nothing)
    // leaves trees that are not to be trusted: the cycle ends at once, marked as unfinished, so
    // that the other users need not wait for it; whoever locks the file next builds it anew.
    if (result && m_writing && result.kind != ErrorKind::DuplicateKey) {
        if (kind == IndexLock::Write) {
            EndUnfinished();
            m_leftUnfinished = true;
            return result;
        }
        m_broken = true;
    }
    if (!m_writing)
        m_pages->Trim(m_cleanBudget);
    Leave();
    return result;
}

Error ProductionIndex::BeginChange()
{
    if (m_writing)
        return {};
    m_head[kHeaderInChange] = 1;
    // Under the exclusive lock the file is the one the path names: a mark left by a rebuild that
    // never renamed goes.
    m_head[kHeaderReplaced] = 0;
    PutU64(m_head.data() + kHeaderChangeCounter, ++m_counter);
    if (Error error = m_file->Write(0, m_head.data(), kHeaderSize))
        return error;
    if (Error error = m_file->Sync())
        return error;
    m_writing = true;
    return {};
}

void ProductionIndex::WriteRoots()
{
    for (IndexTag& tag : m_tags) {
        const std::uint8_t* header = m_pages->Read(tag.headerBlock);
        if (GetU32(header + kTagRoot) != tag.root)
            PutU32(m_pages->Write(tag.headerBlock) + kTagRoot, tag.root);
    }
}

void ProductionIndex::Spill()
{
    if (m_pages->HeldBytes() <= kDirtyBudget)
        return;
    WriteRoots();
    if (Error error = m_pages->WriteBack())
        throw IndexIoFailure(error);
    m_pages->Trim(m_cleanBudget);
}

Error ProductionIndex::Prepare()
{
    if (!m_writing)
        return {};
    try {
        ApplyPending();
    } catch (const IndexDamaged&) {
        // The file is rebuilt from the table at the next lock; what was kept back goes.
        m_broken = true;
        DropKept();
    } catch (const IndexIoFailure& failure) {
        m_broken = true;
        return failure.error;
    } catch (const std::bad_alloc&) {
        // No memory to merge what was kept back: as with a damaged tree, the file is rebuilt
        // from the table at the next lock, and the change cycle can end.
        m_broken = true;
        DropKept();
        return {ErrorKind::Io, m_path, "out of memory"};
    }
    return {};
}

Error ProductionIndex::Flush()
{
    if (!m_writing)
        return {};
    const Error error = FlushCycle();
    if (error)
        EndUnfinished();
    return error;
}

Error ProductionIndex::FlushCycle()
{
    if (Error error = Prepare())
        return error;
    try {
        if (!m_broken)
            WriteRoots();
    } catch (const IndexDamaged&) {
        m_broken = true;
    } catch (const IndexIoFailure& failure) {
        m_broken = true;
        return failure.error;
    }
    if (Error error = m_pages->WriteBack())
        return error;
    if (Error error = m_file->Sync())
        return error;
    PutU32(m_head.data() + kHeaderTotalBlocks, m_pages->totalBlocks);
    PutU32(m_head.data() + kHeaderFirstFree, m_pages->firstFree);
    m_head[kHeaderInChange] = m_broken ? 1 : 0;
    if (Error error = m_file->Write(0, m_head.data(), kHeaderSize))
        return error;
    m_writing = false;
    m_pages->Trim(m_cleanBudget);
    Leave();
    return {};
}

Error ProductionIndex::MarkUnfinished()
{
    if (!m_writing) {
        // The mark goes on the file that the path names: another user may have rebuilt it since.
        // Records that wait for it are not counted without it, so another user's rebuild or run
        // of reads is waited for longer than a change would.
        Error locked = m_file->Lock(IndexLock::Write);
        for (int wait = 1; locked.kind == ErrorKind::Locked && wait < kMarkWaits; ++wait)
            locked = m_file->Lock(IndexLock::Write);
        if (locked)
            return locked;
        Error error;
        if (m_file->Replaced())
            error = Reopen();
        const std::uint8_t mark = 1;
        if (!error)
            error = m_file->Write(kHeaderInChange, &mark, 1);
        if (!error)
            error = m_file->Sync();
        if (error) {
            Leave();
            return error;
        }
        // A mark whose rebuild waits for room keeps waiting: the records added make the index
        // no smaller.
        if (!WaitsForRoom())
            m_noRoom.reset();
        // Held as a change cycle that ends unfinished: a user let in before the records count
        // would build the file without them and take the mark away.
        m_writing = true;
    }
    m_head[kHeaderInChange] = 1;
    m_broken = true;
    return {};
}

void ProductionIndex::HoldPagesForRun(std::size_t bytes)
{
    m_cleanBudget = std::max(kCleanBudget, bytes);
    if (m_pages && m_inside == 0 && !m_writing)
        m_pages->Trim(m_cleanBudget);
}

void ProductionIndex::LetGo()
{
    EndUnfinished();
}

void ProductionIndex::TableNotSynced()
{
    EndUnfinished();
}

void ProductionIndex::EndUnfinished()
{
    if (!m_writing)
        return;
    // The mark that the cycle's start synced stays, and is written again in case the header
    // that was to end the cycle got only part of the way; nothing else of the cycle is to reach
    // the file: its pages, the entries kept back and the trees' roots go. Under the lock, the
    // next user (this one included) finds the mark and builds the file anew from the table.
    m_head[kHeaderInChange] = 1;
    const std::uint8_t mark = 1;
    m_file->Write(kHeaderInChange, &mark, 1);
    DropKept();
    m_lastAppend = 0;
    m_lastAppendKeys.clear();
    m_lastAppendBuffered = false;
    m_lastChange.reset();
    m_pages->Clear();
    ++m_generation;
    m_writing = false;
    m_broken = false;
    Leave();
}

std::optional<int> ProductionIndex::FindTag(std::string_view name) const
{
    const std::string wanted = MakeUpperGerman(name);
    for (std::size_t i = 0; i < m_tags.size(); ++i) {
        if (m_tags[i].definition.name == wanted)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::vector<TagDefinition> ProductionIndex::Definitions() const
{
    std::vector<TagDefinition> result;
    for (const IndexTag& tag : m_tags)
        result.push_back(tag.definition);
    return result;
}

Error ProductionIndex::Agrees(int tag, const RecordSource& source, const IndexEntry& entry,
                              bool& agrees) const
{
    // The count is the one the file holds now: a record that another user appended is counted
    // there before its entry reaches the index.
    agrees = entry.recNo != 0 && entry.recNo <= source.RecordCount();
    if (!agrees)
        return {};
    return source.Scan(entry.recNo, entry.recNo, [&](const RecordAccess& record) {
        agrees = KeyOf(tag, record) == entry.key;
        return false;
    });
}

std::optional<std::string> ProductionIndex::KeyOf(int tag, const RecordAccess& record) const
{
    return m_tags[tag].KeyOf(record);
}

std::string ProductionIndex::SearchKey(int tag, const Value& value) const
{
    return m_tags[tag].format.SearchKey(value);
}

bool ProductionIndex::ContainsKey(IndexTag& tag, const std::string& key, std::uint32_t except)
{
    TagTree tree(*m_pages, tag.shape, tag.root);
    TagTree::Path path;
    bool ok = tree.Seek(path, key, false);
    while (ok && tree.Compare(tree.KeyAt(path).data(), key.data(), tag.format.length) == 0) {
        if (tree.RecNoAt(path) != except)
            return true;
        ok = tree.Next(path);
    }
    return false;
}

Error ProductionIndex::Appending(std::uint32_t recNo, const RecordAccess& record)
{
    return Guarded(
        IndexLock::Write,
        [&]() -> Error {
            // The keys go into the strings of the append before last, which keep their room.
            std::vector<std::optional<std::string>>& keys = m_nextAppendKeys;
            keys.resize(m_tags.size());
            bool anyUnique = false;
            for (std::size_t t = 0; t < m_tags.size(); ++t) {
                if (!keys[t])
                    keys[t].emplace();
                keys[t]->clear();
                if (!m_tags[t].AppendKeyOf(record, *keys[t]))
                    keys[t].reset();
                anyUnique = anyUnique || m_tags[t].definition.unique;
            }
            // The same record number again: the last append never reached the table.
            const bool retry = m_lastAppend == recNo && m_lastAppendKeys.size() == m_tags.size();
            if (anyUnique || (retry && !m_lastAppendBuffered))
                ApplyPending();
            for (std::size_t t = 0; t < m_tags.size(); ++t) {
                if (m_tags[t].definition.unique && keys[t] &&
                    ContainsKey(m_tags[t], *keys[t], retry ? recNo : 0))
                    return {ErrorKind::DuplicateKey, m_path,
                            "key exists in " + m_tags[t].definition.name};
            }
            if (Error error = BeginChange())
                return error;
            if (retry)
                RemoveLastAppend();
            const bool newest = recNo > m_maxRecNo || (retry && recNo == m_maxRecNo);
            const bool buffered = newest && !anyUnique;
            for (std::size_t t = 0; t < m_tags.size(); ++t) {
                if (!keys[t])
                    continue;
                if (buffered) {
                    if (m_pending[t].recNos.size() == kMergeThreshold)
                        ReservePending(t);
                    m_pending[t].keys += *keys[t];
                    m_pending[t].recNos.push_back(recNo);
                    m_pendingBytes += keys[t]->size() + 4;
                } else {
                    TagTree tree(*m_pages, m_tags[t].shape, m_tags[t].root);
                    tree.Insert(*keys[t], recNo, newest);
                    m_treeMaxRecNo = std::max(m_treeMaxRecNo, recNo);
                }
            }
            m_maxRecNo = std::max(m_maxRecNo, recNo);
            m_lastAppend = recNo;
            std::swap(m_lastAppendKeys, keys);
            m_lastAppendBuffered = buffered;
            m_lastChange.reset();
            if (m_pendingBytes > kPendingBudget)
                ApplyPending();
            Spill();
            return {};
        },
        false);
}

void ProductionIndex::ReservePending(std::size_t t)
{
    // A long batch: room for the tag's share of the budget, so that its keys are not copied
    // again and again as they grow. The system gives the memory only as the keys fill it; where
    // it refuses the room, the keys grow as before.
    std::size_t all = 0;
    for (const IndexTag& tag : m_tags)
        all += static_cast<std::size_t>(tag.format.length) + 4;
    const std::size_t length = static_cast<std::size_t>(m_tags[t].format.length);
    const std::size_t entries = kPendingBudget / std::max<std::size_t>(1, all) + 1;
    try {
        m_pending[t].keys.reserve(entries * length);
        m_pending[t].recNos.reserve(entries);
    } catch (const std::bad_alloc&) {
    }
}

void ProductionIndex::RemoveLastAppend()
{
    for (std::size_t t = 0; t < m_tags.size(); ++t) {
        if (!m_lastAppendKeys[t])
            continue;
        Pending& pending = m_pending[t];
        if (m_lastAppendBuffered && !pending.recNos.empty() &&
            pending.recNos.back() == m_lastAppend) {
            pending.recNos.pop_back();
            pending.keys.resize(pending.keys.size() - m_lastAppendKeys[t]->size());
            m_pendingBytes -= std::min(m_pendingBytes, m_lastAppendKeys[t]->size() + 4);
        } else {
            TagTree tree(*m_pages, m_tags[t].shape, m_tags[t].root);
            tree.Remove(*m_lastAppendKeys[t], m_lastAppend);
        }
    }
}

Error ProductionIndex::Undo()
{
    if (!m_writing || (m_lastAppend == 0 && !m_lastChange))
        return {};
    Error error = Guarded(
        IndexLock::Write,
        [&]() -> Error {
            if (m_lastChange) {
                const LastChange& change = *m_lastChange;
                for (std::size_t t = 0; t < m_tags.size(); ++t) {
                    if (change.before[t] == change.after[t])
                        continue;
                    TagTree tree(*m_pages, m_tags[t].shape, m_tags[t].root);
                    if (change.after[t])
                        tree.Remove(*change.after[t], change.recNo);
                    Pending& removals = m_removals[t];
                    if (change.removalKept[t] && !removals.recNos.empty() &&
                        removals.recNos.back() == change.recNo) {
                        // The entry never left the tree: it stays.
                        removals.recNos.pop_back();
                        removals.keys.resize(removals.keys.size() - change.before[t]->size());
                        m_removalBytes -= std::min(m_removalBytes, change.before[t]->size() + 4);
                    } else if (change.before[t]) {
                        tree.Insert(*change.before[t], change.recNo, false);
                    }
                }
            } else {
                RemoveLastAppend();
            }
            Spill();
            return {};
        },
        false);
    m_lastAppend = 0;
    m_lastAppendKeys.clear();
    m_lastAppendBuffered = false;
    m_lastChange.reset();
    if (error) {
        // The trees could not be mended in place: they are built again from the table.
        m_broken = true;
        return Rebuild();
    }
    // Others wait for the change cycle: it ends here, as unfinished when the disk does not take
    // the pages, so that the next user to lock the file builds it anew.
    Flush();
    return {};
}

Error ProductionIndex::Truncated(std::uint32_t count)
{
    if (m_maxRecNo <= count)
        return {};
    Error error = Guarded(
        IndexLock::Write,
        [&]() -> Error {
            ApplyRemovals();
            // Appends wait in record order: the lost ones are at the end.
            for (std::size_t t = 0; t < m_tags.size(); ++t) {
                Pending& pending = m_pending[t];
                const std::size_t length = static_cast<std::size_t>(m_tags[t].format.length);
                while (!pending.recNos.empty() && pending.recNos.back() > count) {
                    pending.recNos.pop_back();
                    pending.keys.resize(pending.keys.size() - length);
                    m_pendingBytes -= std::min(m_pendingBytes, length + 4);
                }
            }
            if (m_treeMaxRecNo > count) {
                if (Error begin = BeginChange())
                    return begin;
                for (IndexTag& tag : m_tags) {
                    TagTree tree(*m_pages, tag.shape, tag.root);
                    std::vector<IndexEntry> lost;
                    TagTree::Path path;
                    for (bool ok = tree.First(path); ok; ok = tree.Next(path))
                        if (tree.RecNoAt(path) > count)
                            lost.push_back({std::string(tree.KeyAt(path)), tree.RecNoAt(path)});
                    for (const IndexEntry& entry : lost)
                        tree.Remove(entry.key, entry.recNo);
                }
                m_treeMaxRecNo = count;
            }
            m_maxRecNo = count;
            m_lastAppend = 0;
            m_lastChange.reset();
            Spill();
            return {};
        },
        false);
    if (error) {
        m_broken = m_writing;
        return Rebuild();
    }
    return {};
}

void ProductionIndex::DropKept()
{
    m_pending.assign(m_tags.size(), {});
    m_pendingBytes = 0;
    m_removals.assign(m_tags.size(), {});
    m_removalBytes = 0;
}

void ProductionIndex::ApplyPending()
{
    ApplyAppends();
    ApplyRemovals();
}

void ProductionIndex::ApplyRemovals()
{
    if (m_removalBytes == 0)
        return;
    ++m_generation;
    for (std::size_t t = 0; t < m_tags.size(); ++t) {
        Pending& removals = m_removals[t];
        if (removals.recNos.empty())
            continue;
        const IndexTag& tag = m_tags[t];
        TagTree tree(*m_pages, tag.shape, m_tags[t].root);
        tree.RemoveInOrder(removals.keys.data(), removals.recNos,
                           SortEntries(tag.format, tag.definition.descending, false,
                                       removals.keys.data(), removals.recNos));
        removals = {};
    }
    m_removalBytes = 0;
}

void ProductionIndex::ApplyAppends()
{
    if (m_pendingBytes == 0)
        return;
    ++m_generation;
    // Each tag's pending entries are sorted and enter its tree: few are inserted, many are merged
    // with the tree in one pass, which writes it anew.
    std::vector<std::size_t> merged;
    std::vector<std::uint64_t> bytes;
    for (std::size_t t = 0; t < m_tags.size(); ++t) {
        const Pending& pending = m_pending[t];
        if (pending.recNos.empty())
            continue;
        m_treeMaxRecNo = std::max(m_treeMaxRecNo, pending.recNos.back());
        if (pending.recNos.size() >= kMergeThreshold) {
            merged.push_back(t);
            bytes.push_back(pending.keys.size());
        }
    }
    const unsigned cores = UsableCores(16);
    const auto orderOf = [&](std::size_t t, unsigned threads) {
        const IndexTag& tag = m_tags[t];
        return SortEntries(tag.format, tag.definition.descending, false, m_pending[t].keys.data(),
                           m_pending[t].recNos, threads);
    };
    const auto insert = [&](std::size_t t) {
        IndexTag& tag = m_tags[t];
        Pending& pending = m_pending[t];
        const std::size_t length = static_cast<std::size_t>(tag.format.length);
        TagTree tree(*m_pages, tag.shape, tag.root);
        for (const std::uint32_t i : orderOf(t, 1))
            tree.Insert(std::string_view(pending.keys.data() + i * length, length),
                        pending.recNos[i], true);
        pending = {};
    };
    if (cores == 1 || merged.size() < 2 || !MergeSideBySide(merged, ShareCores(bytes, cores))) {
        for (std::size_t t = 0; t < m_tags.size(); ++t) {
            Pending& pending = m_pending[t];
            if (pending.recNos.empty())
                continue;
            if (pending.recNos.size() < kMergeThreshold) {
                insert(t);
                continue;
            }
            MergePending(m_tags[t], orderOf(t, cores), pending.keys, pending.recNos);
            pending = {};
        }
    } else {
        for (std::size_t t = 0; t < m_tags.size(); ++t) {
            if (!m_pending[t].recNos.empty())
                insert(t);
        }
    }
    m_pendingBytes = 0;
    // The entries of the last append are in the trees now.
    m_lastAppendBuffered = false;
}

bool ProductionIndex::MergeSideBySide(const std::vector<std::size_t>& merged,
                                      const std::vector<unsigned>& sortThreads)
{
    // The old trees are walked first: when they hold more than the batch, the tags are merged one
    // after another instead, so that each new tree takes the pages that the one before freed.
    std::vector<std::vector<std::uint32_t>> old(merged.size());
    std::vector<std::uint64_t> entries(merged.size());
    std::uint64_t held = 0, fresh = 0;
    for (std::size_t i = 0; i < merged.size(); ++i) {
        old[i] = PagesOf(*m_pages, m_tags[merged[i]], entries[i]);
        held += entries[i];
        fresh += m_pending[merged[i]].recNos.size();
    }
    if (held > fresh)
        return false;
    // Each tag's new tree gets its blocks now, in the order of the tags, and its pages are made
    // on a thread of its own; they enter the cache once they are all made. The old trees are
    // read meanwhile, each by its own thread, through the cache taking one call at a time.
    const int pageSize = m_pages->PageSize();
    std::vector<std::vector<std::uint32_t>> blocks(merged.size());
    for (std::size_t i = 0; i < merged.size(); ++i) {
        const IndexTag& tag = m_tags[merged[i]];
        blocks[i] = m_pages->Reserve(
            TreeWriter::Pages(entries[i] + m_pending[merged[i]].recNos.size(), tag.shape.maxKeys));
    }
    std::vector<std::vector<std::unique_ptr<std::uint8_t[]>>> made(merged.size());
    std::vector<std::exception_ptr> failures(merged.size());
    m_pages->Share(true);
    {
        // A tag that gets no thread of its own is merged here, in turn.
        SideBySide merges;
        for (std::size_t i = 0; i < merged.size(); ++i) {
            merges.Run([&, i] {
                try {
                    const std::size_t t = merged[i];
                    Pending& pending = m_pending[t];
                    const std::vector<std::uint32_t> order =
                        SortEntries(m_tags[t].format, m_tags[t].definition.descending, false,
                                    pending.keys.data(), pending.recNos, sortThreads[i]);
                    made[i].reserve(blocks[i].size());
                    MergeInto(
                        *m_pages, m_tags[t], order, pending.keys, pending.recNos,
                        [&](const std::vector<std::uint8_t>& page, std::uint32_t& block) {
                            if (made[i].size() == blocks[i].size())
                                return Error{ErrorKind::Invalid, m_path, "index pages miscounted"};
                            block = blocks[i][made[i].size()];
                            made[i].push_back(std::make_unique<std::uint8_t[]>(
                                static_cast<std::size_t>(pageSize)));
                            std::memcpy(made[i].back().get(), page.data(), page.size());
                            return Error{};
                        });
                    if (made[i].size() != blocks[i].size())
                        throw IndexIoFailure(
                            {ErrorKind::Invalid, m_path, "index pages miscounted"});
                    pending = {};
                } catch (...) {
                    failures[i] = std::current_exception();
                }
            });
        }
    }
    m_pages->Share(false);
    for (std::size_t i = 0; i < merged.size(); ++i) {
        // A tag that failed keeps its old tree; its blocks hold empty pages, so that the file
        // stays as long as the header says.
        while (made[i].size() < blocks[i].size())
            made[i].push_back(std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(pageSize)));
        m_pages->Adopt(blocks[i], made[i]);
        if (!failures[i]) {
            for (const std::uint32_t block : old[i])
                m_pages->Free(block);
        }
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return true;
}

void ProductionIndex::MergePending(IndexTag& tag, const std::vector<std::uint32_t>& order,
                                   const std::string& keys,
                                   const std::vector<std::uint32_t>& recNos)
{
    std::uint64_t entries = 0;
    const std::vector<std::uint32_t> old = PagesOf(*m_pages, tag, entries);
    MergeInto(*m_pages, tag, order, keys, recNos,
              [&](const std::vector<std::uint8_t>& page, std::uint32_t& block) {
                  block = m_pages->Allocate();
                  std::memcpy(m_pages->Write(block), page.data(), page.size());
                  return Error{};
              });
    for (const std::uint32_t block : old)
        m_pages->Free(block);
}

Error ProductionIndex::Changing(std::uint32_t recNo, const RecordAccess& before,
                                const RecordAccess& after)
{
    return Guarded(
        IndexLock::Write,
        [&]() -> Error {
            // An entry to go may be one of an append kept back: those enter first. The removals
            // kept back stay, and leave the trees after them.
            ApplyAppends();
            m_lastChange.reset();
            m_lastAppend = 0;
            std::vector<std::optional<std::string>> old, now;
            for (const IndexTag& tag : m_tags) {
                old.push_back(tag.KeyOf(before));
                now.push_back(tag.KeyOf(after));
            }
            for (std::size_t t = 0; t < m_tags.size(); ++t) {
                if (m_tags[t].definition.unique && now[t] && old[t] != now[t] &&
                    ContainsKey(m_tags[t], *now[t], recNo))
                    return {ErrorKind::DuplicateKey, m_path,
                            "key exists in " + m_tags[t].definition.name};
            }
            bool any = false;
            for (std::size_t t = 0; t < m_tags.size(); ++t)
                any = any || old[t] != now[t];
            if (!any)
                return {};
            if (Error error = BeginChange())
                return error;
            m_lastChange = LastChange{recNo, old, now, std::vector<bool>(m_tags.size(), false)};
            for (std::size_t t = 0; t < m_tags.size(); ++t) {
                if (old[t] == now[t])
                    continue;
                TagTree tree(*m_pages, m_tags[t].shape, m_tags[t].root);
                if (old[t] && !m_tags[t].definition.unique) {
                    m_removals[t].keys += *old[t];
                    m_removals[t].recNos.push_back(recNo);
                    m_removalBytes += old[t]->size() + 4;
                    m_lastChange->removalKept[t] = true;
                } else if (old[t]) {
                    tree.Remove(*old[t], recNo);
                }
                if (now[t])
                    tree.Insert(*now[t], recNo, false);
            }
            if (m_removalBytes > kPendingBudget)
                ApplyRemovals();
            Spill();
            return {};
        },
        false);
}

Error ProductionIndex::Rebuild()
{
    if (Error error = m_file->Lock(IndexLock::Write))
        return error;
    Error error = RebuildLocked();
    Leave();
    return error;
}

Error ProductionIndex::ChangeTags(const std::vector<TagDefinition>& definitions)
{
    std::vector<IndexTag> tags;
    if (Error error = CompileTags(definitions, m_source.Fields(), m_path, tags))
        return error;
    const int needed = PageSizeFor(tags);
    if (needed == 0 || needed > m_pageSize || tags.size() + 1 > m_head[kHeaderTagSlots])
        return {ErrorKind::Invalid, m_path, "the file's pages or tag table cannot take the tags"};
    for (IndexTag& tag : tags)
        tag.shape = TreeShape::For(tag.format, tag.definition.descending, m_pageSize);

    const Error changed = Guarded(
        IndexLock::Write,
        [&]() -> Error {
            if (Error error = BeginChange())
                return error;
            // What is held past this budget is written out (behind the mark) and let go.
            const auto bounded = [&]() -> Error {
                if (m_pages->HeldBytes() <= kCleanBudget)
                    return {};
                if (Error error = m_pages->WriteBack())
                    return error;
                m_pages->Trim(m_cleanBudget);
                return {};
            };
            std::vector<bool> kept(m_tags.size(), false);
            std::vector<std::size_t> built;
            std::vector<IndexTag> toBuild;
            for (std::size_t i = 0; i < tags.size(); ++i) {
                const auto old = std::find_if(m_tags.begin(), m_tags.end(), [&](const IndexTag& t) {
                    return t.definition == tags[i].definition;
                });
                if (old != m_tags.end() && old->shape.itemLength == tags[i].shape.itemLength) {
                    tags[i].headerBlock = old->headerBlock;
                    tags[i].root = old->root;
                    kept[std::size_t(old - m_tags.begin())] = true;
                } else {
                    built.push_back(i);
                    toBuild.push_back(std::move(tags[i]));
                }
            }
            // The pages of the tags that go are freed from the last to the first, so that the new
            // trees take them in the file's order.
            // Their header pages go once the new tag table is written: a change cut off before
            // leaves the old table naming sound headers, and the file is built anew from them.
            std::vector<std::uint32_t> freed, headers;
            for (std::size_t t = 0; t < m_tags.size(); ++t) {
                if (kept[t])
                    continue;
                std::uint64_t entries = 0;
                const std::vector<std::uint32_t> pages = PagesOf(*m_pages, m_tags[t], entries);
                freed.insert(freed.end(), pages.begin(), pages.end());
                headers.push_back(m_tags[t].headerBlock);
                if (Error error = bounded())
                    return error;
            }
            std::sort(freed.begin(), freed.end(), std::greater<>());
            for (const std::uint32_t block : freed) {
                m_pages->Free(block);
                if (Error error = bounded())
                    return error;
            }
            const std::size_t pageSize = static_cast<std::size_t>(m_pageSize);
            if (Error error = IndexBuilder::Entries(
                    toBuild, m_source,
                    [&](std::size_t k, const std::vector<SortEntry>& entries) -> Error {
                        IndexTag& tag = toBuild[k];
                        const std::vector<std::uint32_t> blocks =
                            m_pages->Reserve(TreeWriter::Pages(entries.size(), tag.shape.maxKeys));
                        std::size_t given = 0;
                        std::vector<std::uint32_t> madeBlocks;
                        std::vector<std::unique_ptr<std::uint8_t[]>> made;
                        const auto adopt = [&]() -> Error {
                            m_pages->Adopt(madeBlocks, made);
                            madeBlocks.clear();
                            made.clear();
                            return bounded();
                        };
                        TreeWriter writer(
                            tag.shape, m_pageSize,
                            [&](const std::vector<std::uint8_t>& page,
                                std::uint32_t& block) -> Error {
                                if (given == blocks.size())
                                    return {ErrorKind::Invalid, m_path, "index pages miscounted"};
                                block = blocks[given++];
                                madeBlocks.push_back(block);
                                made.push_back(std::make_unique<std::uint8_t[]>(pageSize));
                                std::memcpy(made.back().get(), page.data(), pageSize);
                                return {};
                            });
                        const std::size_t length = static_cast<std::size_t>(tag.format.length);
                        for (std::size_t e = 0; e < entries.size(); ++e) {
                            // The keys lie in record order: the next ones are asked for ahead.
                            if (e + kKeysAhead < entries.size()) {
                                __builtin_prefetch(entries[e + kKeysAhead].key);
                                __builtin_prefetch(entries[e + kKeysAhead].key + length - 1);
                            }
                            if (Error error = writer.Add(entries[e].key, entries[e].recNo))
                                return error;
                            if (made.size() == kPagesAdopted)
                                if (Error error = adopt())
                                    return error;
                        }
                        if (Error error = writer.Finish(tag.root))
                            return error;
                        if (Error error = adopt())
                            return error;
                        if (given != blocks.size())
                            return {ErrorKind::Invalid, m_path, "index pages miscounted"};
                        return {};
                    }))
                return error;
            for (std::size_t k = 0; k < built.size(); ++k) {
                tags[built[k]] = std::move(toBuild[k]);
                tags[built[k]].headerBlock = m_pages->Allocate();
            }
            std::vector<std::uint8_t> header(pageSize);
            for (const std::size_t i : built) {
                std::fill(header.begin(), header.end(), std::uint8_t(0));
                IndexBuilder::PutTagHeader(header, tags[i], m_pages->totalBlocks);
                std::memcpy(m_pages->Write(tags[i].headerBlock), header.data(), pageSize);
            }
            // The trees are on the disk before the tag table names them; the mark stays set until
            // the cycle ends.
            if (Error error = m_pages->WriteBack())
                return error;
            if (Error error = m_file->Sync())
                return error;
            // The header and the tag table go out in one write, the mark still set.
            std::vector<std::uint8_t> table(kTagTableStart + m_tagTable.size());
            IndexBuilder::PutTagTable(table, tags);
            PutU16(m_head.data() + kHeaderTagCount, static_cast<std::uint16_t>(tags.size()));
            PutU32(m_head.data() + kHeaderTotalBlocks, m_pages->totalBlocks);
            PutU32(m_head.data() + kHeaderFirstFree, m_pages->firstFree);
            std::copy(m_head.begin(), m_head.begin() + kHeaderSize, table.begin());
            if (Error error = m_file->Write(0, table.data(), table.size()))
                return error;
            m_tagTable.assign(table.begin() + kTagTableStart, table.end());
            for (const std::uint32_t block : headers)
                m_pages->Free(block);
            m_tags = std::move(tags);
            DropKept();
            m_lastAppend = 0;
            m_lastAppendKeys.clear();
            m_lastAppendBuffered = false;
            m_lastChange.reset();
            ++m_generation;
            return {};
        },
        true, false);
    if (changed)
        return changed;
    return Flush();
}

Error ProductionIndex::Seek(int tag, std::string_view key, SeekResult& result,
                            std::optional<IndexEntry>& entry, IndexPlace* place)
{
    return Guarded(IndexLock::Read, [&]() -> Error {
        IndexTag& t = m_tags[tag];
        TagTree tree(*m_pages, t.shape, t.root);
        TagTree::Path& path = m_seekPath;
        const std::string_view cut = key.substr(0, static_cast<std::size_t>(t.format.length));
        entry.reset();
        if (place)
            place->Forget();
        if (!tree.Seek(path, cut, false)) {
            result = SeekResult::End;
            return {};
        }
        const std::string_view found = tree.KeyAt(path);
        entry = IndexEntry{std::string(found), tree.RecNoAt(path)};
        const PaddedKey padded(cut, static_cast<int>(found.size()));
        result = tree.Compare(found.data(), padded.Data(), padded.Prefix()) == 0
                     ? SeekResult::Found
                     : SeekResult::After;
        Remember(place, tag, path, *entry);
        return {};
    });
}

Error ProductionIndex::Step(int tag, const std::optional<IndexEntry>& from, long n,
                            std::optional<IndexEntry>& out, IndexPlace* place)
{
    return Guarded(IndexLock::Read, [&]() -> Error {
        IndexTag& t = m_tags[tag];
        TagTree tree(*m_pages, t.shape, t.root);
        TagTree::Path path;
        out.reset();
        bool ok = false;
        long steps = 0;
        if (!from) {
            if (n == 0)
                return {};
            ok = n > 0 ? tree.First(path) : tree.Last(path);
            steps = (n > 0 ? n : -n) - 1;
        } else if (place && place->m_valid && place->m_tag == tag &&
                   place->m_generation == m_generation && place->m_entry == *from) {
            // Nothing has changed the tag since the last move: go on from there.
            path = place->m_path;
            ok = true;
            steps = n > 0 ? n : -n;
        } else {
            std::string key = from->key;
            key.resize(static_cast<std::size_t>(t.format.length), ' ');
            ok = tree.SeekEntry(path, key, from->recNo);
            const bool exact =
                ok && tree.Compare(tree.KeyAt(path).data(), key.data(), t.format.length) == 0 &&
                tree.RecNoAt(path) == from->recNo;
            if (n > 0) {
                steps = exact ? n : n - 1;
            } else if (n < 0) {
                steps = -n;
                if (!ok) {
                    ok = tree.Last(path);
                    steps = -n - 1;
                }
            }
        }
        for (long i = 0; ok && i < steps; ++i)
            ok = n > 0 ? tree.Next(path) : tree.Prev(path);
        if (place)
            place->Forget();
        if (ok) {
            out = IndexEntry{std::string(tree.KeyAt(path)), tree.RecNoAt(path)};
            Remember(place, tag, path, *out);
        }
        return {};
    });
}

std::uint64_t ProductionIndex::PageVisits() const
{
    return m_pages ? m_pages->Visits() : 0;
}

void ProductionIndex::Remember(IndexPlace* place, int tag, const TagTree::Path& path,
                               const IndexEntry& entry) const
{
    if (!place)
        return;
    place->m_valid = true;
    place->m_tag = tag;
    place->m_generation = m_generation;
    place->m_entry = entry;
    place->m_path = path;
}

Error ProductionIndex::Walk(int tag, bool reverse,
                            const std::function<bool(std::string_view, std::uint32_t)>& visit)
{
    return WalkAt(tag, reverse, std::nullopt, visit);
}

Error ProductionIndex::WalkFrom(int tag, std::string_view key,
                                const std::function<bool(std::string_view, std::uint32_t)>& visit)
{
    return WalkAt(tag, false, key, visit);
}

Error ProductionIndex::WalkAt(int tag, bool reverse, std::optional<std::string_view> from,
                              const std::function<bool(std::string_view, std::uint32_t)>& visit)
{
    return Guarded(
        IndexLock::Read,
        [&]() -> Error {
            IndexTag& t = m_tags[tag];
            TagTree tree(*m_pages, t.shape, t.root);
            TagTree::Path path;
            bool ok =
                from ? tree.Seek(path, from->substr(0, static_cast<std::size_t>(t.format.length)),
                                 false)
                : reverse ? tree.Last(path)
                          : tree.First(path);
            // A key out of the tree's order (overwritten in the file) would be handed on as it
            // stands and hide its record from every group it belongs to: a walk over the whole
            // tag finds the tree damaged. A walk from a key is its caller's to check, against
            // the records it is after.
            const int length = t.format.length;
            // The key before, in the copy of its leaf: the leaves are copied in turn into two
            // buffers, so the last key of one leaf stays where it is while the next is visited.
            const char* previous = nullptr;
            const std::function<bool(std::string_view, std::uint32_t)> inOrder =
                [&](std::string_view key, std::uint32_t recNo) {
                    if (previous) {
                        const int order = tree.Compare(key.data(), previous, length);
                        if (reverse ? order > 0 : order < 0)
                            throw IndexDamaged("index keys out of order");
                    }
                    previous = key.data();
                    return visit(key, recNo);
                };
            // A leaf at a time, copied: its entries cost no look-up of their page each, and the
            // leaves after it, which a built tree holds one after another, are read with it.
            std::vector<std::uint8_t> leaves[2];
            for (std::uint32_t last = 0, read = 0, buffer = 0; ok;) {
                if (!reverse && !m_writing && path.back().block != last)
                    m_pages->ReadAhead(path.back().block + m_pages->BlocksPerPage(),
                                       kWalkReadAhead);
                last = path.back().block;
                const char* before = previous;
                if (!tree.VisitLeaf(path, reverse, leaves[buffer], from ? visit : inOrder))
                    break;
                // The next leaf goes to the other buffer once this one holds the key before.
                if (previous != before)
                    buffer ^= 1;
                // A long walk keeps only a bounded number of pages (the path holds no page itself).
                if (++read % 256 == 0 && !m_writing)
                    m_pages->Trim(m_cleanBudget);
                ok = reverse ? tree.Prev(path) : tree.Next(path);
            }
            return {};
        },
        true, false);
}

} // namespace dbase
