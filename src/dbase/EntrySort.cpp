#include "dbase/EntrySort.h"

#include <algorithm>
#include <array>

namespace dbase {
namespace {

// A stable sort of n entries by the 64-bit value in their prefix slot, eight bits at a time;
// digits in which all entries agree are passed over.
void SortByPrefix(SortEntry* entries, std::size_t n, bool descending,
                  std::vector<SortEntry>& scratch)
{
    const std::uint64_t flip = descending ? ~std::uint64_t(0) : 0;
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t value = entries[i].prefix ^ flip;
        for (int digit = 0; digit < 8; ++digit)
            ++counts[std::size_t(digit)][(value >> (8 * digit)) & 0xFF];
    }
    scratch.resize(n);
    SortEntry* from = entries;
    SortEntry* to = scratch.data();
    for (int digit = 0; digit < 8; ++digit) {
        std::array<std::size_t, 256>& count = counts[std::size_t(digit)];
        if (std::find(count.begin(), count.end(), n) != count.end())
            continue;
        std::size_t at = 0;
        for (std::size_t& c : count) {
            const std::size_t here = c;
            c = at;
            at += here;
        }
        for (std::size_t i = 0; i < n; ++i)
            to[count[((from[i].prefix ^ flip) >> (8 * digit)) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    if (from != entries)
        std::copy(from, from + n, entries);
}

// Entries whose keys agree before offset, in record order: ordered by the rest of their keys,
// eight bytes at a time, keeping the record order among equal keys.
void SortRest(const KeyOrder& order, SortEntry* entries, std::size_t n, std::size_t offset,
              std::vector<SortEntry>& scratch)
{
    if (n < 2 || offset >= order.Length())
        return;
    const auto before = [&](const SortEntry& x, const SortEntry& y) {
        return order.CompareFrom(x.key, y.key, offset) < 0;
    };
    bool sorted = true;
    for (std::size_t i = 1; sorted && i < n; ++i)
        sorted = order.CompareFrom(entries[i - 1].key, entries[i].key, offset) <= 0;
    if (sorted)
        return;
    if (!order.Bytes() || n <= 32) {
        std::stable_sort(entries, entries + n, before);
        return;
    }
    const std::uint64_t prefix = entries[0].prefix;
    for (std::size_t i = 0; i < n; ++i)
        entries[i].prefix = order.WordAt(entries[i].key, offset);
    SortByPrefix(entries, n, order.Descending(), scratch);
    for (std::size_t begin = 0; begin < n;) {
        std::size_t end = begin + 1;
        while (end < n && entries[end].prefix == entries[begin].prefix)
            ++end;
        SortRest(order, entries + begin, end - begin, offset + 8, scratch);
        begin = end;
    }
    for (std::size_t i = 0; i < n; ++i)
        entries[i].prefix = prefix;
}

} // namespace

void SortEntries(const KeyFormat& format, bool descending, bool unique,
                 std::vector<SortEntry>& entries)
{
    const KeyOrder order(format, descending);
    const bool inRecordOrder =
        std::is_sorted(entries.begin(), entries.end(),
                       [](const SortEntry& x, const SortEntry& y) { return x.recNo < y.recNo; });
    if (!inRecordOrder) {
        std::sort(entries.begin(), entries.end(), [&](const SortEntry& x, const SortEntry& y) {
            const int cmp = order.Compare(x.prefix, x.key, y.prefix, y.key);
            return cmp != 0 ? cmp < 0 : x.recNo < y.recNo;
        });
    } else {
        std::vector<SortEntry> scratch;
        SortByPrefix(entries.data(), entries.size(), descending, scratch);
        // Within a run of equal prefixes the record numbers still rise; the rest of the keys
        // orders the run, keeping that order among equal keys.
        const std::size_t offset = format.type == KeyType::Character ? 8 : 0;
        for (std::size_t begin = 0; begin < entries.size();) {
            std::size_t end = begin + 1;
            while (end < entries.size() && entries[end].prefix == entries[begin].prefix)
                ++end;
            SortRest(order, entries.data() + begin, end - begin, offset, scratch);
            begin = end;
        }
    }
    if (unique && !entries.empty()) {
        std::size_t kept = 1;
        for (std::size_t i = 1; i < entries.size(); ++i) {
            if (format.Compare(entries[kept - 1].key, entries[i].key, format.length) != 0)
                entries[kept++] = entries[i];
        }
        entries.resize(kept);
    }
}

std::vector<std::uint32_t> SortEntries(const KeyFormat& format, bool descending, bool unique,
                                       const char* keys, const std::vector<std::uint32_t>& recNos)
{
    const std::size_t length = static_cast<std::size_t>(format.length);
    const KeyOrder order(format, descending);
    std::vector<SortEntry> entries(recNos.size());
    for (std::size_t i = 0; i < recNos.size(); ++i) {
        const char* key = keys + i * length;
        entries[i] = {order.Prefix(key), key, recNos[i]};
    }
    SortEntries(format, descending, unique, entries);
    std::vector<std::uint32_t> positions;
    positions.reserve(entries.size());
    for (const SortEntry& entry : entries)
        positions.push_back(
            static_cast<std::uint32_t>((entry.key - keys) / std::ptrdiff_t(length)));
    return positions;
}

} // namespace dbase
