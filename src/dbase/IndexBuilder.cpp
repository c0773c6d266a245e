#include "dbase/IndexBuilder.h"

#include "dbase/Bytes.h"
#include "dbase/Cores.h"
#include "dbase/EntrySort.h"
#include "dbase/IndexFile.h"
#include "dbase/IndexLayout.h"
#include "dbase/TreeWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <numeric>
#include <thread>
#include <unistd.h>

namespace dbase {
namespace {

struct Collected
{
    std::string keys; // fixed-length keys one after another
    std::vector<std::uint32_t> recNos;
    std::vector<std::uint32_t> order; // the positions in tree order
};

// An entry of a tag in tree order, as the writer takes it.
struct Entry
{
    const char* key;
    std::uint32_t recNo;
};

// Collects the keys of every tag from records first..last and sorts them.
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
    Error error = source.Scan(first, last, [&](const RecordAccess& record) {
        for (std::size_t t = 0; t < tags.size(); ++t) {
            if (tags[t].AppendKeyOf(record, out[t].keys))
                out[t].recNos.push_back(record.RecNo() ? record.RecNo() : recNo);
        }
        ++recNo;
        return true;
    });
    if (error)
        return error;
    for (std::size_t t = 0; t < tags.size(); ++t)
        out[t].order = SortEntries(tags[t].format, tags[t].definition.descending,
                                   tags[t].definition.unique, out[t].keys.data(), out[t].recNos, 1);
    return {};
}

// The records in runs, one per thread, each collected and sorted by the thread that read it.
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
    std::vector<std::thread> threads;
    for (std::size_t w = 0; w < parts.size(); ++w) {
        const std::uint32_t first = 1 + static_cast<std::uint32_t>(w) * step;
        const std::uint32_t last = std::min(count, first + step - 1);
        threads.emplace_back(
            [&, w, first, last] { errors[w] = Collect(tags, source, first, last, parts[w]); });
    }
    for (auto& thread : threads)
        thread.join();
    for (const Error& error : errors) {
        if (error)
            return error;
    }
    return {};
}

// A stretch of each run of one tag: entries begin..end of its order.
struct Stretch
{
    std::size_t begin;
    std::size_t end;
};

// The sorted runs of one tag, each from its stretch, merged into tree order. The runs hold ever
// higher record numbers, so that among equal keys the earlier run comes first; a unique tag
// keeps that first one.
std::vector<Entry> MergeRuns(const IndexTag& tag, const std::vector<std::vector<Collected>>& parts,
                             std::size_t t, const std::vector<Stretch>& stretches)
{
    const KeyOrder order(tag.format, tag.definition.descending);
    const std::size_t length = static_cast<std::size_t>(tag.format.length);
    struct Head
    {
        std::uint64_t prefix;
        const char* key;
        std::size_t run;
        std::size_t next;
    };
    const auto keyAt = [&](std::size_t run, std::size_t i) {
        const Collected& c = parts[run][t];
        return c.keys.data() + std::size_t(c.order[i]) * length;
    };
    // A binary heap of the runs' next entries, the first in tree order on top.
    const auto later = [&](const Head& x, const Head& y) {
        const int cmp = order.Compare(x.prefix, x.key, y.prefix, y.key);
        return cmp != 0 ? cmp > 0 : x.run > y.run;
    };
    std::vector<Head> heap;
    std::size_t total = 0;
    for (std::size_t run = 0; run < parts.size(); ++run) {
        const Stretch& stretch = stretches[run];
        total += stretch.end - stretch.begin;
        if (stretch.begin < stretch.end) {
            const char* key = keyAt(run, stretch.begin);
            heap.push_back({order.Prefix(key), key, run, stretch.begin + 1});
        }
    }
    std::make_heap(heap.begin(), heap.end(), later);
    std::vector<Entry> merged;
    merged.reserve(total);
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), later);
        Head& head = heap.back();
        const Collected& c = parts[head.run][t];
        if (!tag.definition.unique || merged.empty() ||
            tag.format.Compare(merged.back().key, head.key, tag.format.length) != 0)
            merged.push_back({head.key, c.recNos[c.order[head.next - 1]]});
        if (head.next < stretches[head.run].end) {
            head.key = keyAt(head.run, head.next++);
            head.prefix = order.Prefix(head.key);
            std::push_heap(heap.begin(), heap.end(), later);
        } else {
            heap.pop_back();
        }
    }
    return merged;
}

