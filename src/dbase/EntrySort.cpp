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
    std::uint32_t recNo; // at hand for the many equal keys
};

} // namespace

// The order of the collected entries: by key in the tag's direction, then by record number. The
// entries are sorted in a few pieces side by side and the pieces merged.
std::vector<std::uint32_t> SortEntries(const KeyFormat& format, bool descending, bool unique,
                                       const char* keys, const std::vector<std::uint32_t>& recNos,
                                       unsigned pieces)
{
    const std::size_t n = recNos.size();
    const std::size_t length = static_cast<std::size_t>(format.length);
    const KeyOrder keyOrder(format, descending);
    std::vector<SortItem> items(n);
    for (std::size_t i = 0; i < n; ++i)
        items[i] = {keyOrder.Prefix(keys + i * length), static_cast<std::uint32_t>(i), recNos[i]};
    const auto less = [&](const SortItem& x, const SortItem& y) {
        const int cmp = keyOrder.Compare(x.prefix, keys + std::size_t(x.index) * length, y.prefix,
                                         keys + std::size_t(y.index) * length);
        if (cmp != 0)
            return cmp < 0;
        return x.recNo < y.recNo;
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
                           keys + std::size_t(order.back()) * length, format.length) == 0)
            continue;
        order.push_back(items[i].index);
    }
    return order;
}

} // namespace dbase
