// Sorts the entries of one tag (fixed-length keys one after another, with their record numbers)
// into tree order: by key in the tag's direction, then by record number. A unique tag keeps the
// first record of each key.
#pragma once

#include "dbase/KeyFormat.h"

#include <cstdint>
#include <vector>

namespace dbase {

// The positions of the entries in tree order; pieces threads share the work.
std::vector<std::uint32_t> SortEntries(const KeyFormat& format, bool descending, bool unique,
                                       const char* keys, const std::vector<std::uint32_t>& recNos,
                                       unsigned pieces);

} // namespace dbase
