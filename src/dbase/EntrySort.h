// Sorts the entries of one tag (fixed-length keys one after another, with their record numbers)
// into tree order: by key in the tag's direction, then by record number. A unique tag keeps the
// first record of each key.
#pragma once

#include "dbase/KeyFormat.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace dbase {

// The order of one tag's keys. Character keys compare as bytes: their first eight in an integer
// that orders like them, so that most comparisons never touch the keys, the rest word by word.
class KeyOrder
{
public:
    KeyOrder(const KeyFormat& format, bool descending)
        : m_format(format)
        , m_bytes(format.type == KeyType::Character)
        , m_descending(descending)
        , m_length(static_cast<std::size_t>(format.length))
    {}

    // Zero for keys of other kinds.
    std::uint64_t Prefix(const char* key) const { return m_bytes ? WordAt(key, 0) : 0; }
    // The eight bytes of a character key from offset on as an integer that orders like them.
    std::uint64_t WordAt(const char* key, std::size_t offset) const
    {
        std::uint64_t word = 0;
        const auto* k = reinterpret_cast<const unsigned char*>(key);
        for (std::size_t b = offset; b < offset + 8; ++b)
            word = word << 8 | (b < m_length ? k[b] : 0u);
        return word;
    }
    bool Bytes() const { return m_bytes; }
    std::size_t Length() const { return m_length; }
    bool Descending() const { return m_descending; }

    // Below, at or above zero as a comes before, with or after b, prefixes aside.
    int CompareRest(const char* a, const char* b) const { return CompareFrom(a, b, 8); }
    // The same for character keys that agree before offset.
    int CompareFrom(const char* a, const char* b, std::size_t offset) const
    {
        int cmp = 0;
        if (!m_bytes) {
            cmp = m_format.Compare(a, b, m_format.length);
        } else {
            std::size_t at = offset;
            for (; at + 8 <= m_length; at += 8) {
                std::uint64_t x, y;
                std::memcpy(&x, a + at, 8);
                std::memcpy(&y, b + at, 8);
                if (x != y) {
                    x = __builtin_bswap64(x);
                    y = __builtin_bswap64(y);
                    cmp = x < y ? -1 : 1;
                    break;
                }
            }
            if (cmp == 0 && at < m_length)
                cmp = std::memcmp(a + at, b + at, m_length - at);
        }
        return m_descending ? -cmp : cmp;
    }

    // The whole comparison, for keys whose prefixes are given.
    int Compare(std::uint64_t prefixA, const char* a, std::uint64_t prefixB, const char* b) const
    {
        if (prefixA != prefixB)
            return (prefixA < prefixB) != m_descending ? -1 : 1;
        return CompareRest(a, b);
    }

private:
    KeyFormat m_format;
    bool m_bytes;
    bool m_descending;
    std::size_t m_length;
};

// An entry while sorting: its key, the key's prefix (KeyOrder::Prefix) and its record.
struct SortEntry
{
    std::uint64_t prefix;
    const char* key;
    std::uint32_t recNo;
};

// Puts the entries in tree order: by key in the tag's direction, then by record number. Entries
// that come in record-number order (as collected from a table or appended) are sorted by their
// prefixes digit by digit, which keeps that order among equal keys, and only runs of equal
// prefixes are compared further; others are compared throughout. A unique tag keeps the first
// record of each key. With more than one thread, many character keys are first dealt out by
// their leading byte, in record order, and the piles are sorted side by side.
void SortEntries(const KeyFormat& format, bool descending, bool unique,
                 std::vector<SortEntry>& entries, unsigned threads = 1);

// The positions of the entries (fixed-length keys one after another) in tree order.
std::vector<std::uint32_t> SortEntries(const KeyFormat& format, bool descending, bool unique,
                                       const char* keys, const std::vector<std::uint32_t>& recNos,
                                       unsigned threads = 1);

} // namespace dbase
