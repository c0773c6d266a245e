// The character sets of exchanged text: Windows-1252 with the German letters in the DOS code page
// for the ASCII choice, and the nearest Windows-1252 letter for a character it cannot hold.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace Zeichensatz {

// The seven German letters between the Windows and the DOS code page; every other byte stays.
void ToDos(std::string& bytes);
void FromDos(std::string& bytes);

// The DOS code page that a dBASE table's language-driver byte names, as the decoder's name, or
// null for a Windows code page, for none (0) and for a multi-byte or unknown one: those tables
// are read in the Windows code page.
const char* DosCodePage(std::uint8_t languageDriver);

// The text with each character that Windows-1252 cannot hold replaced by its nearest letter
// (ł by l), or dropped when it has none. replaced tells whether anything changed.
QString Nearest(const QString& text, bool& replaced);

} // namespace Zeichensatz
