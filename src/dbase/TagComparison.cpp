#include "dbase/TagComparison.h"

#include "dbase/Expression.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

namespace dbase {
namespace {

// The text with letters outside quoted text in capitals and blanks outside it left out.
std::string Canonical(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    char closing = 0;
    for (const char c : text) {
        if (closing) {
            out += c;
            if (c == closing)
                closing = 0;
            continue;
        }
        if (c == '\'' || c == '"')
            closing = c;
        else if (c == '[')
            closing = ']';
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        out += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    return out;
}

struct Slice
{
    int field;
    std::size_t from;
    std::size_t count;
    bool upper;
    bool operator==(const Slice&) const = default;
};

// The stretch of a character field an expression is, its count cut to the field's end.
std::optional<Slice> SliceOf(const Expression& expression, const std::vector<Field>& fields)
{
    const std::optional<Expression::FieldSlice> slice = expression.AsFieldSlice();
    if (!slice || slice->field < 0 || std::size_t(slice->field) >= fields.size())
        return std::nullopt;
    const auto length = std::size_t(fields[std::size_t(slice->field)].length);
    const std::size_t from = std::min(slice->from, length);
    return Slice{slice->field, from, std::min(slice->count, length - from), slice->upper};
}

// The terms of a canonical text joined by "+" outside brackets and quoted text: the parts of a
// key made of several fields. None when its brackets do not pair.
std::vector<std::string_view> Terms(std::string_view text)
{
    std::vector<std::string_view> terms;
    std::size_t start = 0;
    int depth = 0;
    char closing = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (closing) {
            if (c == closing)
                closing = 0;
        } else if (c == '\'' || c == '"') {
            closing = c;
        } else if (c == '[') {
            closing = ']';
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth < 0)
                return {};
        } else if (c == '+' && depth == 0) {
            terms.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (depth != 0)
        return {};
    terms.push_back(text.substr(start));
    return terms;
}

// The parts of a key: its terms, or those of a joined text in capitals as a whole, UPPER(A+B),
// each in capitals, UPPER(A)+UPPER(B), as other programs write it for the same key.
std::vector<std::string> Parts(std::string_view text)
{
    constexpr std::string_view upper = "UPPER(";
    const std::vector<std::string_view> terms = Terms(text);
    if (terms.size() == 1 && text.starts_with(upper) && text.ends_with(')')) {
        const std::vector<std::string_view> within =
            Terms(text.substr(upper.size(), text.size() - upper.size() - 1));
        if (within.size() > 1) {
            std::vector<std::string> parts;
            for (const std::string_view term : within)
                parts.push_back(std::string(upper) + std::string(term) + ")");
            return parts;
        }
    }
    return {terms.begin(), terms.end()};
}

std::optional<Expression> Compiled(std::string_view text, const ExpressionSchema& schema)
{
    auto compiled = Expression::Compile(text, schema);
    if (auto* expression = std::get_if<Expression>(&compiled))
        return std::move(*expression);
    return std::nullopt;
}

// Two canonical texts that give the same value for every record, each taken as a whole.
bool SameTerm(std::string_view left, std::string_view right, const ExpressionSchema& schema)
{
    if (left == right)
        return true;
    const std::optional<Expression> x = Compiled(left, schema);
    const std::optional<Expression> y = Compiled(right, schema);
    if (!x || !y)
        return false;
    if (const auto deleted = x->AsDeletionTest())
        return deleted == y->AsDeletionTest();
    const std::optional<Slice> slice = SliceOf(*x, schema.fields);
    return slice && slice == SliceOf(*y, schema.fields);
}

} // namespace

bool SameExpression(std::string_view a, std::string_view b, const std::vector<Field>& fields)
{
    const std::string left = Canonical(a);
    const std::string right = Canonical(b);
    if (left == right)
        return true;
    if (left.empty() || right.empty())
        return false;
    const ExpressionSchema schema{fields, {}, {}};
    const std::vector<std::string> leftTerms = Parts(left);
    const std::vector<std::string> rightTerms = Parts(right);
    if (leftTerms.size() == 1 && rightTerms.size() == 1)
        return SameTerm(left, right, schema);
    // A key of several parts is the same when each part is, and the whole is a valid key of the
    // same kind and length on both sides.
    if (leftTerms.size() != rightTerms.size())
        return false;
    const std::optional<Expression> x = Compiled(left, schema);
    const std::optional<Expression> y = Compiled(right, schema);
    if (!x || !y || x->Type() != y->Type() || x->Length() != y->Length())
        return false;
    return std::equal(
        leftTerms.begin(), leftTerms.end(), rightTerms.begin(),
        [&](std::string_view l, std::string_view r) { return SameTerm(l, r, schema); });
}

bool SameTag(const TagDefinition& a, const TagDefinition& b, const std::vector<Field>& fields)
{
    return a.unique == b.unique && a.descending == b.descending &&
           SameExpression(a.expression, b.expression, fields) &&
           SameExpression(a.filter, b.filter, fields);
}

} // namespace dbase
