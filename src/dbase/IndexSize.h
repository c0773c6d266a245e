// About how large a production index of given tags grows over a table: what a user must free on
// the disk before a build can succeed.
#pragma once

#include "dbase/Field.h"
#include "dbase/TagDefinition.h"

#include <cstdint>
#include <vector>

namespace dbase {

// The bytes of an index of the tags over that many records: the file's header and tag table,
// one header page a tag, every key in a leaf item of full pages and the branches above them. A
// tag that does not compile counts as a key of the standard maximum length.
std::uint64_t EstimatedIndexBytes(const std::vector<TagDefinition>& tags,
                                  const std::vector<Field>& fields, std::uint64_t records);

} // namespace dbase
