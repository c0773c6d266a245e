#include "dbase/EntrySort.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace dbase {
namespace {

// An entry while sorting: for character keys the first eight bytes in an integer that orders like
// them, so that most comparisons never touch the keys.
struct SortItem
{
    std::uint64_t prefix;
    std::uint32_t index;
};

} // namespace

// The order of the collected entries: by key in the tag's direction, then by record number. The
// entries are sorted in a few pieces side by side and the pieces merged.
std::vector<std::uint32_t> SortEntries(const KeyFormat& format, bool descending, bool unique,
                                       const char* keys, const std::vector<std::uint32_t>& recNos,
                                       unsigned pieces)
{
    const std::size_t n = recNos.size();
    const int length = format.length;
    const bool bytes = format.type == KeyType::Character;
    std::vector<SortItem> items(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t prefix = 0;
        if (bytes) {
            const auto* key = reinterpret_cast<const unsigned char*>(keys + i * length);
            for (int b = 0; b < 8; ++b)
                prefix = prefix << 8 | (b < length ? key[b] : 0u);
        }
        items[i] = {prefix, static_cast<std::uint32_t>(i)};
    }
    const int rest = bytes ? std::max(0, length - 8) : length;
    const int from = bytes ? std::min(8, length) : 0;
    const auto less = [&](const SortItem& x, const SortItem& y) {
        if (x.prefix != y.prefix)
            return descending ? x.prefix > y.prefix : x.prefix < y.prefix;
        if (rest > 0) {
            const char* a = keys + std::size_t(x.index) * length;
            const char* b = keys + std::size_t(y.index) * length;
            int cmp = bytes ? std::memcmp(a + from, b + from, static_cast<std::size_t>(rest))
                            : format.Compare(a, b, length);
            if (descending)
                cmp = -cmp;
            if (cmp != 0)
                return cmp < 0;
        }
        return recNos[x.index] < recNos[y.index];
    };
    pieces = n < 100000 ? 1 : std::max(1u, pieces);
    std::vector<std::size_t> bounds;
    for (unsigned p = 0; p <= pieces; ++p)
        bounds.push_back(n * p / pieces);
    {
        std::vector<std::thread> threads;
        for (unsigned p = 1; p < pieces; ++p)
            threads.emplace_back([&, p] {
                std::sort(items.begin() + bounds[p], items.begin() + bounds[p + 1], less);
            });
        std::sort(items.begin(), items.begin() + bounds[1], less);
        for (auto& thread : threads)
            thread.join();
    }
    for (unsigned p = 1; p < pieces; ++p)
        std::inplace_merge(items.begin(), items.begin() + bounds[p], items.begin() + bounds[p + 1],
                           less);
    std::vector<std::uint32_t> order;
    order.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        // A unique tag keeps the first record of each key.
        if (unique && !order.empty() &&
            format.Compare(keys + std::size_t(items[i].index) * length,
                           keys + std::size_t(order.back()) * length, length) == 0)
            continue;
        order.push_back(items[i].index);
    }
    return order;
}

} // namespace dbase
