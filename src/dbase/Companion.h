// The companion files of a table (memo, production index) share its base name and differ in the
// extension, whose letter case may be either.
#pragma once

#include <string>
#include <string_view>

namespace dbase {

// The path of the table's companion with the given extension ("DBT", "MDX"): an existing file in
// any letter case, else the path to create, in the case of the table's own extension.
std::string CompanionPath(const std::string& tablePath, std::string_view extension);

} // namespace dbase
