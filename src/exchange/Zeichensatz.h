// The character sets of exchanged text: Windows-1252 with the German letters in the DOS code page
// for the ASCII choice, and the nearest Windows-1252 letter for a character it cannot hold.
#pragma once

#include <QString>

#include <string>

namespace Zeichensatz {

// The seven German letters between the Windows and the DOS code page; every other byte stays.
void ToDos(std::string& bytes);
void FromDos(std::string& bytes);

// The text with each character that Windows-1252 cannot hold replaced by its nearest letter
// (ł by l), or dropped when it has none. replaced tells whether anything changed.
QString Nearest(const QString& text, bool& replaced);

} // namespace Zeichensatz
