/*
 * Turns a tag definition into compiled expressions and a key format, builds a record's key bytes
 * from them, and picks a page size that holds a set of tags. Compile must succeed before the rest
 * is used, since making keys dereferences the compiled key and PageSizeFor reads the key length it
 * fixed. KeyOf wraps AppendKeyOf, which asks the filter first and then copies field bytes directly
 * where it can. PositionKeyOf takes neither the filter nor that shortcut.
 */
#include "dbase/IndexTag.h"

#include "dbase/CaseMap.h"
#include "dbase/IndexLayout.h"
#include "dbase/Names.h"

#include <algorithm>
#include <cstring>

namespace dbase {

// Fills out step by step, so a failed check leaves it partly overwritten; use it only when no
// error comes back.
Error IndexTag::Compile(const TagDefinition& definition, const std::vector<Field>& fields,
                        IndexTag& out)
{
    if (!IsTagName(MakeUpperGerman(definition.name)))
        return {ErrorKind::Invalid, {}, "tag name not allowed: " + definition.name};
    out.definition = definition;
    out.definition.name = MakeUpperGerman(definition.name);
    ExpressionSchema schema;
    schema.fields = fields;
    auto key = Expression::Compile(definition.expression, schema);
    if (auto* error = std::get_if<ExpressionError>(&key))
        return {ErrorKind::Invalid, {}, "tag " + definition.name + ": key: " + error->detail};
    out.key = std::move(std::get<Expression>(key));
    if (out.key->Type() == ValueType::Character && out.key->Length() <= 0)
        return {ErrorKind::Invalid, {}, "tag " + definition.name + ": key of no fixed length"};
    // Clears what an earlier Compile into the same object may have left, as an empty filter text
    // assigns nothing below.
    out.filter.reset();
    if (!definition.filter.empty()) {
        auto filter = Expression::Compile(definition.filter, schema);
        if (auto* error = std::get_if<ExpressionError>(&filter))
            return {
                ErrorKind::Invalid, {}, "tag " + definition.name + ": filter: " + error->detail};
        if (std::get<Expression>(filter).Type() != ValueType::Logical)
            return {ErrorKind::Invalid, {}, "tag " + definition.name + ": filter is not logical"};
        out.filter = std::move(std::get<Expression>(filter));
    }
    out.format = KeyFormat::ForValue(out.key->Type(), out.key->Length());
    // Needs the format set just above. Only plain character keys can be copied from field bytes;
    // the other kinds must pass through Encode.
    out.slice = out.format.type == KeyType::Character && !out.format.logical
                    ? out.key->AsFieldSlice()
                    : std::nullopt;
    out.deletionFilter = out.filter ? out.filter->AsDeletionTest() : std::nullopt;
    if (out.format.length > kMaxKeyLength)
        return {ErrorKind::Invalid, {}, "tag " + definition.name + ": key too long"};
    return {};
}

std::optional<std::string> IndexTag::KeyOf(const RecordAccess& record) const
{
    std::string out;
    if (!AppendKeyOf(record, out))
        return std::nullopt;
    return out;
}

bool IndexTag::AppendKeyOf(const RecordAccess& record, std::string& out) const
{
    if (!Holds(record))
        return false;
    const std::size_t length = static_cast<std::size_t>(format.length);
    // A record with too few fields for the slice falls through to evaluating the expression.
    if (slice && slice->field < static_cast<int>(record.Fields().size())) {
        // The field's stretch, padded with blanks to the key length, as the expression and the
        // key format together would give it.
        const std::string_view bytes = record.Bytes(slice->field);
        // A slice starting past the field's bytes gives an empty part and so an all-blank key;
        // substr would throw for a start beyond the end.
        const std::string_view part = slice->from >= bytes.size()
                                          ? std::string_view()
                                          : bytes.substr(slice->from, slice->count);
        const std::size_t taken = std::min(part.size(), length);
        const std::size_t at = out.size();
        // Grows by exactly one key and leaves earlier contents alone, so keys can be gathered in
        // one string. With a length of 10 and 4 bytes taken, 6 blanks remain behind them.
        out.resize(at + length, ' ');
        if (taken > 0 && slice->upper)
            FoldUpperGerman(part.data(), out.data() + at, taken);
        else if (taken > 0)
            std::memcpy(out.data() + at, part.data(), taken);
        return true;
    }
    out += format.Encode(key->Evaluate(record));
    return true;
}

std::string IndexTag::PositionKeyOf(const RecordAccess& record) const
{
    return format.Encode(key->Evaluate(record));
}

int PageSizeFor(const std::vector<IndexTag>& tags)
{
    // Tries sizes by doubling and returns the first that suits every tag; an empty list gets the
    // standard size.
    for (int size = kStandardPageSize; size <= kMaxPageSize; size *= 2) {
        bool fits = true;
        for (const IndexTag& tag : tags) {
            const TreeShape shape = TreeShape::For(tag.format, false, size);
            // Only keys above the standard maximum must reach kMinKeysPerPage; shorter ones need
            // just the three keys asked of every tag below.
            if (tag.format.length > kStandardMaxKeyLength && shape.maxKeys < kMinKeysPerPage)
                fits = false;
            if (shape.maxKeys < 3)
                fits = false;
            const TagTextPlaces places = TagTextsFor(size);
            if (tag.definition.expression.size() + 1 > places.keyRoom ||
                tag.definition.filter.size() + 1 > places.filterRoom)
                fits = false;
        }
        if (fits)
            return size;
    }
    return 0;
}

} // namespace dbase