// Each tag's runs merged into tree order in a few pieces side by side: the keys of the longest
// run cut the key range, and every run is split where those keys would stand. Equal keys fall
// into one piece.
std::vector<std::vector<std::vector<Entry>>>
MergeAll(const std::vector<IndexTag>& tags, const std::vector<std::vector<Collected>>& parts)
{
    const std::size_t pieces =
        std::clamp<std::size_t>(UsableCores(64) / std::max<std::size_t>(1, tags.size()), 1, 8);
    std::vector<std::vector<std::vector<Entry>>> merged(tags.size());
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < tags.size(); ++t) {
        const KeyOrder order(tags[t].format, tags[t].definition.descending);
        const std::size_t length = static_cast<std::size_t>(tags[t].format.length);
        const auto keyAt = [&parts, t, length](std::size_t run, std::size_t i) {
            const Collected& c = parts[run][t];
            return c.keys.data() + std::size_t(c.order[i]) * length;
        };
        std::size_t longest = 0;
        for (std::size_t run = 0; run < parts.size(); ++run)
            if (parts[run][t].order.size() > parts[longest][t].order.size())
                longest = run;
        const std::size_t size = parts[longest][t].order.size();
        // bounds[j][run]: where piece j begins in the run.
        std::vector<std::vector<std::size_t>> bounds;
        bounds.emplace_back(parts.size(), 0);
        for (std::size_t j = 1; j < pieces && size > 0; ++j) {
            const char* cut = keyAt(longest, size * j / pieces);
            const std::uint64_t cutPrefix = order.Prefix(cut);
            std::vector<std::size_t> at(parts.size());
            for (std::size_t run = 0; run < parts.size(); ++run) {
                std::size_t low = bounds.back()[run], high = parts[run][t].order.size();
                while (low < high) {
                    const std::size_t mid = (low + high) / 2;
                    const char* key = keyAt(run, mid);
                    if (order.Compare(order.Prefix(key), key, cutPrefix, cut) < 0)
                        low = mid + 1;
                    else
                        high = mid;
                }
                at[run] = low;
            }
            bounds.push_back(std::move(at));
        }
        std::vector<std::size_t> ends(parts.size());
        for (std::size_t run = 0; run < parts.size(); ++run)
            ends[run] = parts[run][t].order.size();
        bounds.push_back(std::move(ends));
        merged[t].resize(bounds.size() - 1);
        for (std::size_t j = 0; j + 1 < bounds.size(); ++j) {
            std::vector<Stretch> stretches(parts.size());
            for (std::size_t run = 0; run < parts.size(); ++run)
                stretches[run] = {bounds[j][run], bounds[j + 1][run]};
            threads.emplace_back([&, t, j, stretches = std::move(stretches)] {
                merged[t][j] = MergeRuns(tags[t], parts, t, stretches);
            });
        }
    }
    for (auto& thread : threads)
        thread.join();
    return merged;
}

