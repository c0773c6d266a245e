// Texts of the notes control and of every input that keeps text in the files.
#pragma once

#include "resources/Text.h"

namespace text {

// The files keep text in the Western European code page; a character outside it is refused
// where it is typed or pasted.
inline constexpr Text CharacterNotStorable{
    0, u"Das Zeichen \u201E%s\u201C kann nicht gespeichert werden. Bitte verwenden Sie nur "
       u"Buchstaben, Ziffern und Zeichen des westeuropäischen Zeichensatzes."};

} // namespace text
