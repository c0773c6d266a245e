/*
 * Keeps the pages of an index file in memory and hands out pointers into them. A block number goes
 * through Slot to its place in the table, and Load fills that place from the file when it is
 * empty. Changes are made in memory and marked, and WriteBack carries them to the file in file
 * order. Trim moves the memory of clean pages to a spare list, from which Memory serves later
 * reads, so pointers obtained earlier must not be used after Trim or Clear.
 */
#include "dbase/PageCache.h"

#include "dbase/Bytes.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace dbase {

PageCache::PageCache(IndexFile& file, int pageSize, std::uint32_t firstPageBlock)
    : m_file(file)
    , m_pageSize(pageSize)
    , m_firstPageBlock(firstPageBlock)
{}

// With pages of 1024 bytes starting at block 2, block 6 gives slot 2, while block 5 lies inside a
// page and gives null.
PageCache::Page* PageCache::Slot(std::uint32_t block)
{
    if (block < m_firstPageBlock || (block - m_firstPageBlock) % BlocksPerPage() != 0)
        return nullptr;
    const std::size_t slot = (block - m_firstPageBlock) / BlocksPerPage();
    const std::size_t stretch = slot / kStretch;
    // The file's length is compared only when a stretch has to be made. A slot in a stretch that
    // exists comes back even if it lies past the end, which is why Load, ReadAhead and Free
    // compare with totalBlocks themselves.
    if (stretch >= m_stretches.size() || !m_stretches[stretch]) {
        if (static_cast<std::uint64_t>(block) + BlocksPerPage() > totalBlocks)
            return nullptr;
        if (stretch >= m_stretches.size())
            m_stretches.resize(stretch + 1);
        m_stretches[stretch] = std::make_unique<Stretch>();
    }
    return &(*m_stretches[stretch])[slot % kStretch];
}

// The slot must be empty: m_held goes up without a look at what was there.
void PageCache::Hold(Page& page, std::unique_ptr<std::uint8_t[]> data)
{
    page.data = std::move(data);
    page.dirty = false;
    page.used = false;
    ++m_held;
}

// For clean pages only, since neither the dirty mark nor m_dirtyPages is adjusted here.
std::unique_ptr<std::uint8_t[]> PageCache::Drop(Page& page)
{
    --m_held;
    page.used = false;
    return std::move(page.data);
}

// The bytes are whatever was there before, so the caller has to fill the whole page.
std::unique_ptr<std::uint8_t[]> PageCache::Memory()
{
    if (m_spare.empty())
        return std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(m_pageSize));
    std::unique_ptr<std::uint8_t[]> data = std::move(m_spare.back());
    m_spare.pop_back();
    return data;
}

PageCache::Page& PageCache::Load(std::uint32_t block)
{
    ++m_visits;
    Page* page = Slot(block);
    if (page && page->data) {
        // Set only when the page was already held: a page read just once stays unmarked and goes
        // in Trim's first pass.
        page->used = true;
        return *page;
    }
    if (!page || static_cast<std::uint64_t>(block) + BlocksPerPage() > totalBlocks)
        throw IndexDamaged("page number outside the index file");
    std::unique_ptr<std::uint8_t[]> data = Memory();
    if (Error error = m_file.Read(static_cast<std::uint64_t>(block) * 512, data.get(),
                                  static_cast<std::size_t>(m_pageSize))) {
        // The slot is still empty and uncounted here, so a later Load of the block tries the file
        // again.
        m_spare.push_back(std::move(data));
        if (error.kind == ErrorKind::Damaged)
            throw IndexDamaged("index page beyond the end of the file");
        throw IndexIoFailure(error);
    }
    Hold(*page, std::move(data));
    return *page;
}

const std::uint8_t* PageCache::Read(std::uint32_t block)
{
    const auto turn = Turn();
    return Load(block).data.get();
}

void PageCache::ReadAhead(std::uint32_t block, std::size_t count)
{
    const auto turn = Turn();
    std::vector<Page*> run;
    for (std::uint32_t at = block; run.size() < count; at += BlocksPerPage()) {
        Page* page = Slot(at);
        if (!page || page->data || static_cast<std::uint64_t>(at) + BlocksPerPage() > totalBlocks)
            break;
        // The pointer survives later Slot calls: growing m_stretches moves the pointers to the
        // stretches, not the stretches.
        run.push_back(page);
    }
    // A single page gains nothing from the detour through m_ahead; Load reads it straight into
    // place.
    if (run.size() < 2)
        return;
    const auto size = static_cast<std::size_t>(m_pageSize);
    m_ahead.resize(run.size() * size);
    if (m_file.Read(static_cast<std::uint64_t>(block) * 512, m_ahead.data(), m_ahead.size()))
        return;
    for (std::size_t i = 0; i < run.size(); ++i) {
        std::unique_ptr<std::uint8_t[]> data = Memory();
        std::memcpy(data.get(), m_ahead.data() + i * size, size);
        Hold(*run[i], std::move(data));
    }
}

