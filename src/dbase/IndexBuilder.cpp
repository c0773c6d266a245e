#include "dbase/IndexBuilder.h"

#include "dbase/Bytes.h"
#include "dbase/IndexFile.h"
#include "dbase/IndexLayout.h"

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
};

struct Child
{
    std::uint32_t block;
    std::string lastKey;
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
            if (auto key = tags[t].KeyOf(record)) {
                out[t].keys += *key;
                out[t].recNos.push_back(record.RecNo() ? record.RecNo() : recNo);
            }
        }
        ++recNo;
        return true;
    });
}

Error CollectAll(const std::vector<IndexTag>& tags, const RecordSource& source,
                 std::vector<Collected>& out)
{
    const std::uint32_t count = source.RecordCount();
    unsigned workers = std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
    if (!source.ConcurrentScans() || count < 20000)
        workers = 1;
    if (count == 0) {
        out.assign(tags.size(), {});
        return {};
    }
    if (workers == 1)
        return Collect(tags, source, 1, count, out);
    std::vector<std::vector<Collected>> parts(workers);
    std::vector<Error> errors(workers);
    std::vector<std::thread> threads;
    const std::uint32_t step = (count + workers - 1) / workers;
    for (unsigned w = 0; w < workers; ++w) {
        const std::uint32_t first = 1 + w * step;
        const std::uint32_t last = std::min(count, first + step - 1);
        if (first > last)
            break;
        threads.emplace_back(
            [&, w, first, last] { errors[w] = Collect(tags, source, first, last, parts[w]); });
    }
    for (auto& thread : threads)
        thread.join();
    for (const Error& error : errors) {
        if (error)
            return error;
    }
    out.assign(tags.size(), {});
    for (std::size_t t = 0; t < tags.size(); ++t) {
        for (auto& part : parts) {
            if (part.empty())
                continue;
            out[t].keys += part[t].keys;
            out[t].recNos.insert(out[t].recNos.end(), part[t].recNos.begin(), part[t].recNos.end());
            part[t] = {};
        }
    }
    return {};
}

// The order of the collected entries: by key in the tag's direction, then by record number.
std::vector<std::uint32_t> SortedOrder(const IndexTag& tag, const Collected& c)
{
    const std::size_t n = c.recNos.size();
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    const int length = tag.format.length;
    const char* keys = c.keys.data();
    const KeyFormat& format = tag.format;
    const bool descending = tag.definition.descending;
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        int cmp =
            format.Compare(keys + std::size_t(a) * length, keys + std::size_t(b) * length, length);
        if (descending)
            cmp = -cmp;
        if (cmp != 0)
            return cmp < 0;
        return c.recNos[a] < c.recNos[b];
    });
    if (tag.definition.unique && n > 1) {
        // A unique tag keeps the first record of each key.
        std::size_t kept = 1;
        for (std::size_t i = 1; i < n; ++i) {
            if (format.Compare(keys + std::size_t(order[i]) * length,
                               keys + std::size_t(order[kept - 1]) * length, length) != 0)
                order[kept++] = order[i];
        }
        order.resize(kept);
    }
    return order;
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
        Error error = WriteAt(static_cast<std::uint64_t>(m_bufferStart) * 512, m_buffer.data(),
                              m_buffer.size());
        m_buffer.clear();
        return error;
    }

    Error WriteAt(std::uint64_t offset, const void* data, std::size_t size)
    {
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

Error WriteTree(Writer& writer, IndexTag& tag, const Collected& c,
                const std::vector<std::uint32_t>& order, int pageSize)
{
    const TreeShape& shape = tag.shape;
    const int L = shape.itemLength;
    const int length = tag.format.length;
    std::vector<std::uint8_t> page(static_cast<std::size_t>(pageSize));
    std::vector<Child> level;
    const std::size_t n = order.size();
    std::size_t at = 0;
    do {
        std::fill(page.begin(), page.end(), 0);
        const std::size_t take =
            std::min<std::size_t>(n - at, static_cast<std::size_t>(shape.maxKeys));
        for (std::size_t i = 0; i < take; ++i) {
            std::uint8_t* item = page.data() + 8 + i * L;
            const std::uint32_t entry = order[at + i];
            PutU32(item, c.recNos[entry]);
            std::memcpy(item + 4, c.keys.data() + std::size_t(entry) * length, length);
        }
        PutU32(page.data(), static_cast<std::uint32_t>(take));
        const std::uint32_t block = writer.Reserve();
        if (Error error = writer.Put(block, page))
            return error;
        std::string last;
        if (take > 0)
            last.assign(reinterpret_cast<const char*>(page.data() + 8 + (take - 1) * L + 4),
                        length);
        level.push_back({block, std::move(last)});
        at += take;
    } while (at < n);
    // Branch levels, each child group spread evenly over the pages of the level.
    while (level.size() > 1) {
        const std::size_t fanout = static_cast<std::size_t>(shape.maxKeys) + 1;
        const std::size_t groups = (level.size() + fanout - 1) / fanout;
        const std::size_t per = (level.size() + groups - 1) / groups;
        std::vector<Child> upper;
        for (std::size_t g = 0; g * per < level.size(); ++g) {
            const std::size_t begin = g * per;
            const std::size_t end = std::min(level.size(), begin + per);
            std::fill(page.begin(), page.end(), 0);
            const std::size_t keys = end - begin - 1;
            for (std::size_t i = 0; i < keys; ++i) {
                std::uint8_t* item = page.data() + 8 + i * L;
                PutU32(item, level[begin + i].block);
                std::memcpy(item + 4, level[begin + i].lastKey.data(), length);
            }
            PutU32(page.data() + 8 + keys * L, level[end - 1].block);
            PutU32(page.data(), static_cast<std::uint32_t>(keys));
            const std::uint32_t block = writer.Reserve();
            if (Error error = writer.Put(block, page))
                return error;
            upper.push_back({block, level[end - 1].lastKey});
        }
        level = std::move(upper);
    }
    tag.root = level.front().block;
    return {};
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

    std::vector<Collected> collected;
    if (Error error = CollectAll(tags, source, collected)) {
        error.path = path;
        return error;
    }
    std::vector<std::vector<std::uint32_t>> orders(tags.size());
    {
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < tags.size(); ++t)
            threads.emplace_back([&, t] { orders[t] = SortedOrder(tags[t], collected[t]); });
        for (auto& thread : threads)
            thread.join();
    }

    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return {ErrorKind::Io, path, std::string("create index: ") + std::strerror(errno)};
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    const std::uint32_t firstBlock = FirstPageBlock(slots);
    Writer writer(fd, pageSize, firstBlock);
    std::vector<std::vector<std::uint8_t>> headers;
    for (std::size_t t = 0; t < tags.size(); ++t) {
        IndexTag& tag = tags[t];
        tag.headerBlock = writer.Reserve();
        headers.emplace_back(static_cast<std::size_t>(pageSize), 0);
        if (Error error = writer.Put(tag.headerBlock, headers.back()))
            return error;
        if (Error error = WriteTree(writer, tag, collected[t], orders[t], pageSize)) {
            error.path = path;
            return error;
        }
        collected[t] = {};
        orders[t] = {};
    }
    if (Error error = writer.Drain()) {
        error.path = path;
        return error;
    }
    const std::uint32_t totalBlocks = writer.NextBlock();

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
        std::memcpy(h.data() + kTagExpressionOffset, tag.definition.expression.data(),
                    tag.definition.expression.size());
        std::memcpy(h.data() + pageSize / 2, tag.definition.filter.data(),
                    tag.definition.filter.size());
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
