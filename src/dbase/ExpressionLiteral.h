// Writes a text as a literal of a dBASE expression, so that whatever a user types (apostrophes
// and quotation marks included) enters a search as text and never as part of the expression.
#pragma once

#include <string>
#include <string_view>

namespace dbase {

// 'text' or "text"; a text holding both quotes becomes a sum of quoted pieces.
std::string TextLiteral(std::string_view text);

} // namespace dbase
