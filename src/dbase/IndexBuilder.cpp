#include "dbase/IndexBuilder.h"

#include "dbase/Bytes.h"
#include "dbase/Cores.h"
#include "dbase/EntrySort.h"
#include "dbase/IndexFile.h"
#include "dbase/IndexLayout.h"
#include "dbase/SideBySide.h"
#include "dbase/TreeWriter.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <malloc.h>
#include <mutex>
#include <numeric>
#include <optional>
#include <unistd.h>

namespace dbase {
namespace {

// How far ahead of the key being written the next ones are fetched.
constexpr std::size_t kKeysAhead = 16;

struct Collected
{
    std::string keys; // fixed-length keys one after another
    std::vector<std::uint32_t> recNos;
};

// Collects the keys of every tag from records first..last.
Error Collect(const std::vector<IndexTag>& tags, const RecordSource& source, std::uint32_t first,
              std::uint32_t last, std::vector<Collected>& out)
{
    out.assign(tags.size(), {});
    for (std::size_t t = 0; t < tags.size(); ++t) {
        const std::size_t estimate = static_cast<std::size_t>(last - first + 1);
        out[t].keys.reserve(estimate * static_cast<std::size_t>(tags[t].format.length));
        out[t].recNos.reserve(estimate);
    }
    std::uint32_t recNo = first;
    return source.Scan(first, last, [&](const RecordAccess& record) {
        for (std::size_t t = 0; t < tags.size(); ++t) {
            if (tags[t].AppendKeyOf(record, out[t].keys))
                out[t].recNos.push_back(record.RecNo() ? record.RecNo() : recNo);
        }
        ++recNo;
        return true;
    });
}

// The records in runs, one per thread, in record order.
Error CollectAll(const std::vector<IndexTag>& tags, const RecordSource& source,
                 std::vector<std::vector<Collected>>& parts)
{
    const std::uint32_t count = source.RecordCount();
    unsigned workers = UsableCores(16);
    if (!source.ConcurrentScans() || count < 20000)
        workers = 1;
    parts.assign(1, {});
    if (count == 0) {
        parts[0].assign(tags.size(), {});
        return {};
    }
    if (workers == 1)
        return Collect(tags, source, 1, count, parts[0]);
    const std::uint32_t step = (count + workers - 1) / workers;
    parts.assign((count + step - 1) / step, {});
    std::vector<Error> errors(parts.size());
    {
        SideBySide runs;
        for (std::size_t w = 0; w < parts.size(); ++w) {
            const std::uint32_t first = 1 + static_cast<std::uint32_t>(w) * step;
            const std::uint32_t last = std::min(count, first + step - 1);
            runs.Run(
                [&, w, first, last] { errors[w] = Collect(tags, source, first, last, parts[w]); });
        }
    }
    for (const Error& error : errors) {
        if (error)
            return error;
    }
    return {};
}

// The entries of one tag from all runs, in tree order, sorted on the threads given.
std::vector<SortEntry> Sorted(const IndexTag& tag, std::size_t t,
                              const std::vector<std::vector<Collected>>& parts, unsigned threads)
{
    const KeyOrder order(tag.format, tag.definition.descending);
    const std::size_t length = static_cast<std::size_t>(tag.format.length);
    std::size_t total = 0;
    for (const auto& part : parts)
        total += part[t].recNos.size();
    std::vector<SortEntry> entries;
    entries.reserve(total);
    for (const auto& part : parts) {
        const Collected& c = part[t];
        for (std::size_t i = 0; i < c.recNos.size(); ++i) {
            const char* key = c.keys.data() + i * length;
            entries.push_back({order.Prefix(key), key, c.recNos[i]});
        }
    }
    SortEntries(tag.format, tag.definition.descending, tag.definition.unique, entries, threads);
    return entries;
}

// The threads each tag's sort may use: the cores shared out by the bytes of keys to sort.
std::vector<unsigned> SortThreads(const std::vector<IndexTag>& tags,
                                  const std::vector<std::vector<Collected>>& parts)
{
    std::vector<std::uint64_t> bytes(tags.size(), 0);
    for (std::size_t t = 0; t < tags.size(); ++t) {
        for (const auto& part : parts)
            bytes[t] += part[t].keys.size();
    }
    return ShareCores(bytes, UsableCores(16));
}

class Writer
{
public:
    Writer(int fd, int pageSize, std::uint32_t firstBlock)
        : m_fd(fd)
        , m_pageSize(pageSize)
        , m_next(firstBlock)
        , m_bufferStart(firstBlock)
    {}

    std::uint32_t Reserve()
    {
        const std::uint32_t block = m_next;
        m_next += static_cast<std::uint32_t>(m_pageSize / 512);
        return block;
    }

