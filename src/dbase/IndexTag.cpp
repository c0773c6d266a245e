#include "dbase/IndexTag.h"

#include "dbase/CaseMap.h"
#include "dbase/IndexLayout.h"
#include "dbase/Names.h"

namespace dbase {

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
    if (out.format.length > kMaxKeyLength)
        return {ErrorKind::Invalid, {}, "tag " + definition.name + ": key too long"};
    return {};
}

std::optional<std::string> IndexTag::KeyOf(const RecordAccess& record) const
{
    if (filter && !filter->Evaluate(record).logical)
        return std::nullopt;
    return format.Encode(key->Evaluate(record));
}

std::string IndexTag::PositionKeyOf(const RecordAccess& record) const
{
    return format.Encode(key->Evaluate(record));
}

int PageSizeFor(const std::vector<IndexTag>& tags)
{
    for (int size = kStandardPageSize; size <= kMaxPageSize; size *= 2) {
        bool fits = true;
        for (const IndexTag& tag : tags) {
            const TreeShape shape = TreeShape::For(tag.format, false, size);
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
