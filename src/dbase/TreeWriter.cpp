/*
 * Packs entries into one reused page buffer and passes each full leaf to the sink, keeping the
 * block number it gets back together with the leaf's last key. Finish turns these pairs into
 * branch pages, level by level, until a single page is left as the root. Entries must therefore
 * all be added, in tree order, before Finish is called. An error from the sink ends the call at
 * once and is handed to the caller.
 */
#include "dbase/TreeWriter.h"

#include "dbase/Bytes.h"

#include <algorithm>
#include <cstring>

namespace dbase {

TreeWriter::TreeWriter(const TreeShape& shape, int pageSize, Sink sink)
    : m_shape(shape)
    , m_pageSize(pageSize)
    , m_sink(std::move(sink))
    , m_page(static_cast<std::size_t>(pageSize), 0)
{}

// Follows the same arithmetic as Finish without writing anything, so the two must change together.
// With maxKeys 3, 17 entries need 6 leaves; at a fanout of 4 these form 2 branches of 3 children,
// then 1 root, 9 pages in all.
std::uint64_t TreeWriter::Pages(std::uint64_t n, int maxKeys)
{
    const std::uint64_t perLeaf = static_cast<std::uint64_t>(maxKeys);
    std::uint64_t level = std::max<std::uint64_t>(1, (n + perLeaf - 1) / perLeaf);
    std::uint64_t pages = level;
    const std::uint64_t fanout = perLeaf + 1;
    while (level > 1) {
        const std::uint64_t groups = (level + fanout - 1) / fanout;
        const std::uint64_t per = (level + groups - 1) / groups;
        level = (level + per - 1) / per;
        pages += level;
    }
    return pages;
}

Error TreeWriter::Add(const char* key, std::uint32_t recNo)
{
    // A full leaf is written only when another entry arrives, so the last one, full or not, is
    // left to Finish.
    if (m_count == m_shape.maxKeys)
        if (Error error = EmitLeaf())
            return error;
    std::uint8_t* item = m_page.data() + 8 + m_count * m_shape.itemLength;
    PutU32(item, recNo);
    std::memcpy(item + 4, key, static_cast<std::size_t>(m_shape.format.length));
    ++m_count;
    return {};
}

Error TreeWriter::EmitLeaf()
{
    PutU32(m_page.data(), static_cast<std::uint32_t>(m_count));
    std::uint32_t block = 0;
    if (Error error = m_sink(m_page, block))
        return error;
    std::string last;
    // An empty leaf has no last key, and m_count - 1 would point before the first item.
    if (m_count > 0)
        last.assign(reinterpret_cast<const char*>(m_page.data() + 8 +
                                                  (m_count - 1) * m_shape.itemLength + 4),
                    static_cast<std::size_t>(m_shape.format.length));
    m_leaves.push_back({block, std::move(last)});
    // Clearing keeps old keys out of the unused tail and the padding after each key.
    std::fill(m_page.begin(), m_page.end(), 0);
    m_count = 0;
    return {};
}

Error TreeWriter::Finish(std::uint32_t& root)
{
    // Without any entry an empty leaf is still written, so the tree has a root.
    if (m_count > 0 || m_leaves.empty())
        if (Error error = EmitLeaf())
            return error;
    const int L = m_shape.itemLength;
    const std::size_t length = static_cast<std::size_t>(m_shape.format.length);
    std::vector<Child> level = std::move(m_leaves);
    std::vector<std::uint8_t> page(static_cast<std::size_t>(m_pageSize));
    while (level.size() > 1) {
        const std::size_t fanout = static_cast<std::size_t>(m_shape.maxKeys) + 1;
        const std::size_t groups = (level.size() + fanout - 1) / fanout;
        // Spreads the children instead of filling pages: 6 children at fanout 4 become 3 and 3,
        // not 4 and 2.
        const std::size_t per = (level.size() + groups - 1) / groups;
        std::vector<Child> upper;
        for (std::size_t begin = 0; begin < level.size(); begin += per) {
            const std::size_t end = std::min(level.size(), begin + per);
            std::fill(page.begin(), page.end(), 0);
            const std::size_t keys = end - begin - 1;
            for (std::size_t i = 0; i < keys; ++i) {
                std::uint8_t* item = page.data() + 8 + i * L;
                PutU32(item, level[begin + i].block);
                std::memcpy(item + 4, level[begin + i].lastKey.data(), length);
            }
            // The last child has a pointer but no key here; its last key goes up with the new
            // block, where the next level may need it as a separator.
            PutU32(page.data() + 8 + keys * L, level[end - 1].block);
            PutU32(page.data(), static_cast<std::uint32_t>(keys));
            std::uint32_t block = 0;
            if (Error error = m_sink(page, block))
                return error;
            upper.push_back({block, level[end - 1].lastKey});
        }
        level = std::move(upper);
    }
    root = level.front().block;
    return {};
}

} // namespace dbase
