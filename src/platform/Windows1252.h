// Stored text is Windows-1252. These convert between it and QString without loss: the five bytes
// the code page leaves undefined map to the control characters of the same value, so scrambled
// bytes survive a round trip, and bytes 25 to 31 stay what they are.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace cp1252 {

QString Decode(std::string_view bytes);

// The bytes of the text; a character outside the code page is never turned into '?': the result
// is empty and firstBad (when given) names its position.
std::string Encode(const QString& text, qsizetype* firstBad = nullptr);

// The position of the first character that the code page cannot hold, or -1.
qsizetype FirstUnencodable(const QString& text);

} // namespace cp1252
