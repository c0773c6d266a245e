#include "dbase/EntrySort.h"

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
