// The pages of an index file held in memory: read on first use, written back when the owner
// flushes. Also keeps the file's page count and free-page list. Bounds are checked on every
// read: a page outside the file raises IndexDamaged. Pages are found by their place in the file,
// in a table of slots made for the stretches of the file that were read (16 bytes a page), so
// that a descent through a tree costs no search per level.
#pragma once

#include "dbase/Error.h"
#include "dbase/IndexFile.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace dbase {

struct IndexDamaged : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// An error of the file layer met inside a tree operation; carried out as an exception and
// turned back into the Error at the index's interface.
struct IndexIoFailure : std::runtime_error
{
    explicit IndexIoFailure(Error e)
        : std::runtime_error(e.detail)
        , error(std::move(e))
    {}
    Error error;
};

class PageCache
{
public:
    PageCache(IndexFile& file, int pageSize, std::uint32_t firstPageBlock);

    int PageSize() const { return m_pageSize; }
    std::uint32_t BlocksPerPage() const { return static_cast<std::uint32_t>(m_pageSize / 512); }

    const std::uint8_t* Read(std::uint32_t block);
    // Loads the page and up to count - 1 pages after it in one read of the file, stopping at the
    // first one held or the end of the file: a walk through leaves written one after another then
    // reads the file in stretches, not a page at a time. Nothing happens when the page is held; a
    // read that fails is left to the next Read of the page to report.
    void ReadAhead(std::uint32_t block, std::size_t count);
    std::uint8_t* Write(std::uint32_t block); // read, and marked to be written back
    std::uint32_t Allocate();                 // a zeroed page, marked to be written back
    void Free(std::uint32_t block);
    // Blocks for count new pages, as Allocate would give them one after another; their pages are
    // made elsewhere and put in by Adopt.
    std::vector<std::uint32_t> Reserve(std::size_t count);
    // Takes pages made for reserved blocks, marked to be written back.
    void Adopt(const std::vector<std::uint32_t>& blocks,
               std::vector<std::unique_ptr<std::uint8_t[]>>& pages);

    // While shared, Read, Write, Allocate, Free, Reserve and Adopt may be called from several
    // threads at once,
    // each working on pages of its own (a tree each); the calls are then taken one at a time.
    // The pointers they return stay valid meanwhile. Nothing else may be called while shared.
    void Share(bool shared) { m_shared = shared; }

    // How many times a page was asked for, held or not: what a walk through the tree costs.
    std::uint64_t Visits() const { return m_visits; }
    std::size_t HeldBytes() const { return m_held * static_cast<std::size_t>(m_pageSize); }
    bool Dirty() const { return m_dirtyPages > 0 || m_headerDirty; }
    // Writes every changed page; the header fields below are the owner's to write.
    Error WriteBack();
    // Drops every page (another process changed the file).
    void Clear();
    // Drops clean pages when more than the budget is held, those not read since the last trim
    // first: the branches that every search passes through stay.
    void Trim(std::size_t budgetBytes);

    std::uint32_t totalBlocks = 0; // the file's length in blocks of 512 bytes
    std::uint32_t firstFree = 0;   // head of the list of free pages, 0 when empty

private:
    struct Page
    {
        std::unique_ptr<std::uint8_t[]> data; // null while the page is not held
        bool dirty = false;
        bool used = false; // read again since it was loaded or last trimmed
    };
    // The slots of a stretch of the file; made when a page in it is held, dropped by a trim when
    // none is any longer.
    static constexpr std::size_t kStretch = 256;
    using Stretch = std::array<Page, kStretch>;
    Page& Load(std::uint32_t block);
    // The slot of a page of the file, made for a page within the file's length; null for a block
    // that is no page's first or lies beyond the end.
    Page* Slot(std::uint32_t block);
    // Memory for a page: a spare one, or new.
    std::unique_ptr<std::uint8_t[]> Memory();
    // Puts memory for a page into its empty slot.
    void Hold(Page& page, std::unique_ptr<std::uint8_t[]> data);
    std::unique_ptr<std::uint8_t[]> Drop(Page& page);
    std::uint8_t* Change(std::uint32_t block);
    // Holds the lock while the cache is shared, nothing otherwise.
    std::unique_lock<std::mutex> Turn()
    {
        return m_shared ? std::unique_lock<std::mutex>(m_mutex) : std::unique_lock<std::mutex>();
    }

    IndexFile& m_file;
    int m_pageSize;
    std::uint32_t m_firstPageBlock;
    // Page n of the file in slot n % kStretch of stretch n / kStretch.
    std::vector<std::unique_ptr<Stretch>> m_stretches;
    std::size_t m_held = 0; // slots that hold a page
    // The memory of pages that a trim dropped, kept for the next ones read: a run of searches
    // through a tree larger than the budget then reads pages without allocating.
    std::vector<std::unique_ptr<std::uint8_t[]>> m_spare;
    std::vector<std::uint8_t> m_ahead; // the pages a read ahead takes, before each is held
    std::size_t m_dirtyPages = 0;
    std::uint64_t m_visits = 0;
    bool m_headerDirty = false;
    bool m_shared = false;
    std::mutex m_mutex;
};

} // namespace dbase
