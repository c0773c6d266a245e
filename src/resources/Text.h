// A German text of the program with its number. Every text is declared once, in the header of
// its area under texts/, and used by name.
#pragma once

#include <QString>

struct Text
{
    int id;
    const char16_t* text;

    QString Str() const { return QString::fromUtf16(text); }
    operator QString() const { return Str(); }
};
