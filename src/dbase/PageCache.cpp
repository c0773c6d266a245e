#include "dbase/PageCache.h"

#include "dbase/Bytes.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace dbase {

PageCache::PageCache(IndexFile& file, int pageSize, std::uint32_t firstPageBlock)
    : m_file(file)
    , m_pageSize(pageSize)
    , m_firstPageBlock(firstPageBlock)
{}

PageCache::Page& PageCache::Load(std::uint32_t block)
{
    ++m_visits;
    auto found = m_pages.find(block);
    if (found != m_pages.end()) {
        found->second.used = true;
        return found->second;
    }
    if (block < m_firstPageBlock || (block - m_firstPageBlock) % BlocksPerPage() != 0 ||
        static_cast<std::uint64_t>(block) + BlocksPerPage() > totalBlocks)
        throw IndexDamaged("page number outside the index file");
    Pages::node_type spare;
    std::unique_ptr<std::uint8_t[]> fresh;
    if (!m_spare.empty()) {
        spare = std::move(m_spare.back());
        m_spare.pop_back();
    } else {
        fresh = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(m_pageSize));
    }
    std::uint8_t* data = spare ? spare.mapped().data.get() : fresh.get();
    if (Error error = m_file.Read(static_cast<std::uint64_t>(block) * 512, data,
                                  static_cast<std::size_t>(m_pageSize))) {
        if (spare)
            m_spare.push_back(std::move(spare));
        if (error.kind == ErrorKind::Damaged)
            throw IndexDamaged("index page beyond the end of the file");
        throw IndexIoFailure(error);
    }
    if (!spare) {
        Page page;
        page.data = std::move(fresh);
        return m_pages.emplace(block, std::move(page)).first->second;
    }
    spare.key() = block;
    spare.mapped().dirty = false;
    spare.mapped().used = false;
    return m_pages.insert(std::move(spare)).position->second;
}

const std::uint8_t* PageCache::Read(std::uint32_t block)
{
    const auto turn = Turn();
    return Load(block).data.get();
}

std::uint8_t* PageCache::Write(std::uint32_t block)
{
    const auto turn = Turn();
    return Change(block);
}

std::uint8_t* PageCache::Change(std::uint32_t block)
{
    Page& page = Load(block);
    if (!page.dirty) {
        page.dirty = true;
        ++m_dirtyPages;
    }
    return page.data.get();
}

std::uint32_t PageCache::Allocate()
{
    const auto turn = Turn();
    std::uint32_t block;
    if (firstFree != 0) {
        block = firstFree;
        const std::uint32_t next = GetU32(Load(block).data.get());
        firstFree = next;
    } else {
        block = totalBlocks;
        if (static_cast<std::uint64_t>(totalBlocks) + BlocksPerPage() > 0xFFFFFF00u)
            throw IndexDamaged("index file too large");
        totalBlocks += BlocksPerPage();
        Page page;
        page.data = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(m_pageSize));
        m_pages.emplace(block, std::move(page));
    }
    m_headerDirty = true;
    std::uint8_t* data = Change(block);
    std::memset(data, 0, static_cast<std::size_t>(m_pageSize));
    return block;
}

std::vector<std::uint32_t> PageCache::Reserve(std::size_t count)
{
    const auto turn = Turn();
    std::vector<std::uint32_t> blocks;
    blocks.reserve(count);
    while (blocks.size() < count && firstFree != 0) {
        blocks.push_back(firstFree);
        firstFree = GetU32(Load(firstFree).data.get());
    }
    const std::uint64_t rest = count - blocks.size();
    if (static_cast<std::uint64_t>(totalBlocks) + rest * BlocksPerPage() > 0xFFFFFF00u)
        throw IndexDamaged("index file too large");
    while (blocks.size() < count) {
        blocks.push_back(totalBlocks);
        totalBlocks += BlocksPerPage();
    }
    m_headerDirty = true;
    return blocks;
}

void PageCache::Adopt(const std::vector<std::uint32_t>& blocks,
                      std::vector<std::unique_ptr<std::uint8_t[]>>& pages)
{
    const auto turn = Turn();
    for (std::size_t i = 0; i < blocks.size() && i < pages.size(); ++i) {
        Page& page = m_pages[blocks[i]];
        page.data = std::move(pages[i]);
        page.used = true;
        if (!page.dirty) {
            page.dirty = true;
            ++m_dirtyPages;
        }
    }
    m_headerDirty = true;
}

void PageCache::Free(std::uint32_t block)
{
    const auto turn = Turn();
    std::uint8_t* data = Change(block);
    std::memset(data, 0, static_cast<std::size_t>(m_pageSize));
    PutU32(data, firstFree);
    firstFree = block;
    m_headerDirty = true;
}

Error PageCache::WriteBack()
{
    std::vector<std::pair<std::uint32_t, Page*>> dirty;
    dirty.reserve(m_dirtyPages);
    for (auto& [block, page] : m_pages) {
        if (page.dirty)
            dirty.emplace_back(block, &page);
    }
    std::sort(dirty.begin(), dirty.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Pages that follow each other in the file go out in one write.
    std::vector<const std::uint8_t*> run;
    for (std::size_t first = 0; first < dirty.size();) {
        std::size_t end = first + 1;
        while (end < dirty.size() && dirty[end].first == dirty[end - 1].first + BlocksPerPage())
            ++end;
        run.clear();
        for (std::size_t i = first; i < end; ++i)
            run.push_back(dirty[i].second->data.get());
        if (Error error = m_file.WriteRun(static_cast<std::uint64_t>(dirty[first].first) * 512, run,
                                          static_cast<std::size_t>(m_pageSize)))
            return error;
        for (std::size_t i = first; i < end; ++i)
            dirty[i].second->dirty = false;
        m_dirtyPages -= end - first;
        first = end;
    }
    m_headerDirty = false;
    return {};
}

void PageCache::Clear()
{
    m_pages.clear();
    m_spare.clear();
    m_dirtyPages = 0;
    m_headerDirty = false;
}

void PageCache::Trim(std::size_t budgetBytes)
{
    if (HeldBytes() <= budgetBytes)
        return;
    // Until a quarter of the budget is free again: a first pass drops the clean pages that were
    // not read again since they came in and takes the mark off the others, so that a second
    // pass, if needed, drops those next.
    const std::size_t keep = budgetBytes / static_cast<std::size_t>(m_pageSize) * 3 / 4;
    for (int pass = 0; pass < 2 && m_pages.size() > keep; ++pass) {
        for (auto it = m_pages.begin(); it != m_pages.end() && m_pages.size() > keep;) {
            Page& page = it->second;
            if (!page.dirty && !page.used) {
                const auto next = std::next(it);
                m_spare.push_back(m_pages.extract(it));
                it = next;
            } else {
                page.used = false;
                ++it;
            }
        }
    }
}

} // namespace dbase