std::uint8_t* PageCache::Write(std::uint32_t block)
{
    const auto turn = Turn();
    return Change(block);
}

// Takes no lock, like Load: the public methods call both while they hold the mutex, which cannot
// be locked twice by one thread.
std::uint8_t* PageCache::Change(std::uint32_t block)
{
    Page& page = Load(block);
    // Counted once per page, because WriteBack ends its search when it has found m_dirtyPages
    // pages.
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
        // A free page begins with the number of the next free one, 0 at the end. If Load throws,
        // firstFree still names this page.
        const std::uint32_t next = GetU32(Load(block).data.get());
        firstFree = next;
    } else {
        block = totalBlocks;
        if (static_cast<std::uint64_t>(totalBlocks) + BlocksPerPage() > 0xFFFFFF00u)
            throw IndexDamaged("index file too large");
        // A length that ends within a page (a damaged header) gives no place for a new one.
        if (block < m_firstPageBlock || (block - m_firstPageBlock) % BlocksPerPage() != 0)
            throw IndexDamaged("index file length is no whole number of pages");
        // The length grows before Slot is asked, as Slot makes no stretch for a page beyond the
        // end and would return null.
        totalBlocks += BlocksPerPage();
        Hold(*Slot(block), std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(m_pageSize)));
    }
    m_headerDirty = true;
    std::uint8_t* data = Change(block);
    // A page from the free list still carries its link and must be cleared.
    std::memset(data, 0, static_cast<std::size_t>(m_pageSize));
    return block;
}

// With one block per page, a free list 9, 5 and a length of 20, a count of 4 gives 9, 5, 20, 21
// and leaves the length at 22.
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
        Page* slot = Slot(blocks[i]);
        if (!slot)
            throw IndexDamaged("page number outside the index file");
        Page& page = *slot;
        if (!page.data)
            ++m_held;
        page.data = std::move(pages[i]);
        // Unlike a page put in by Hold, an adopted one outlasts Trim's first pass once it has been
        // written.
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
    // What the page held is of no more use: a page not held is not read first.
    if (Page* page = Slot(block);
        page && !page->data && static_cast<std::uint64_t>(block) + BlocksPerPage() <= totalBlocks)
        Hold(*page, Memory());
    std::uint8_t* data = Change(block);
    std::memset(data, 0, static_cast<std::size_t>(m_pageSize));
    // Written after the clearing, which would otherwise wipe the link.
    PutU32(data, firstFree);
    firstFree = block;
    m_headerDirty = true;
}

Error PageCache::WriteBack()
{
    // The slots are in the file's order.
    std::vector<std::pair<std::uint32_t, Page*>> dirty;
    dirty.reserve(m_dirtyPages);
    for (std::size_t s = 0; s < m_stretches.size() && dirty.size() < m_dirtyPages; ++s) {
        if (!m_stretches[s])
            continue;
        for (std::size_t i = 0; i < kStretch; ++i) {
            Page& page = (*m_stretches[s])[i];
            if (page.dirty)
                dirty.emplace_back(
                    m_firstPageBlock + std::uint32_t(s * kStretch + i) * BlocksPerPage(), &page);
        }
    }
    // Pages that follow each other in the file go out in one write.
    std::vector<const std::uint8_t*> run;
    // With one block per page, dirty blocks 4, 5, 6 and 9 make two writes: 4 to 6, then 9.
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
        // Marks are cleared run by run after the write succeeded, so after an error the unwritten
        // pages stay dirty and another WriteBack takes them up.
        for (std::size_t i = first; i < end; ++i)
            dirty[i].second->dirty = false;
        m_dirtyPages -= end - first;
        first = end;
    }
    m_headerDirty = false;
    return {};
}

// Changes not yet written are lost; totalBlocks and firstFree keep their values.
void PageCache::Clear()
{
    m_stretches.clear();
    m_held = 0;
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
    // A budget of 1 MiB with pages of 1024 bytes is 1024 pages, so dropping goes on until 768 are
    // held. Dirty pages are passed over in both passes, so more may remain.
    for (int pass = 0; pass < 2 && m_held > keep; ++pass) {
        for (std::size_t s = 0; s < m_stretches.size() && m_held > keep; ++s) {
            if (!m_stretches[s])
                continue;
            bool empty = true;
            for (Page& page : *m_stretches[s]) {
                if (!page.data)
                    continue;
                if (!page.dirty && !page.used && m_held > keep) {
                    m_spare.push_back(Drop(page));
                    continue;
                }
                page.used = false;
                empty = false;
            }
            if (empty)
                m_stretches[s].reset();
        }
    }
}

} // namespace dbase
