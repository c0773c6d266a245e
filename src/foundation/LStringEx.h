// The string with the token operations that keep a list inside one text (keywords, format
// objects, document paths; the separators are in foundation/Separators.h) and number texts.
#pragma once

#include "foundation/LString.h"

class LStringEx : public LString
{
public:
    using LString::LString;
    LStringEx() = default;
    LStringEx(const LString& text)
        : LString(text)
    {}
    LStringEx(const char16_t* text)
        : LString(text)
    {}
    explicit LStringEx(int number)
        : LString(QString::number(number))
    {}
    explicit LStringEx(long number)
        : LString(QString::number(number))
    {}

    // The number of separators plus one; an empty text holds one empty token.
    int CountTokens(QChar separator) const;

    // Token number index, counted from 0. Past the last separator, and for a negative index, the
    // last token when it is not empty; with no separator at all only index 0 (or below) gives
    // the text.
    LStringEx GetToken(int index, QChar separator) const;

    // Appends the fill character until the text is at least n long, and returns the result.
    LStringEx& PadRight(int n, QChar fill);
};
