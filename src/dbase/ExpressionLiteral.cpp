/*
 * Encloses a text in the first kind of quote it does not hold, and splits a text holding both
 * kinds into pieces joined with plus signs.
 */
#include "dbase/ExpressionLiteral.h"

#include <algorithm>

namespace dbase {
namespace {

void AppendQuoted(std::string& out, char quote, std::string_view text)
{
    out += quote;
    out.append(text);
    out += quote;
}

} // namespace

std::string TextLiteral(std::string_view text)
{
    // Each piece runs as far as it can without the quote that encloses it.
    std::string literal;
    // The apostrophe is tried first, so an empty text becomes ''.
    for (const char quote : {'\'', '"'}) {
        if (text.find(quote) == std::string_view::npos) {
            AppendQuoted(literal, quote, text);
            return literal;
        }
    }
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t apostrophe = text.find('\'', at);
        const std::size_t quotation = text.find('"', at);
        // The quote that comes later, or not at all, encloses the piece, so at least one character
        // is taken per round: a'b"c gives "a'b" and then '"c'.
        const char quote = apostrophe == std::string_view::npos ||
                                   (quotation != std::string_view::npos && quotation < apostrophe)
                               ? '\''
                               : '"';
        const std::size_t end = std::min(text.find(quote, at), text.size());
        if (!literal.empty())
            literal += '+';
        AppendQuoted(literal, quote, text.substr(at, end - at));
        at = end;
    }
    return literal;
}

} // namespace dbase
