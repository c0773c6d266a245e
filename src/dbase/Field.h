// One field of a table as its header describes it.
#pragma once

#include <cstdint>
#include <string>

namespace dbase {

enum class FieldType : char
{
    Character = 'C',
    Numeric = 'N',
    Float = 'F',
    Date = 'D',
    Logical = 'L',
    Memo = 'M',
};

struct Field
{
    std::string name; // upper case, at most ten characters
    FieldType type = FieldType::Character;
    int length = 0;   // bytes in the record
    int decimals = 0; // numeric fields only
    int offset = 0;   // from the start of the record, its deletion mark included
};

} // namespace dbase
