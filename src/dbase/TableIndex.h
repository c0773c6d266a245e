// The production index of a table, as the table's open and create options take it: the file of
// the table's base name with the extension MDX. A table whose index file is missing opens
// without one (the caller may rebuild it); a new index is built from tag definitions, and the
// table's header then says that it has one.
#pragma once

#include "dbase/ProductionIndex.h"
#include "dbase/Table.h"
#include "dbase/TagDefinition.h"

#include <vector>

namespace dbase {

// Opens the table's index file when it exists. A damaged file counts as missing, so that the
// table opens and its owner builds the index anew.
IndexOpener OpenProductionIndex();
// Builds the table's index file from the definitions (beside the old one, renamed over it).
IndexOpener BuildProductionIndex(std::vector<TagDefinition> tags);
// Makes the table's index file hold the tags defined: the tags it holds under the same definition
// keep their trees and only the others are built (ProductionIndex::ChangeTags). A file that is
// missing, damaged, or cannot take the tags in place is built anew from the definitions.
IndexOpener ChangeProductionIndex(std::vector<TagDefinition> tags);
// The production index of an open table; null when it has none.
ProductionIndex* ProductionIndexOf(const Table& table);

} // namespace dbase
