// The byte-level case map of stored text: upper case of German in Windows-1252, as keys and
// searches use it. Every letter gets its capital; ß keeps its form, since it has none.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace dbase {

extern const std::array<unsigned char, 256> kUpperGermanMap;

inline char UpperGermanByte(char c)
{
    return static_cast<char>(kUpperGermanMap[static_cast<unsigned char>(c)]);
}
std::string MakeUpperGerman(std::string_view text);
// The same map over n bytes at once (out may be in): written without a table, so that the
// compiler folds many bytes per instruction; searches and keys fold whole fields with it.
void FoldUpperGerman(const char* in, char* out, std::size_t n);
// The first place of needle in the n bytes from in as FoldUpperGerman would fold them, or npos,
// without writing the folded bytes: a search over many fields reads each byte once. A needle that
// holds a small letter is found nowhere, as in the folded text.
std::size_t FindFolded(const char* in, std::size_t n, std::string_view needle);

} // namespace dbase
