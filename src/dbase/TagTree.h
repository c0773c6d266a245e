// The B-tree of one tag inside an index file. Pages hold entries of a four-byte pointer and the
// key (a record number in leaves, a child page in branches); a branch carries one pointer more
// than keys, and each of its keys is the last key below its child. Entries are ordered by key
// (reversed for a descending tag) and, among equal keys, by record number.
#pragma once

#include "dbase/KeyFormat.h"
#include "dbase/PageCache.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

struct TreeShape
{
    KeyFormat format;
    bool descending = false;
    int itemLength = 0; // pointer plus key, rounded up to four bytes
    int maxKeys = 0;

    static TreeShape For(const KeyFormat& format, bool descending, int pageSize);
};

// A search key cut or padded with zero bytes to a tag's key length; on the stack for the usual
// lengths.
class PaddedKey
{
public:
    PaddedKey(std::string_view key, int length);
    PaddedKey(const PaddedKey&) = delete;
    PaddedKey& operator=(const PaddedKey&) = delete;
    const char* Data() const { return m_data; }
    // The bytes of the key itself.
    int Prefix() const { return m_prefix; }

private:
    std::array<char, 256> m_local;
    std::string m_heap;
    char* m_data = m_local.data();
    int m_prefix;
};

class TagTree
{
public:
    struct Frame
    {
        std::uint32_t block;
        int index;
    };
    using Path = std::vector<Frame>;

    TagTree(PageCache& pages, const TreeShape& shape, std::uint32_t& root);

    // Positions on the first entry whose key (compared over prefixLength bytes) is not before
    // the key, or after it when upper is set; false at the end.
    bool Seek(Path& path, std::string_view key, bool upper);
    bool First(Path& path);
    bool Last(Path& path);
    bool Next(Path& path);
    bool Prev(Path& path);
    // Positions on the first entry not before (key, record), as fast among many equal keys as
    // among few. False at the end.
    bool SeekEntry(Path& path, std::string_view key, std::uint32_t recNo);
    // The entry (key, record) itself; false when it is not in the tree.
    bool Find(Path& path, std::string_view key, std::uint32_t recNo);

    std::string_view KeyAt(const Path& path);
    std::uint32_t RecNoAt(const Path& path);
    // Visits the entries of the path's leaf from its place on, forward or back, while visit says
    // go on; the path is left on the last one visited. The leaf is copied first, so the visit may
    // read other pages meanwhile. False when the visit said stop.
    bool VisitLeaf(Path& path, bool reverse, std::vector<std::uint8_t>& copy,
                   const std::function<bool(std::string_view, std::uint32_t)>& visit);

    // newest: the record number is above every one in the tree, so the entry goes after all
    // equal keys without a walk.
    void Insert(std::string_view key, std::uint32_t recNo, bool newest);
    bool Remove(std::string_view key, std::uint32_t recNo);
    // Removes entries given in tree order (order: positions of keys of the tag's length, one
    // after another, and of their records), each once where the tree holds it: a run of them that
    // lie close together is found by going on from the last one, not by a search from the root
    // each time. Gives the number removed.
    std::size_t RemoveInOrder(const char* keys, const std::vector<std::uint32_t>& recNos,
                              const std::vector<std::uint32_t>& order);

    // Compares in tree order over the given number of key bytes.
    int Compare(const char* a, const char* b, int prefixLength) const;

private:
    const std::uint8_t* ReadPage(std::uint32_t block);
    // The page, once its entry count is seen to fit.
    const std::uint8_t* CheckedPage(const std::uint8_t* page) const;
    std::uint32_t Pointer(const std::uint8_t* page, int slot) const;
    const char* Key(const std::uint8_t* page, int slot) const;
    bool IsLeaf(const std::uint8_t* page) const;
    // Binary search in slots lo..hi for the first whose key is not before (or is after) the key.
    int FirstSlot(const std::uint8_t* page, int lo, int hi, const char* key, int prefix,
                  bool upper) const;
    void Descend(Path& path, std::uint32_t block, std::string_view key, bool upper);
    void DescendEdge(Path& path, std::uint32_t block, bool last);
    // Down to the leaf that holds the first entry not before (key, record), or just before it.
    void DescendToEntry(Path& path, std::string_view key, std::uint32_t recNo);
    // Whether the last entry below the block comes before (key, record); key is whole.
    bool LastBefore(std::uint32_t block, const char* key, std::uint32_t recNo);
    bool Normalize(Path& path);
    // Moves the place in its leaf over the entries before (key, record); false when the leaf
    // holds none that is not before it.
    bool SkipBefore(Path& path, const char* key, std::uint32_t recNo);
    void InsertItem(Path& path, std::size_t level, const std::uint8_t* item,
                    std::uint32_t rightPointer);
    void RemoveItem(Path& path, std::size_t level);
    void RemoveChild(Path& path, std::size_t level);

    PageCache& m_pages;
    TreeShape m_shape;
    std::uint32_t& m_root;
    int m_keyLength;
    int m_prefetchBytes;
};

} // namespace dbase
