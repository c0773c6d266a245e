// Whether the tag an index holds is the tag that was asked for: the same records found, in the
// same order, under the same keys, however the expressions happen to be written.
#pragma once

#include "dbase/Field.h"
#include "dbase/TagDefinition.h"

#include <string_view>
#include <vector>

namespace dbase {

// Two expressions over the fields that give the same value for every record: equal once letter
// case and blanks outside quoted text are set aside, or both the same stretch of one field (a
// start of 0 counts as 1, a stretch to the field's end as the whole field), or both the same test
// of the deletion mark; a key joined of parts by "+" when each part is the same (a joined key in
// capitals as a whole counts as its parts each in capitals).
bool SameExpression(std::string_view a, std::string_view b, const std::vector<Field>& fields);

// The same key and filter by SameExpression, and the same order and uniqueness. Names are not
// compared: the caller has paired the tags by name.
bool SameTag(const TagDefinition& a, const TagDefinition& b, const std::vector<Field>& fields);

} // namespace dbase
