/*
 * Keeps the entries of one tag, pairs of key and record number, in a B-tree of fixed-size pages
 * reached through a page cache. Searches build a Path, the pages and slots from the root down to a
 * leaf; Normalize carries a path over a leaf's edge to its neighbour, and insertion and removal
 * climb the same path to change the branches. Entries are ordered by key and then by record
 * number, and the descents depend on that order. Splitting or freeing pages makes paths taken
 * earlier stale.
 */
#include "dbase/TagTree.h"

#include "dbase/Bytes.h"

#include <algorithm>
#include <cstring>

namespace dbase {
namespace {

// In a damaged tree a page may point back to itself or to one above it; the limit turns such an
// endless descent into IndexDamaged.
constexpr std::size_t kMaxDepth = 40;
constexpr int kHead = 8; // entry count and a reserved word
// How much of a page the descent asks for ahead of its search.
constexpr int kPrefetchBytes = 4096;

} // namespace

// Cuts a key that is too long and fills a short one with zero bytes. m_prefix keeps how many bytes
// came from the caller, so that a search can compare just those: a key of 3 bytes for a length of
// 10 gives a prefix of 3 and 7 zeros.
PaddedKey::PaddedKey(std::string_view key, int length)
    : m_prefix(
          static_cast<int>(std::min<std::size_t>(key.size(), static_cast<std::size_t>(length))))
{
    if (static_cast<std::size_t>(length) > m_local.size()) {
        m_heap.resize(static_cast<std::size_t>(length));
        m_data = m_heap.data();
    }
    std::memcpy(m_data, key.data(), static_cast<std::size_t>(m_prefix));
    std::memset(m_data + m_prefix, 0, static_cast<std::size_t>(length - m_prefix));
}

TreeShape TreeShape::For(const KeyFormat& format, bool descending, int pageSize)
{
    TreeShape shape;
    shape.format = format;
    shape.descending = descending;
    // An item is a 4-byte pointer and the key rounded up to a multiple of 4: a key of 10 bytes
    // takes 12, its item 16. A page of 1024 bytes then holds (1024 - 8 - 4) / 16 = 63 entries.
    shape.itemLength = 4 + (format.length + 3) / 4 * 4;
    // Room is left for the pointer after the last entry, which tells leaves from branches.
    shape.maxKeys = (pageSize - kHead - 4) / shape.itemLength;
    return shape;
}

TagTree::TagTree(PageCache& pages, const TreeShape& shape, std::uint32_t& root)
    : m_pages(pages)
    , m_shape(shape)
    , m_root(root)
    , m_keyLength(shape.format.length)
    , m_prefetchBytes(std::min(pages.PageSize(), kPrefetchBytes))
{}

// Turns the sign for a descending tag, so the rest of the tree code can treat keys as rising.
// Record numbers are compared apart from this and rise among equal keys in either direction.
int TagTree::Compare(const char* a, const char* b, int prefixLength) const
{
    const int c = m_shape.format.Compare(a, b, prefixLength);
    return m_shape.descending ? -c : c;
}

const std::uint8_t* TagTree::ReadPage(std::uint32_t block)
{
    return CheckedPage(m_pages.Read(block));
}

// With the count bounded by maxKeys, the slots up to it and the pointer after the last entry lie
// inside the page; an unchecked count from a damaged page would send the slot arithmetic past its
// end.
const std::uint8_t* TagTree::CheckedPage(const std::uint8_t* page) const
{
    const std::uint32_t count = GetU32(page);
    if (count > static_cast<std::uint32_t>(m_shape.maxKeys))
        throw IndexDamaged("index page holds more entries than fit");
    return page;
}

// On a leaf the pointer is a record number, on a branch a child page. A slot equal to the count is
// valid here, though it has no key.
std::uint32_t TagTree::Pointer(const std::uint8_t* page, int slot) const
{
    return GetU32(page + kHead + slot * m_shape.itemLength);
}

const char* TagTree::Key(const std::uint8_t* page, int slot) const
{
    return reinterpret_cast<const char*>(page + kHead + slot * m_shape.itemLength + 4);
}

// The pointer after the last entry is 0 on a leaf and the last child on a branch, so code that
// moves entries must carry or clear these four bytes too.
bool TagTree::IsLeaf(const std::uint8_t* page) const
{
    return Pointer(page, static_cast<int>(GetU32(page))) == 0;
}

// Binary search from lo up to hi. Without upper it gives the first slot whose key is not before
// the sought one, with upper the first slot after it: in A, B, B, C a search for B gives 1 or 3.
// When no slot qualifies the result is hi.
int TagTree::FirstSlot(const std::uint8_t* page, int lo, int hi, const char* key, int prefix,
                       bool upper) const
{
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const int c = Compare(Key(page, mid), key, prefix);
        if (c < 0 || (upper && c == 0))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// A branch key is an upper bound of the child beside it. A key equal to it therefore goes down
// into that child when upper is false, towards the first equal entry, and past it when upper is
// true. The slot reached in the leaf may equal the count, which Normalize or the insertion must
// handle.
void TagTree::Descend(Path& path, std::uint32_t block, std::string_view key, bool upper)
{
    const PaddedKey padded(key, m_keyLength);
    const int prefix = padded.Prefix();
    for (;;) {
        if (path.size() >= kMaxDepth)
            throw IndexDamaged("index tree too deep");
        // The search below visits the page in jumps, each waiting for the memory before it:
        // asked for all at once, its lines arrive together.
        const std::uint8_t* page = m_pages.Read(block);
        for (int line = 0; line < m_prefetchBytes; line += 64)
            __builtin_prefetch(page + line);
        page = CheckedPage(page);
        const int count = static_cast<int>(GetU32(page));
        const int lo = FirstSlot(page, 0, count, padded.Data(), prefix, upper);
        path.push_back({block, lo});
        if (IsLeaf(page))
            return;
        block = Pointer(page, lo);
    }
}

void TagTree::DescendEdge(Path& path, std::uint32_t block, bool last)
{
    for (;;) {
        if (path.size() >= kMaxDepth)
            throw IndexDamaged("index tree too deep");
        const std::uint8_t* page = ReadPage(block);
        const int count = static_cast<int>(GetU32(page));
        const bool leaf = IsLeaf(page);
        // A branch has one child more than it has keys, so its last child is at slot count, while
        // a leaf's last entry is at count - 1. An empty leaf gives -1, which Normalize reads as
        // going back.
        const int index = last ? (leaf ? count - 1 : count) : 0;
        path.push_back({block, index});
        if (leaf)
            return;
        block = Pointer(page, index);
    }
}

// Brings a path whose leaf slot has run off an end to the next entry there is: a slot at or past
// the count goes forward, a negative one back. From slot 5 of a leaf with 5 entries, under child 2
// of a branch with more children, it turns to child 3 and goes down its left edge. When nothing is
// left that way it returns false with the path emptied, so a caller that still needs its place
// must work on a copy.
bool TagTree::Normalize(Path& path)
{
    for (;;) {
        if (path.empty())
            return false;
        const std::uint8_t* leaf = ReadPage(path.back().block);
        if (path.back().index >= 0 && path.back().index < static_cast<int>(GetU32(leaf)))
            return true;
        const bool forward = path.back().index >= 0;
        // Climb to the nearest branch that has a neighbour child in this direction.
        path.pop_back();
        while (!path.empty()) {
            const std::uint8_t* branch = ReadPage(path.back().block);
            const int count = static_cast<int>(GetU32(branch));
            Frame& frame = path.back();
            if (forward ? frame.index < count : frame.index > 0)
                break;
            path.pop_back();
        }
        if (path.empty())
            return false;
        Frame& frame = path.back();
        frame.index += forward ? 1 : -1;
        const std::uint8_t* branch = ReadPage(frame.block);
        DescendEdge(path, Pointer(branch, frame.index), !forward);
        if (!forward && path.back().index < 0)
            continue; // an empty leaf: keep going back
    }
}

bool TagTree::Seek(Path& path, std::string_view key, bool upper)
{
    path.clear();
    Descend(path, m_root, key, upper);
    return Normalize(path);
}

bool TagTree::First(Path& path)
{
    path.clear();
    DescendEdge(path, m_root, false);
    return Normalize(path);
}

bool TagTree::Last(Path& path)
{
    path.clear();
    DescendEdge(path, m_root, true);
    return Normalize(path);
}

bool TagTree::Next(Path& path)
{
    // An empty path has already run off the tree and stays there until a new search fills it.
    if (path.empty())
        return false;
    ++path.back().index;
    return Normalize(path);
}

bool TagTree::Prev(Path& path)
{
    if (path.empty())
        return false;
    --path.back().index;
    if (path.back().index < 0) {
        // Normalize treats a negative index as the way back.
        return Normalize(path);
    }
    return true;
}

// The path must stand on an entry. The view points into the page itself and spans the full key
// length, padding included.
std::string_view TagTree::KeyAt(const Path& path)
{
    const std::uint8_t* page = ReadPage(path.back().block);
    return {Key(page, path.back().index), static_cast<std::size_t>(m_keyLength)};
}

std::uint32_t TagTree::RecNoAt(const Path& path)
{
    return Pointer(ReadPage(path.back().block), path.back().index);
}

// Visits from the path's slot to the leaf's end, or to its start in reverse. The entries come from
// a copy, so visit may use the page cache without disturbing the keys it is given. When visit
// returns false the path stays on that entry.
bool TagTree::VisitLeaf(Path& path, bool reverse, std::vector<std::uint8_t>& copy,
                        const std::function<bool(std::string_view, std::uint32_t)>& visit)
{
    const std::uint8_t* page = ReadPage(path.back().block);
    const int count = static_cast<int>(GetU32(page));
    copy.assign(page, page + kHead + static_cast<std::size_t>(count) * m_shape.itemLength);
    int& index = path.back().index;
    for (; index >= 0 && index < count; index += reverse ? -1 : 1)
        if (!visit({Key(copy.data(), index), static_cast<std::size_t>(m_keyLength)},
                   Pointer(copy.data(), index)))
            return false;
    // The path stays on the last entry visited, for the step to the next leaf.
    if (count > 0)
        index = std::clamp(index, 0, count - 1);
    return true;
}

// Tells whether the last entry of the subtree comes before key and recNo, and with it the whole
// subtree. The key must have the full key length, as that many bytes are compared.
bool TagTree::LastBefore(std::uint32_t block, const char* key, std::uint32_t recNo)
{
    Path edge;
    DescendEdge(edge, block, true);
    const std::uint8_t* leaf = ReadPage(edge.back().block);
    const int last = edge.back().index;
    if (last < 0)
        return false; // an empty leaf: the walk after the descent goes on from here
    const int c = Compare(Key(leaf, last), key, m_keyLength);
    return c < 0 || (c == 0 && Pointer(leaf, last) < recNo);
}

void TagTree::DescendToEntry(Path& path, std::string_view key, std::uint32_t recNo)
{
    // Equal keys lie in the order of their records, so among the children that may hold the key
    // a binary search by the last entry of each finds the one to go down: the descent costs
    // the same however many records share the key.
    const PaddedKey padded(key, m_keyLength);
    std::uint32_t block = m_root;
    path.clear();
    for (;;) {
        if (path.size() >= kMaxDepth)
            throw IndexDamaged("index tree too deep");
        const std::uint8_t* page = ReadPage(block);
        const int count = static_cast<int>(GetU32(page));
        int lo = FirstSlot(page, 0, count, padded.Data(), m_keyLength, false);
        if (IsLeaf(page)) {
            path.push_back({block, lo});
            return;
        }
        // The children from lo to hi may hold the key. With three separators B, and the first
        // three children ending in records 3, 9 and 14, a search for B and record 10 starts with 0
        // and 3, finds child 1 before it and child 2 not, and goes down into child 2.
        int hi = FirstSlot(page, lo, count, padded.Data(), m_keyLength, true);
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            const std::uint32_t child = Pointer(page, mid);
            const bool before = LastBefore(child, padded.Data(), recNo);
            // LastBefore has read other pages through the cache, so this page is fetched again and
            // the earlier pointer given up.
            page = ReadPage(block);
            if (before)
                lo = mid + 1;
            else
                hi = mid;
        }
        path.push_back({block, lo});
        block = Pointer(page, lo);
    }
}

// Puts the path on the first entry that is not before key and recNo, or returns false when there
// is none. The key must have the full length: it is compared here without padding.
bool TagTree::SeekEntry(Path& path, std::string_view key, std::uint32_t recNo)
{
    DescendToEntry(path, key, recNo);
    if (!Normalize(path))
        return false;
    for (;;) {
        const std::uint8_t* leaf = ReadPage(path.back().block);
        const int count = static_cast<int>(GetU32(leaf));
        int& index = path.back().index;
        // When the leaf's last entry has the same key and a lower record number, so have the
        // entries between. Setting the slot to the count passes them at once, where the loop below
        // would take them one by one.
        const bool wholeLeafBefore = index < count - 1 &&
                                     Compare(Key(leaf, count - 1), key.data(), m_keyLength) == 0 &&
                                     Pointer(leaf, count - 1) < recNo;
        if (wholeLeafBefore) {
            index = count;
        } else {
            while (index < count && Compare(Key(leaf, index), key.data(), m_keyLength) == 0 &&
                   Pointer(leaf, index) < recNo)
                ++index;
            if (index < count)
                return true;
        }
        if (!Normalize(path))
            return false;
    }
}

bool TagTree::Find(Path& path, std::string_view key, std::uint32_t recNo)
{
    return SeekEntry(path, key, recNo) &&
           Compare(KeyAt(path).data(), key.data(), m_keyLength) == 0 && RecNoAt(path) == recNo;
}

// Finds the place by key and record number or, with newest, goes straight behind the equal keys.
// newest is right only when recNo is higher than that of each entry with this key; otherwise equal
// keys lose their record order and DescendToEntry can miss them. An entry already present is not
// noticed: a second one is added.
void TagTree::Insert(std::string_view key, std::uint32_t recNo, bool newest)
{
    Path path;
    if (newest)
        Descend(path, m_root, key, true);
    else
        DescendToEntry(path, key, recNo);
    if (!newest) {
        // Walk over equal keys of lower record numbers; move on to the next leaf only while
        // its first entry still comes before the new one.
        for (;;) {
            const std::uint8_t* leaf = ReadPage(path.back().block);
            const int count = static_cast<int>(GetU32(leaf));
            int& index = path.back().index;
            while (index < count && Compare(Key(leaf, index), key.data(), m_keyLength) == 0 &&
                   Pointer(leaf, index) < recNo)
                ++index;
            if (index < count)
                break;
            // Looks ahead on a copy, since Normalize empties a path that has no next leaf. The
            // original, its slot at the count, is still a good place to append.
            Path ahead = path;
            if (!Normalize(ahead) || Compare(KeyAt(ahead).data(), key.data(), m_keyLength) != 0 ||
                RecNoAt(ahead) >= recNo)
                break;
            path = std::move(ahead);
        }
    }
    std::vector<std::uint8_t> item(static_cast<std::size_t>(m_shape.itemLength), 0);
    PutU32(item.data(), recNo);
    std::memcpy(item.data() + 4, key.data(), std::min<std::size_t>(key.size(), m_keyLength));
    InsertItem(path, path.size() - 1, item.data(), 0);
}

// Puts an item into the page at this level of the path and, when the page is full, splits it and
// passes a separator to the level above. rightPointer 0 stands for a leaf. On a branch the item
// leads to the left half of the split child and takes the child's slot; the entry pushed up by one
// then gets rightPointer, the new right half.
void TagTree::InsertItem(Path& path, std::size_t level, const std::uint8_t* item,
                         std::uint32_t rightPointer)
{
    const std::uint32_t block = path[level].block;
    const int index = path[level].index;
    const int L = m_shape.itemLength;
    std::uint8_t* page = m_pages.Write(block);
    const int count = static_cast<int>(GetU32(page));
    const bool leaf = rightPointer == 0;
    auto slot = [&](std::uint8_t* p, int i) { return p + kHead + i * L; };
    if (count < m_shape.maxKeys) {
        // The 4 extra bytes take along the pointer after the last entry, which IsLeaf reads.
        std::memmove(slot(page, index + 1), slot(page, index),
                     static_cast<std::size_t>((count - index) * L + 4));
        std::memcpy(slot(page, index), item, static_cast<std::size_t>(L));
        if (!leaf)
            PutU32(slot(page, index + 1), rightPointer);
        PutU32(page, static_cast<std::uint32_t>(count + 1));
        return;
    }
    // Full: insert in a scratch copy, then share the entries between this page and a new one.
    const int total = count + 1;
    std::vector<std::uint8_t> scratch(static_cast<std::size_t>(kHead + (total + 1) * L + 4), 0);
    std::memcpy(scratch.data(), page, static_cast<std::size_t>(kHead + count * L + 4));
    std::memmove(slot(scratch.data(), index + 1), slot(scratch.data(), index),
                 static_cast<std::size_t>((count - index) * L + 4));
    std::memcpy(slot(scratch.data(), index), item, static_cast<std::size_t>(L));
    if (!leaf)
        PutU32(slot(scratch.data(), index + 1), rightPointer);
    // An entry added at the end (rising keys) leaves the old page full.
    const bool atEnd = index == count;
    const std::uint32_t right = m_pages.Allocate();
    page = m_pages.Write(block);
    std::uint8_t* rightPage = m_pages.Write(right);
    std::vector<std::uint8_t> separator(static_cast<std::size_t>(L), 0);
    const int pageSize = m_pages.PageSize();
    // Clearing leaves 0 after the last entry copied back, which marks the left page as a leaf. The
    // right page is not cleared here, so Allocate must hand it out zeroed.
    std::memset(page, 0, static_cast<std::size_t>(pageSize));
    if (leaf) {
        // With room for 63 entries, a 64th at the end leaves 63 on the left and 1 on the right;
        // anywhere else each side gets 32. The separator is a copy of the left page's last entry,
        // which stays in the leaf.
        const int leftCount = atEnd ? count : total / 2;
        std::memcpy(slot(page, 0), slot(scratch.data(), 0),
                    static_cast<std::size_t>(leftCount * L));
        PutU32(page, static_cast<std::uint32_t>(leftCount));
        std::memcpy(slot(rightPage, 0), slot(scratch.data(), leftCount),
                    static_cast<std::size_t>((total - leftCount) * L));
        PutU32(rightPage, static_cast<std::uint32_t>(total - leftCount));
        std::memcpy(separator.data(), slot(scratch.data(), leftCount - 1),
                    static_cast<std::size_t>(L));
    } else {
        // Unlike in a leaf, the middle key stays in neither half, and the pointer beside it
        // becomes the last one on the left. When the new key is at the end it goes up itself, and
        // the right page holds one child and no key, which is a valid branch.
        const int middle = atEnd ? total - 1 : total / 2;
        // Left: keys 0..middle-1 with pointers 0..middle; key middle goes up.
        std::memcpy(slot(page, 0), slot(scratch.data(), 0),
                    static_cast<std::size_t>(middle * L + 4));
        PutU32(page, static_cast<std::uint32_t>(middle));
        std::memcpy(slot(rightPage, 0), slot(scratch.data(), middle + 1),
                    static_cast<std::size_t>((total - middle - 1) * L + 4));
        PutU32(rightPage, static_cast<std::uint32_t>(total - middle - 1));
        std::memcpy(separator.data(), slot(scratch.data(), middle), static_cast<std::size_t>(L));
    }
    // Above, the separator must lead to the left half, so this replaces the record number or child
    // pointer copied with it.
    PutU32(separator.data(), block);
    if (level == 0) {
        // A split root gets a new root with one key and two children. Growing at the top keeps the
        // leaves at one depth.
        const std::uint32_t newRoot = m_pages.Allocate();
        std::uint8_t* rootPage = m_pages.Write(newRoot);
        std::memcpy(slot(rootPage, 0), separator.data(), static_cast<std::size_t>(L));
        PutU32(slot(rootPage, 1), right);
        PutU32(rootPage, 1);
        m_root = newRoot;
        return;
    }
    InsertItem(path, level - 1, separator.data(), right);
}

bool TagTree::Remove(std::string_view key, std::uint32_t recNo)
{
    Path path;
    if (!Find(path, key, recNo))
        return false;
    RemoveItem(path, path.size() - 1);
    return true;
}

// Moves forward within the leaf to the first entry not before key and recNo. The last entry is
// tested first: if it comes before, so does the rest, and the slot is set to the count, ready for
// Normalize. If not, the loop needs no bound, as it stops there at the latest. Testing the slot
// against the count before that keeps an empty leaf from being asked for slot -1.
bool TagTree::SkipBefore(Path& path, const char* key, std::uint32_t recNo)
{
    const std::uint8_t* leaf = ReadPage(path.back().block);
    const int count = static_cast<int>(GetU32(leaf));
    const auto before = [&](int slot) {
        const int c = Compare(Key(leaf, slot), key, m_keyLength);
        return c < 0 || (c == 0 && Pointer(leaf, slot) < recNo);
    };
    int& index = path.back().index;
    if (index >= count || before(count - 1)) {
        index = count;
        return false;
    }
    while (before(index))
        ++index;
    return true;
}

// keys holds the keys end to end, m_keyLength bytes each, and order lists indexes into keys and
// recNos in the tree's own order. That order matters: the path only goes forward, so an entry
// listed too late can be passed over as absent. The result counts the entries removed, without
// those not found.
std::size_t TagTree::RemoveInOrder(const char* keys, const std::vector<std::uint32_t>& recNos,
                                   const std::vector<std::uint32_t>& order)
{
    const std::size_t length = static_cast<std::size_t>(m_keyLength);
    std::size_t removed = 0;
    Path path;
    bool placed = false; // the path stands where the last entry was, or just after it
    for (const std::uint32_t i : order) {
        const char* key = keys + std::size_t(i) * length;
        const std::uint32_t recNo = recNos[i];
        // The entry lies in the leaf of the last one or in the next: going on costs a page at
        // most; further on, it is searched for from the root.
        bool found = placed && SkipBefore(path, key, recNo);
        if (placed && !found) {
            Path ahead = path;
            if (Normalize(ahead) && SkipBefore(ahead, key, recNo)) {
                path = std::move(ahead);
                found = true;
            }
        }
        // False means that the place lies past the last entry. The path is then empty, and the
        // next entry must be searched for from the root.
        if (!found && !SeekEntry(path, std::string_view(key, length), recNo)) {
            placed = false;
            continue;
        }
        placed = true;
        const std::uint8_t* leaf = ReadPage(path.back().block);
        const int index = path.back().index;
        if (Compare(Key(leaf, index), key, m_keyLength) != 0 || Pointer(leaf, index) != recNo)
            continue; // not in the tree
        // A leaf that empties goes, and the branches above it change.
        placed = GetU32(leaf) > 1;
        // Afterwards the slot holds the entry that followed or equals the count; SkipBefore can go
        // on from either.
        RemoveItem(path, path.size() - 1);
        ++removed;
    }
    return removed;
}

// Takes an entry out of a leaf and closes the gap. Leaves are not merged: one is freed only when
// it empties, and a root leaf stays as the empty tree. The branch keys above are left as they are,
// since they need only bound their children and not match an entry still present.
void TagTree::RemoveItem(Path& path, std::size_t level)
{
    const int L = m_shape.itemLength;
    std::uint8_t* page = m_pages.Write(path[level].block);
    const int count = static_cast<int>(GetU32(page));
    const int index = path[level].index;
    std::uint8_t* at = page + kHead + index * L;
    std::memmove(at, at + L, static_cast<std::size_t>((count - index - 1) * L + 4));
    // Clears the vacated slot and the old pointer after it, so that the place after the new last
    // entry reads 0 and the page still counts as a leaf.
    std::memset(page + kHead + (count - 1) * L, 0, static_cast<std::size_t>(L + 4));
    PutU32(page, static_cast<std::uint32_t>(count - 1));
    if (count - 1 == 0 && level > 0) {
        m_pages.Free(path[level].block);
        RemoveChild(path, level - 1);
    }
}

// Drops the pointer the path went down by, once that child's page has been freed. A branch without
// keys had only this child, so it is freed in turn and the removal goes on above; at the root, the
// zeroed page becomes an empty leaf.
void TagTree::RemoveChild(Path& path, std::size_t level)
{
    const int L = m_shape.itemLength;
    const std::uint32_t block = path[level].block;
    std::uint8_t* page = m_pages.Write(block);
    const int count = static_cast<int>(GetU32(page));
    const int index = path[level].index;
    if (count == 0) {
        if (level == 0) {
            std::memset(page, 0, static_cast<std::size_t>(m_pages.PageSize())); // an empty leaf
            return;
        }
        m_pages.Free(block);
        RemoveChild(path, level - 1);
        return;
    }
    std::uint8_t* base = page + kHead;
    // A child goes with the key beside it; the last child has none, so the key before it goes.
    // From children a, b, c with keys K, M, removing b leaves a, c with K, and removing c leaves
    // a, b with K.
    if (index < count) {
        std::memmove(base + index * L, base + (index + 1) * L,
                     static_cast<std::size_t>((count - index - 1) * L + 4));
        // Clearing starts 4 bytes into the slot because the pointer there is now the one after the
        // last key.
        std::memset(base + (count - 1) * L + 4, 0, static_cast<std::size_t>(L));
    } else {
        std::memset(base + (count - 1) * L + 4, 0, static_cast<std::size_t>(L));
    }
    PutU32(page, static_cast<std::uint32_t>(count - 1));
    // A root with a single child hands the root over to it.
    while (level == 0) {
        const std::uint8_t* root = ReadPage(m_root);
        if (GetU32(root) != 0 || IsLeaf(root))
            break;
        // The loop goes round again because this child may itself be a branch with a single child.
        const std::uint32_t child = Pointer(root, 0);
        m_pages.Free(m_root);
        m_root = child;
    }
}

} // namespace dbase