    // Appends the page for the block reserved last.
    Error Put(std::uint32_t block, const std::vector<std::uint8_t>& page)
    {
        if (m_buffer.empty())
            m_bufferStart = block;
        m_buffer.insert(m_buffer.end(), page.begin(), page.end());
        if (m_buffer.size() >= (8u << 20))
            return Drain();
        return {};
    }

    Error Drain()
    {
        if (m_buffer.empty())
            return {};
        const std::uint64_t offset = static_cast<std::uint64_t>(m_bufferStart) * 512;
        Error error = WriteAt(offset, m_buffer.data(), m_buffer.size());
        // The disk starts on these pages now, so that the sync at the end waits for less.
        if (!error)
            ::sync_file_range(m_fd, static_cast<off_t>(offset), static_cast<off_t>(m_buffer.size()),
                              SYNC_FILE_RANGE_WRITE);
        m_buffer.clear();
        return error;
    }

    Error WriteAt(std::uint64_t offset, const void* data, std::size_t size)
    {
        if (IndexFile::RefusedAsFull(m_fd, offset, size))
            return {ErrorKind::DiskFull, {}, "disk full (test)"};
        const auto* p = static_cast<const char*>(data);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n =
                ::pwrite(m_fd, p + done, size - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return {errno == ENOSPC ? ErrorKind::DiskFull : ErrorKind::Io,
                        {},
                        std::string("index write: ") + std::strerror(errno)};
            done += static_cast<std::size_t>(n);
        }
        return {};
    }

    std::uint32_t NextBlock() const { return m_next; }

private:
    int m_fd;
    int m_pageSize;
    std::uint32_t m_next;
    std::uint32_t m_bufferStart;
    std::vector<std::uint8_t> m_buffer;
};

Error WriteTree(Writer& writer, IndexTag& tag, const std::vector<SortEntry>& entries, int pageSize)
{
    TreeWriter tree(tag.shape, pageSize,
                    [&](const std::vector<std::uint8_t>& page, std::uint32_t& block) {
                        block = writer.Reserve();
                        return writer.Put(block, page);
                    });
    // The keys lie in the order of their records: each would be a miss of the processor's cache
    // when it is copied, so the ones a little further on are asked for ahead.
    const std::size_t length = static_cast<std::size_t>(tag.format.length);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + kKeysAhead < entries.size()) {
            const char* ahead = entries[i + kKeysAhead].key;
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + length - 1);
        }
        if (Error error = tree.Add(entries[i].key, entries[i].recNo))
            return error;
    }
    return tree.Finish(tag.root);
}

void PutDate(std::uint8_t* p)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    p[0] = static_cast<std::uint8_t>(local.tm_year % 256);
    p[1] = static_cast<std::uint8_t>(local.tm_mon + 1);
    p[2] = static_cast<std::uint8_t>(local.tm_mday);
}

// The keys of a million records take hundreds of megabytes, collected and sorted on threads of
// their own. Freed, they would stay with the process: the C library keeps what lies at the top of
// a thread's heap, and its threshold for blocks of their own rises with each large block freed.
// Fixed, large blocks go back to the system when freed, and the rest once everything of the
// build is freed, on every way out.
struct GiveBack
{
    GiveBack()
    {
        static const bool fixedThreshold = ::mallopt(M_MMAP_THRESHOLD, 128 * 1024) != 0;
        (void)fixedThreshold;
    }
    ~GiveBack() { ::malloc_trim(0); }
};

} // namespace

