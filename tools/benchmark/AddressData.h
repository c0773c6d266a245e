// The benchmark's records: address-like, 600 bytes in 20 text fields, the same on both engines;
// names, places and streets hold umlauts and ß, so that searches fold more than ASCII.
// Record i (counted from 1) is made from its own seed, so that any engine can make it again.
#pragma once

#include "dbase/Field.h"
#include "dbase/TagDefinition.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace benchmark {

inline constexpr int kFieldCount = 20;

struct AddressRow
{
    std::array<std::string, kFieldCount> values; // trimmed, Windows-1252
};

std::vector<dbase::Field> AddressFields();
// Five tags; their key columns in the peer are given by PeerIndexColumns.
std::vector<dbase::TagDefinition> AddressTags();
std::vector<std::string> PeerIndexColumns();

// Numbers are a permutation of 1..count, so that keys come in random order.
AddressRow MakeRow(std::uint32_t recNo, std::uint32_t count);
// A Windows-1252 text of the records (Latin-1 letters only) as the peer stores it.
std::string Utf8(const std::string& text);
// The number of record recNo: eight digits.
std::string NumberOf(std::uint32_t recNo, std::uint32_t count);

} // namespace benchmark
