// A dBASE expression compiled once against the fields of a table (and of related tables named
// by alias) and then evaluated over any number of records.
#pragma once

#include "dbase/ExpressionError.h"
#include "dbase/Field.h"
#include "dbase/RecordAccess.h"
#include "dbase/Value.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dbase {

struct ExpressionSchema
{
    struct Related
    {
        std::string alias; // upper case
        std::vector<Field> fields;
    };
    std::vector<Field> fields; // of the record the expression is evaluated over
    std::string alias;         // that record's own alias, may be empty
    std::vector<Related> related;
};

class Expression
{
public:
    // Parses and type-checks the text; names are resolved against the schema.
    static std::variant<Expression, ExpressionError> Compile(std::string_view text,
                                                             const ExpressionSchema& schema);
    // Checks only the syntax, without knowing the fields.
    static std::optional<ExpressionError> CheckSyntax(std::string_view text);

    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    ~Expression();

    // related[i] belongs to schema.related[i]; a null entry reads as a blank record.
    Value Evaluate(const RecordAccess& record,
                   std::span<const RecordAccess* const> related = {}) const;

    const std::string& Text() const;
    ValueType Type() const;
    // Bytes of a character result when they are fixed by the fields (0 for memo text).
    int Length() const;
    // True when a related record is read (an alias is named).
    bool UsesRelated() const;

    // A text that is a stretch of one character field of the record itself, perhaps in
    // capitals: FIELD, UPPER(FIELD), SUBSTR(FIELD, m, n) or LEFT(FIELD, n) with numbers written
    // out, and UPPER of that. Its value is the field's bytes from from, at most count of them,
    // folded when upper.
    struct FieldSlice
    {
        int field = -1;
        std::size_t from = 0;
        std::size_t count = 0;
        bool upper = false;
    };
    std::optional<FieldSlice> AsFieldSlice() const;
    // For DELETED() true, for .NOT.DELETED() false: the deletion mark alone decides.
    std::optional<bool> AsDeletionTest() const;

    struct Program; // the compiled tree, private to the implementation

private:
    explicit Expression(std::unique_ptr<Program> program);
    std::unique_ptr<Program> m_program;
};

} // namespace dbase