Error IndexBuilder::Build(const std::string& path, const std::string& tableName,
                          std::vector<IndexTag>& tags, const RecordSource& source,
                          std::uint64_t changeCounter, std::uint64_t* fileSize)
{
    const GiveBack giveBack;
    const int pageSize = PageSizeFor(tags);
    if (pageSize == 0)
        return {ErrorKind::Invalid, path, "keys or expressions too long for an index"};
    const int slots =
        tags.size() < kStandardTagSlots ? kStandardTagSlots : static_cast<int>(tags.size()) + 1;
    if (slots > kMaxTagSlots)
        return {ErrorKind::Invalid, path, "too many tags"};
    for (IndexTag& tag : tags)
        tag.shape = TreeShape::For(tag.format, tag.definition.descending, pageSize);

    std::vector<std::vector<Collected>> parts;
    if (Error error = CollectAll(tags, source, parts)) {
        error.path = path;
        return error;
    }

    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return {ErrorKind::Io, path, std::string("create index: ") + std::strerror(errno)};
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    // Each tag gets a run of pages of its own (its header, its leaves, its branches), so that the
    // tags are written side by side; each is sorted and written on a thread of its own, and its
    // keys are freed there. Where a tag's run starts depends on the entries of the tags before
    // it: known from the start but for unique tags, whose number is known once they are sorted.
    const std::uint32_t firstBlock = FirstPageBlock(slots);
    const std::uint32_t blocksPerPage = static_cast<std::uint32_t>(pageSize / 512);
    std::vector<std::optional<std::size_t>> sizes(tags.size());
    for (std::size_t t = 0; t < tags.size(); ++t) {
        if (!tags[t].definition.unique) {
            sizes[t] = 0;
            for (const auto& part : parts)
                *sizes[t] += part[t].recNos.size();
        }
    }
    std::mutex sizesMutex;
    std::condition_variable sizesKnown;
    const auto runBlocks = [&](std::size_t t) {
        return std::uint64_t(1 + TreeWriter::Pages(*sizes[t], tags[t].shape.maxKeys)) *
               blocksPerPage;
    };
    if (fileSize) {
        // A unique tag counts every key collected: it keeps at most that many.
        std::uint64_t blocks = firstBlock;
        for (std::size_t t = 0; t < tags.size(); ++t) {
            std::uint64_t entries = 0;
            for (const auto& part : parts)
                entries += part[t].recNos.size();
            blocks += (1 + TreeWriter::Pages(entries, tags[t].shape.maxKeys)) * blocksPerPage;
        }
        *fileSize = blocks * 512;
    }
    const auto startOf = [&](std::size_t t) {
        std::unique_lock lock(sizesMutex);
        sizesKnown.wait(lock, [&] {
            return std::all_of(sizes.begin(), sizes.begin() + std::ptrdiff_t(t),
                               [](const auto& size) { return size.has_value(); });
        });
        std::uint64_t start = firstBlock;
        for (std::size_t u = 0; u < t; ++u)
            start += runBlocks(u);
        return start;
    };
    const std::vector<unsigned> sortThreads = SortThreads(tags, parts);
    std::vector<std::vector<std::uint8_t>> headers(tags.size());
    std::vector<Error> errors(tags.size());
    {
        // A tag that gets no thread of its own is written here, in turn: it waits only for the
        // tags before it, which are done or under way by then.
        SideBySide writers;
        for (std::size_t t = 0; t < tags.size(); ++t) {
            writers.Run([&, t] {
                IndexTag& tag = tags[t];
                Error error;
                std::vector<SortEntry> entries;
                try {
                    entries = Sorted(tag, t, parts, sortThreads[t]);
                } catch (const std::bad_alloc&) {
                    error = {ErrorKind::Io, {}, "out of memory while indexing"};
                }
                if (!sizes[t]) {
                    std::lock_guard lock(sizesMutex);
                    sizes[t] = entries.size();
                }
                sizesKnown.notify_all();
                const std::uint64_t start = startOf(t);
                const std::uint64_t end = start + runBlocks(t);
                if (!error && end > 0xFFFFFF00u)
                    error = {ErrorKind::Invalid, {}, "index file too large"};
                try {
                    Writer writer(fd, pageSize, static_cast<std::uint32_t>(start));
                    if (!error) {
                        tag.headerBlock = writer.Reserve();
                        headers[t].assign(static_cast<std::size_t>(pageSize), 0);
                        error = writer.Put(tag.headerBlock, headers[t]);
                    }
                    if (!error)
                        error = WriteTree(writer, tag, entries, pageSize);
                    if (!error)
                        error = writer.Drain();
                    if (!error && writer.NextBlock() != end)
                        error = {ErrorKind::Invalid, {}, "index pages miscounted"};
                } catch (const std::bad_alloc&) {
                    error = {ErrorKind::Io, {}, "out of memory while indexing"};
                }
                entries = {};
                for (auto& part : parts)
                    part[t] = {};
                errors[t] = error;
            });
        }
    }
    for (Error& error : errors) {
        if (error) {
            error.path = path;
            return error;
        }
    }
    std::uint64_t next = firstBlock;
    for (std::size_t t = 0; t < tags.size(); ++t)
        next += runBlocks(t);
    const std::uint32_t totalBlocks = static_cast<std::uint32_t>(next);

    Writer writer(fd, pageSize, firstBlock);
    std::vector<std::uint8_t> head(static_cast<std::size_t>(firstBlock) * 512, 0);
    head[kHeaderVersion] = 2;
    PutDate(head.data() + kHeaderCreated);
    std::memcpy(head.data() + kHeaderTableName, tableName.data(),
                std::min<std::size_t>(16, tableName.size()));
    PutU16(head.data() + kHeaderBlocksPerPage, static_cast<std::uint16_t>(pageSize / 512));
    PutU16(head.data() + kHeaderPageSize, static_cast<std::uint16_t>(pageSize));
    head[kHeaderProduction] = 1;
    head[kHeaderTagSlots] = static_cast<std::uint8_t>(slots);
    head[kHeaderSlotLength] = kSlotLength;
    PutU16(head.data() + kHeaderTagCount, static_cast<std::uint16_t>(tags.size()));
    PutU32(head.data() + kHeaderTotalBlocks, totalBlocks);
    PutDate(head.data() + kHeaderUpdated);
    PutU64(head.data() + kHeaderChangeCounter, changeCounter);
    for (std::size_t t = 0; t < tags.size(); ++t) {
        const IndexTag& tag = tags[t];
        std::vector<std::uint8_t>& h = headers[t];
        PutTagHeader(h, tag, totalBlocks);
        if (Error error = writer.WriteAt(static_cast<std::uint64_t>(tag.headerBlock) * 512,
                                         h.data(), h.size())) {
            error.path = path;
            return error;
        }
    }
    PutTagTable(head, tags);
    if (Error error = writer.WriteAt(0, head.data(), head.size())) {
        error.path = path;
        return error;
    }
    return {}; // the caller syncs the file when it puts it in place
}

