#include "dbase/CaseMap.h"

#include <array>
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

} // namespace dbase
