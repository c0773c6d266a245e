// The byte-level case map of stored text: upper case of German in Windows-1252, as keys and
// searches use it. Every letter gets its capital; ß keeps its form, since it has none.
#pragma once

#include <string>
#include <string_view>

namespace dbase {

char UpperGermanByte(char c);
std::string MakeUpperGerman(std::string_view text);

} // namespace dbase
