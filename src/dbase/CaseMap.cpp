#include "dbase/CaseMap.h"

#include <array>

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
    for (char& c : result)
        c = UpperGermanByte(c);
    return result;
}

} // namespace dbase