// The pages of a tree of n entries as the tree writer lays them out.
std::uint64_t TreePages(std::size_t n, int maxKeys)
{
    std::uint64_t level = std::max<std::uint64_t>(1, (n + maxKeys - 1) / maxKeys);
    std::uint64_t pages = level;
    const std::uint64_t fanout = static_cast<std::uint64_t>(maxKeys) + 1;
    while (level > 1) {
        const std::uint64_t groups = (level + fanout - 1) / fanout;
        const std::uint64_t per = (level + groups - 1) / groups;
        level = (level + per - 1) / per;
        pages += level;
    }
    return pages;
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

Error WriteTree(Writer& writer, IndexTag& tag, const std::vector<std::vector<Entry>>& pieces,
                int pageSize)
{
    TreeWriter tree(tag.shape, pageSize,
                    [&](const std::vector<std::uint8_t>& page, std::uint32_t& block) {
                        block = writer.Reserve();
                        return writer.Put(block, page);
                    });
    for (const std::vector<Entry>& piece : pieces) {
        for (const Entry& entry : piece) {
            if (Error error = tree.Add(entry.key, entry.recNo))
                return error;
        }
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

// The binary tree of tag names that dBASE readers may follow: left, right and parent slots.
void PutThreads(std::vector<std::uint8_t>& head, const std::vector<IndexTag>& tags)
{
    auto slot = [&](std::size_t i) { return head.data() + kTagTableStart + i * kSlotLength; };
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

} // namespace

Error IndexBuilder::Build(const std::string& path, const std::string& tableName,
                          std::vector<IndexTag>& tags, const RecordSource& source,
                          std::uint64_t changeCounter)
{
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
    std::vector<std::vector<std::vector<Entry>>> orders = MergeAll(tags, parts);
    std::vector<std::size_t> counts(tags.size());
    for (std::size_t t = 0; t < tags.size(); ++t)
        for (const auto& piece : orders[t])
            counts[t] += piece.size();

    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return {ErrorKind::Io, path, std::string("create index: ") + std::strerror(errno)};
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    // Each tag gets a run of pages of its own (its header, its leaves, its branches), so that
    // the tags are written side by side.
    const std::uint32_t firstBlock = FirstPageBlock(slots);
    const std::uint32_t blocksPerPage = static_cast<std::uint32_t>(pageSize / 512);
    std::vector<std::uint32_t> starts;
    std::uint64_t next = firstBlock;
    for (std::size_t t = 0; t < tags.size(); ++t) {
        starts.push_back(static_cast<std::uint32_t>(next));
        next += std::uint64_t(1 + TreePages(counts[t], tags[t].shape.maxKeys)) * blocksPerPage;
    }
    if (next > 0xFFFFFF00u)
        return {ErrorKind::Invalid, path, "index file too large"};
    const std::uint32_t totalBlocks = static_cast<std::uint32_t>(next);
    std::vector<std::vector<std::uint8_t>> headers(tags.size());
    std::vector<Error> errors(tags.size());
    {
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < tags.size(); ++t) {
            threads.emplace_back([&, t] {
                IndexTag& tag = tags[t];
                Writer writer(fd, pageSize, starts[t]);
                tag.headerBlock = writer.Reserve();
                headers[t].assign(static_cast<std::size_t>(pageSize), 0);
                Error error = writer.Put(tag.headerBlock, headers[t]);
                if (!error)
                    error = WriteTree(writer, tag, orders[t], pageSize);
                if (!error)
                    error = writer.Drain();
                const std::uint32_t end = t + 1 < tags.size() ? starts[t + 1] : totalBlocks;
                if (!error && writer.NextBlock() != end)
                    error = {ErrorKind::Invalid, {}, "index pages miscounted"};
                orders[t] = {};
                errors[t] = error;
            });
        }
        for (auto& thread : threads)
            thread.join();
    }
    for (Error& error : errors) {
        if (error) {
            error.path = path;
            return error;
        }
    }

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
        std::uint8_t* slot = head.data() + kTagTableStart + t * kSlotLength;
        PutU32(slot + kSlotHeaderBlock, tag.headerBlock);
        std::memcpy(slot + kSlotName, tag.definition.name.data(), tag.definition.name.size());
        slot[kSlotKeyFormat] = 0x10;
        slot[kSlotReserved] = 0x02;
        slot[kSlotKeyType] = static_cast<std::uint8_t>(tag.format.type);

        std::vector<std::uint8_t>& h = headers[t];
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
        if (Error error = writer.WriteAt(static_cast<std::uint64_t>(tag.headerBlock) * 512,
                                         h.data(), h.size())) {
            error.path = path;
            return error;
        }
    }
    PutThreads(head, tags);
    if (Error error = writer.WriteAt(0, head.data(), head.size())) {
        error.path = path;
        return error;
    }
    return {}; // the caller syncs the file when it puts it in place
}

} // namespace dbase
