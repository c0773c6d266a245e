// Why an expression text was refused, and where: the byte offset at which the fault shows.
#pragma once

#include <cstddef>
#include <string>

namespace dbase {

enum class ExpressionFault
{
    UnexpectedEnd,      // the text stops where more is needed
    UnexpectedToken,    // something stands where it cannot
    UnterminatedString, // a quote that is never closed
    UnknownName,        // no such field, alias or function
    TypeMismatch,       // operands or arguments of the wrong type
    ArgumentCount,      // a function called with too few or too many arguments
    TooDeep,            // nesting beyond what the engine evaluates
};

struct ExpressionError
{
    ExpressionFault fault = ExpressionFault::UnexpectedToken;
    std::size_t position = 0;
    std::string detail; // short English note for logs and tests
};

} // namespace dbase