Error IndexBuilder::Entries(const std::vector<IndexTag>& tags, const RecordSource& source,
                            const TakeEntries& take)
{
    const GiveBack giveBack;
    std::vector<std::vector<Collected>> parts;
    if (Error error = CollectAll(tags, source, parts))
        return error;
    for (std::size_t t = 0; t < tags.size(); ++t) {
        Error error;
        try {
            error = take(t, Sorted(tags[t], t, parts, UsableCores(16)));
        } catch (const std::bad_alloc&) {
            error = {ErrorKind::Io, {}, "out of memory while indexing"};
        }
        if (error)
            return error;
        for (auto& part : parts)
            part[t] = {};
    }
    return {};
}

void IndexBuilder::PutTagHeader(std::vector<std::uint8_t>& h, const IndexTag& tag,
                                std::uint32_t totalBlocks)
{
    const int pageSize = static_cast<int>(h.size());
    PutU32(h.data() + kTagRoot, tag.root);
    PutU32(h.data() + kTagFileBlocks, totalBlocks);
    h[kTagKeyFormat] =
        static_cast<std::uint8_t>((tag.definition.descending ? kFormatDescending : 0) |
                                  (tag.definition.unique ? kFormatUnique : 0));
    h[kTagKeyType] = static_cast<std::uint8_t>(tag.format.type);
    PutU16(h.data() + kTagKeyLength, static_cast<std::uint16_t>(tag.format.length));
    PutU16(h.data() + kTagMaxKeys, static_cast<std::uint16_t>(tag.shape.maxKeys));
    PutU16(h.data() + kTagItemLength, static_cast<std::uint16_t>(tag.shape.itemLength));
    h[kTagUnique] = tag.definition.unique ? kFormatUnique : 0;
    const TagTextPlaces places = TagTextsFor(pageSize);
    std::memcpy(h.data() + kTagExpressionOffset, tag.definition.expression.data(),
                tag.definition.expression.size());
    h[kTagHasKey] = 1;
    if (!tag.definition.filter.empty()) {
        h[kTagHasFilter] = 1;
        std::memcpy(h.data() + places.filterAt, tag.definition.filter.data(),
                    tag.definition.filter.size());
    }
}

void IndexBuilder::PutTagTable(std::vector<std::uint8_t>& head, const std::vector<IndexTag>& tags)
{
    std::fill(head.begin() + kTagTableStart, head.end(), std::uint8_t(0));
    auto slot = [&](std::size_t i) { return head.data() + kTagTableStart + i * kSlotLength; };
    for (std::size_t t = 0; t < tags.size(); ++t) {
        const IndexTag& tag = tags[t];
        std::uint8_t* s = slot(t);
        PutU32(s + kSlotHeaderBlock, tag.headerBlock);
        std::memcpy(s + kSlotName, tag.definition.name.data(), tag.definition.name.size());
        s[kSlotKeyFormat] = 0x10;
        s[kSlotReserved] = 0x02;
        s[kSlotKeyType] = static_cast<std::uint8_t>(tag.format.type);
    }
    // The binary tree of tag names that dBASE readers may follow: left, right and parent slots.
    for (std::size_t i = 1; i < tags.size(); ++i) {
        std::size_t at = 0;
        for (;;) {
            const bool left = tags[i].definition.name < tags[at].definition.name;
            std::uint8_t* node = slot(at);
            const int field = left ? kSlotLeftThread : kSlotRightThread;
            if (node[field] == 0) {
                node[field] = static_cast<std::uint8_t>(i + 1);
                slot(i)[kSlotBackThread] = static_cast<std::uint8_t>(at + 1);
                break;
            }
            at = node[field] - 1u;
        }
    }
}

} // namespace dbase
