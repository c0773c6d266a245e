// One field of a FoxPro table and one value of it. FoxPro 2.x keeps the dBASE types with its
// own memo file; 3.0 adds whole numbers, currency, date and time, and doubles in binary form,
// and keeps memo block numbers as four binary bytes.
#pragma once

#include <cstdint>
#include <string>

namespace dbase {

enum class FoxProVersion
{
    FoxPro2,
    FoxPro3,
};

struct FoxProField
{
    std::string name;
    char type = 'C'; // C N F D L M G P, and in 3.0 I Y T B
    int length = 0;
    int decimals = 0;
    int offset = 0;   // from the start of the record, its deletion mark included
    int nullBit = -1; // 3.0: the bit of the record's null flags that marks the field empty
};

struct FoxProValue
{
    enum class Kind
    {
        Null,    // blank or not given
        Text,    // text: the stored bytes, blanks at the right trimmed
        Number,  // number
        Whole,   // whole
        Date,    // text: "yyyyMMdd"
        Logical, // truth
        Binary,  // text: the bytes of a picture or general field
    };
    Kind kind = Kind::Null;
    std::string text;
    double number = 0.0;
    std::int64_t whole = 0;
    bool truth = false;
};

} // namespace dbase
