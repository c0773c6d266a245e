// The fixed part of an address table: the fourteen system fields that follow the user's fields,
// and the rule for the name of a new address file.
#pragma once

#include "dbase/Field.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

inline constexpr std::array<std::string_view, 14> SystemFieldNames = {
    "NUMER",   "CTY_NR1", "CTY_PL1", "CTY_PP1", "CTY_NR2", "CTY_PL2", "CTY_PP2",
    "SE_NAME", "SE_DATE", "SA_NAME", "SA_DATE", "MEMO1",   "MEMO2",   "MEMO3",
};

// Appends the fourteen system fields, in their order, to the user's fields.
void AddSystemFields(std::vector<Field>& fields);

// Whether the fields hold all fourteen system fields, by name.
bool HasSystemFields(const std::vector<Field>& fields);

enum class FileNameCheck
{
    Ok,
    MemoFileExists,    // another table's memo file has this base name
    ReservedExtension, // the extension belongs to an address file's companions
};

// Whether a new address file (or a file the program puts beside address files) may have this
// name. The extensions TVN, TVS, FLT and SAV may share a base name with a memo file.
FileNameCheck CheckAddressFileName(const std::string& path);

} // namespace dbase
