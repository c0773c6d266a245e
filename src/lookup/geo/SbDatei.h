// The character file "sb.bin" of the place-name database: the characters that the packed names
// of idx.bin and geo.bin are spelt with, and the dictionary of packed fragments they refer to.
// Unpacking turns a packed name into Windows-1252 text. Every count and offset of the file is
// checked against its size; a name that runs past its bytes unpacks to nothing.
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SbDatei
{
public:
    static constexpr std::uint32_t Signature = 0x3F1A2C55;

    // Reads folder/sb.bin (in any letter case); false when it is missing, short or foreign.
    bool Open(const QString& folder);
    bool MapFile(const QString& path);
    // The same from bytes already read.
    bool Load(std::string_view bytes);

    // Character of table entry i: 0 to 11 the most frequent ones (entry 0 of the file), from 12
    // on the substitution table (escape value i - 12).
    char Character(int i) const;
    // Unpacks a packed name; false when its codes end before the end code or an escape or a
    // fragment runs past the end.
    bool Unpack(std::string_view packed, std::string& name) const;

private:
    bool UnpackCodes(std::string_view packed, std::string& out, bool fragment, int depth) const;

    std::string m_frequent;               // entry 0 of the file
    std::string m_table;                  // 256 bytes from offset 16
    std::vector<std::string> m_fragments; // entries 1 on, packed
};

// Compares two names as the place lists sort them: case-blind, umlauts spelt out, hyphens as
// blanks, leading quotes and brackets dropped. With prefix, a is cut to the length of b first.
int NameCompare(std::string_view a, std::string_view b, bool prefix);
std::string NormalisedName(std::string_view name);
