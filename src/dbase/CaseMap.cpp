#include "dbase/CaseMap.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace dbase {
namespace {

constexpr std::array<unsigned char, 256> BuildUpperTable()
{
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<unsigned char>(c);
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] = static_cast<unsigned char>(c - 32);
    // à to þ map to À to Þ, except the division sign; ß (0xDF) lies outside this range.
    for (int c = 0xE0; c <= 0xFE; ++c) {
        if (c != 0xF7)
            table[c] = static_cast<unsigned char>(c - 32);
    }
    table[0x9A] = 0x8A; // š
    table[0x9C] = 0x8C; // œ
    table[0x9E] = 0x8E; // ž
    table[0xFF] = 0x9F; // ÿ
    return table;
}

// For each byte the map keeps, the other byte it takes there (its small letter), or the byte
// itself when there is none.
constexpr std::array<unsigned char, 256> BuildSmallTable()
{
    const std::array<unsigned char, 256> upper = BuildUpperTable();
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<unsigned char>(c);
    for (int c = 0; c < 256; ++c) {
        if (upper[c] != c)
            table[upper[c]] = static_cast<unsigned char>(c);
    }
    return table;
}

// No capital has two small letters: the search looks for two bytes in place of each one.
constexpr bool OneSmallLetterEach()
{
    const std::array<unsigned char, 256> upper = BuildUpperTable();
    for (int capital = 0; capital < 256; ++capital) {
        int others = 0;
        for (int c = 0; c < 256; ++c)
            others += c != capital && upper[c] == capital;
        if (others > 1)
            return false;
    }
    return true;
}
static_assert(OneSmallLetterEach());

constexpr std::array<unsigned char, 256> kSmallOf = BuildSmallTable();

} // namespace

const std::array<unsigned char, 256> kUpperGermanMap = BuildUpperTable();

std::string MakeUpperGerman(std::string_view text)
{
    std::string result(text);
    FoldUpperGerman(result.data(), result.data(), result.size());
    return result;
}

namespace {

using Block = unsigned char __attribute__((vector_size(16)));

// a to z and à to þ (but the division sign) lose 32; š, œ and ž lose 16; ÿ (0xFF) loses 0x60:
// sixteen bytes at once, without a table.
Block FoldBlock(Block c)
{
    using Mask = Block;
    const Mask letter = Mask(Block(c - 'a') < 26);
    const Mask accented = Mask(Block(c - 0xE0) < 31) & Mask(c != 0xF7);
    const Mask caron = Mask(c == 0x9A) | Mask(c == 0x9C) | Mask(c == 0x9E);
    const Mask yuml = Mask(c == 0xFF);
    return c - (((letter | accented) & 32) | (caron & 16) | (yuml & 0x60));
}

} // namespace

void FoldUpperGerman(const char* in, char* out, std::size_t n)
{
    Block block;
    if (n < sizeof block) {
        block = Block{};
        std::memcpy(&block, in, n);
        block = FoldBlock(block);
        std::memcpy(out, &block, n);
        return;
    }
    // Whole blocks, the last one overlapping the one before: folding is idempotent, so bytes
    // folded twice (when out is in) come out the same.
    for (std::size_t at = 0;; at += sizeof block) {
        if (at + sizeof block > n)
            at = n - sizeof block;
        std::memcpy(&block, in + at, sizeof block);
        block = FoldBlock(block);
        std::memcpy(out + at, &block, sizeof block);
        if (at + sizeof block == n)
            break;
    }
}

std::size_t FindFolded(const char* in, std::size_t n, std::string_view needle)
{
    constexpr std::size_t npos = std::string_view::npos;
    const std::size_t k = needle.size();
    if (k == 0)
        return 0;
    if (k > n)
        return npos;
    const auto front = static_cast<unsigned char>(needle.front());
    const auto back = static_cast<unsigned char>(needle.back());
    // A byte the map changes is never met in folded text.
    if (kUpperGermanMap[front] != front || kUpperGermanMap[back] != back)
        return npos;
    const auto inner = [&](std::size_t at) {
        for (std::size_t i = 1; i + 1 < k; ++i)
            if (UpperGermanByte(in[at + i]) != needle[i])
                return false;
        return true;
    };
    // Sixteen places at a time: those whose first byte folds to the needle's first and whose
    // last folds to its last; the rare place that passes is compared in full.
    using Mask = Block;
    const unsigned char front2 = kSmallOf[front], back2 = kSmallOf[back];
    std::size_t at = 0;
    for (; at + (k - 1) + sizeof(Block) <= n; at += sizeof(Block)) {
        Block first, last;
        std::memcpy(&first, in + at, sizeof first);
        std::memcpy(&last, in + at + k - 1, sizeof last);
        const Mask hit = (Mask(first == front) | Mask(first == front2)) &
                         (Mask(last == back) | Mask(last == back2));
        std::uint64_t words[2];
        std::memcpy(words, &hit, sizeof words);
        if ((words[0] | words[1]) == 0)
            continue;
        for (std::size_t i = 0; i < sizeof(Block); ++i)
            if (hit[i] && inner(at + i))
                return at + i;
    }
    for (; at + k <= n; ++at)
        if (static_cast<unsigned char>(UpperGermanByte(in[at])) == front &&
            static_cast<unsigned char>(UpperGermanByte(in[at + k - 1])) == back && inner(at))
            return at;
    return npos;
}

} // namespace dbase
