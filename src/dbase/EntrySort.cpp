#include "dbase/EntrySort.h"

#include "dbase/SideBySide.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <mutex>

namespace dbase {
namespace {

// Fewer entries are sorted on one thread: dealing them out would cost more than it saves.
constexpr std::size_t kDealtFrom = 16384;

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

// Entries in record order, sorted on one thread; no unique pass.
void SortInRecordOrder(const KeyOrder& order, SortEntry* entries, std::size_t n,
                       std::vector<SortEntry>& scratch)
{
    SortByPrefix(entries, n, order.Descending(), scratch);
    // Within a run of equal prefixes the record numbers still rise; the rest of the keys orders
    // the run, keeping that order among equal keys.
    const std::size_t offset = order.Bytes() ? 8 : 0;
    for (std::size_t begin = 0; begin < n;) {
        std::size_t end = begin + 1;
        while (end < n && entries[end].prefix == entries[begin].prefix)
            ++end;
        SortRest(order, entries + begin, end - begin, offset, scratch);
        begin = end;
    }
}

// The same on several threads: the entries are dealt out into piles by sixteen bits of their
// prefixes, from the first bit in which any two differ, which keeps their record order in each
// pile; the piles, largest first, are sorted side by side and follow each other in tree order.
void SortInRecordOrder(const KeyOrder& order, std::vector<SortEntry>& entries, unsigned threads)
{
    const std::size_t n = entries.size();
    std::uint64_t differ = 0;
    for (const SortEntry& entry : entries)
        differ |= entry.prefix ^ entries.front().prefix;
    const int high = differ == 0 ? 0 : 63 - __builtin_clzll(differ);
    const int shift = std::max(0, high - 15);
    const std::uint64_t flip = order.Descending() ? ~std::uint64_t(0) : 0;
    const auto pileOf = [&](const SortEntry& entry) {
        return static_cast<std::size_t>(((entry.prefix ^ flip) >> shift) & 0xFFFF);
    };
    std::vector<std::size_t> starts(65537, 0);
    for (const SortEntry& entry : entries)
        ++starts[pileOf(entry) + 1];
    for (std::size_t p = 1; p < starts.size(); ++p)
        starts[p] += starts[p - 1];
    {
        std::vector<SortEntry> dealt(n);
        std::vector<std::size_t> at(starts.begin(), starts.end() - 1);
        for (const SortEntry& entry : entries)
            dealt[at[pileOf(entry)]++] = entry;
        entries.swap(dealt);
    }
    std::vector<std::uint32_t> piles;
    for (std::uint32_t p = 0; p < 65536; ++p) {
        if (starts[p + 1] - starts[p] > 1)
            piles.push_back(p);
    }
    std::sort(piles.begin(), piles.end(), [&](std::uint32_t a, std::uint32_t b) {
        return starts[a + 1] - starts[a] > starts[b + 1] - starts[b];
    });
    std::atomic<std::size_t> next{0};
    // A pile that fails (no memory for its scratch) stops the others; the first failure goes to
    // the caller once every thread has ended, as it would from a sort on one thread.
    std::mutex failed;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            std::vector<SortEntry> scratch;
            for (std::size_t i = next++; i < piles.size(); i = next++) {
                const std::uint32_t p = piles[i];
                SortInRecordOrder(order, entries.data() + starts[p], starts[p + 1] - starts[p],
                                  scratch);
            }
        } catch (...) {
            next = piles.size();
            const std::lock_guard lock(failed);
            if (!failure)
                failure = std::current_exception();
        }
    };
    // Fewer helpers than asked for sort the piles all the same.
    const std::size_t sorters = std::min<std::size_t>(threads, piles.size());
    SideBySide().Share(sorters > 1 ? static_cast<unsigned>(sorters - 1) : 0, work);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

void SortEntries(const KeyFormat& format, bool descending, bool unique,
                 std::vector<SortEntry>& entries, unsigned threads)
{
    const KeyOrder order(format, descending);
    const bool inRecordOrder =
        std::is_sorted(entries.begin(), entries.end(),
                       [](const SortEntry& x, const SortEntry& y) { return x.recNo < y.recNo; });
    if (inRecordOrder && threads > 1 && order.Bytes() && entries.size() >= kDealtFrom) {
        SortInRecordOrder(order, entries, threads);
    } else if (!inRecordOrder) {
        std::sort(entries.begin(), entries.end(), [&](const SortEntry& x, const SortEntry& y) {
            const int cmp = order.Compare(x.prefix, x.key, y.prefix, y.key);
            return cmp != 0 ? cmp < 0 : x.recNo < y.recNo;
        });
    } else {
        std::vector<SortEntry> scratch;
        SortInRecordOrder(order, entries.data(), entries.size(), scratch);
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
                                       const char* keys, const std::vector<std::uint32_t>& recNos,
                                       unsigned threads)
{
    const std::size_t length = static_cast<std::size_t>(format.length);
    const KeyOrder order(format, descending);
    std::vector<SortEntry> entries(recNos.size());
    for (std::size_t i = 0; i < recNos.size(); ++i) {
        const char* key = keys + i * length;
        entries[i] = {order.Prefix(key), key, recNos[i]};
    }
    SortEntries(format, descending, unique, entries, threads);
    std::vector<std::uint32_t> positions;
    positions.reserve(entries.size());
    for (const SortEntry& entry : entries)
        positions.push_back(
            static_cast<std::uint32_t>((entry.key - keys) / std::ptrdiff_t(length)));
    return positions;
}

} // namespace dbase
