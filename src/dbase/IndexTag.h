// One tag of a production index as the engine works with it: its definition, the compiled key
// and filter, how its keys are stored, and where its tree lies in the file.
#pragma once

#include "dbase/Error.h"
#include "dbase/Expression.h"
#include "dbase/KeyFormat.h"
#include "dbase/TagDefinition.h"
#include "dbase/TagTree.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dbase {

struct IndexTag
{
    TagDefinition definition;
    std::optional<Expression> key;
    std::optional<Expression> filter;
    KeyFormat format;
    TreeShape shape;
    std::uint32_t headerBlock = 0;
    std::uint32_t root = 0;
    // Keys and filters of the most common forms, read off the record without evaluating.
    std::optional<Expression::FieldSlice> slice;
    std::optional<bool> deletionFilter;

    // Checks the name, compiles key and filter against the fields and fixes the key format.
    static Error Compile(const TagDefinition& definition, const std::vector<Field>& fields,
                         IndexTag& out);

    // Whether the filter lets the record in (every record without one).
    bool Holds(const RecordAccess& record) const
    {
        return !filter || (deletionFilter ? record.Deleted() == *deletionFilter
                                          : filter->Evaluate(record).logical);
    }
    // The key the tag gives the record, by its own expression; none when the filter leaves the
    // record out.
    std::optional<std::string> KeyOf(const RecordAccess& record) const;
    // The same key put at the end of out; false, with out unchanged, when the filter leaves the
    // record out.
    bool AppendKeyOf(const RecordAccess& record, std::string& out) const;
    // The key by the expression alone, whatever the filter says: where the record stands.
    std::string PositionKeyOf(const RecordAccess& record) const;
};

// The page size of a file holding these tags: 1024 bytes unless a key or an expression needs
// more; 0 when even the largest page cannot hold them.
int PageSizeFor(const std::vector<IndexTag>& tags);

} // namespace dbase
