#include "dbase/EntrySort.h"

#include "FailingAllocation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace dbase;

namespace {

struct SortCase
{
    const char* name;
    KeyFormat format;
    bool descending;
    bool unique;
};

// Keys of few kinds, so that many are equal, some agree in their first eight bytes and differ
// only after them, and a few differ in their very first byte.
std::string KeysFor(const KeyFormat& format, std::size_t count)
{
    std::mt19937 random(7);
    const std::size_t length = static_cast<std::size_t>(format.length);
    std::string keys;
    for (std::size_t i = 0; i < count; ++i) {
        std::string key;
        if (format.type == KeyType::Character) {
            const char* heads[] = {"MEIER", "M\xdcLLER", "MEIERHOFER", "SCHMIDT", "\xc4RGER", "A"};
            key = heads[random() % 6];
            key += std::to_string(random() % 40);
        } else {
            key = EncodeNumericKey(static_cast<double>(random() % 500) - 250.0);
        }
        key.resize(length, ' ');
        keys += key;
    }
    return keys;
}

} // namespace

// The sort on several threads puts the entries in the order of a plain stable sort by key, with
// the record order among equal keys, in either direction; a unique tag keeps each key's first.
TEST(EntrySort, SeveralThreadsGiveTheOrderOfAPlainStableSort)
{
    const SortCase cases[] = {
        {"ascending", {KeyType::Character, 14}, false, false},
        {"descending", {KeyType::Character, 14}, true, false},
        {"unique", {KeyType::Character, 14}, false, true},
        {"numeric", {KeyType::Numeric, 12}, false, false},
    };
    constexpr std::size_t kCount = 100000;
    for (const SortCase& c : cases) {
        const std::string keys = KeysFor(c.format, kCount);
        std::vector<std::uint32_t> recNos(kCount);
        for (std::size_t i = 0; i < kCount; ++i)
            recNos[i] = static_cast<std::uint32_t>(i + 1);
        const std::size_t length = static_cast<std::size_t>(c.format.length);
        std::vector<std::uint32_t> expected(kCount);
        for (std::size_t i = 0; i < kCount; ++i)
            expected[i] = static_cast<std::uint32_t>(i);
        std::stable_sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
            const int cmp = c.format.Compare(keys.data() + a * length, keys.data() + b * length,
                                             c.format.length);
            return c.descending ? cmp > 0 : cmp < 0;
        });
        if (c.unique)
            expected.erase(std::unique(expected.begin(), expected.end(),
                                       [&](std::uint32_t a, std::uint32_t b) {
                                           return c.format.Compare(keys.data() + a * length,
                                                                   keys.data() + b * length,
                                                                   c.format.length) == 0;
                                       }),
                           expected.end());
        for (const unsigned threads : {1u, 4u})
            EXPECT_EQ(SortEntries(c.format, c.descending, c.unique, keys.data(), recNos, threads),
                      expected)
                << c.name << " on " << threads << " threads";
    }
}

// Memory that runs out while the piles are sorted side by side reaches the caller as it does from
// a sort on one thread (which the index build reports as "out of memory"), instead of ending the
// program; the same sort given the memory is whole.
TEST(EntrySort, NoMemoryForAPileReachesTheCaller)
{
    if (!test::FailingAllocation::Available())
        GTEST_SKIP() << "the sanitizer's allocator cannot be made to fail";
    // Two piles of equal size, the keys of each agreeing in their first eight bytes.
    constexpr std::size_t kPile = 20000;
    const KeyFormat format{KeyType::Character, 14};
    std::string keys;
    std::vector<std::uint32_t> recNos;
    for (std::size_t i = 0; i < 2 * kPile; ++i) {
        std::string key = (i % 2 ? "BBBBBBBB" : "AAAAAAAA") + std::to_string((i * 7919) % 100000);
        key.resize(14, ' ');
        keys += key;
        recNos.push_back(static_cast<std::uint32_t>(i + 1));
    }
    {
        const test::FailingAllocation noScratch(kPile * sizeof(SortEntry));
        EXPECT_THROW(SortEntries(format, false, false, keys.data(), recNos, 4), std::bad_alloc);
        EXPECT_GT(test::FailingAllocation::Failed(), 0);
    }
    const std::vector<std::uint32_t> order =
        SortEntries(format, false, false, keys.data(), recNos, 4);
    ASSERT_EQ(order.size(), 2 * kPile);
    for (std::size_t i = 1; i < order.size(); ++i) {
        const int cmp =
            format.Compare(keys.data() + order[i - 1] * 14, keys.data() + order[i] * 14, 14);
        ASSERT_TRUE(cmp < 0 || (cmp == 0 && order[i - 1] < order[i])) << i;
    }
}
