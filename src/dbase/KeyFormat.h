// How the keys of one tag are stored and ordered: character keys in byte order, numbers in the
// binary-coded decimal form of dBASE IV index files, dates as the binary double of their day
// number; a logical key is a character key of one byte, "T" or "F".
#pragma once

#include "dbase/Value.h"

#include <string>
#include <string_view>

namespace dbase {

enum class KeyType : char
{
    Character = 'C',
    Numeric = 'N',
    Date = 'D',
};

struct KeyFormat
{
    KeyType type = KeyType::Character;
    int length = 0;       // bytes of a key
    bool logical = false; // a character key made from a truth value

    static KeyFormat ForValue(ValueType type, int characterLength);

    // The full key of a value, blank-padded or cut to the key length.
    std::string Encode(const Value& value) const;
    // A search key for a value: character values are not padded (the search is by prefix)
    // but cut to the key length.
    std::string SearchKey(const Value& value) const;
    // Compares two keys in ascending order; prefixLength limits a character comparison.
    int Compare(const char* a, const char* b, int prefixLength) const;
};

std::string EncodeNumericKey(double number);
double DecodeNumericKey(std::string_view key);

} // namespace dbase
