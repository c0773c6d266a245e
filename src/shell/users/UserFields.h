// The layout of the user table: its ten fields in file order.
#pragma once

#include "dbase/Field.h"

#include <vector>

namespace userfields {

enum Index
{
    Surname = 0, // P01
    FirstName,   // P02
    Salutation,  // P03
    Remark,      // P04
    Id,          // P05, upper case
    ShortCode,   // P06
    Password,    // P07
    RightsText,  // P08
    Reserved,    // P09, written blank
    Number,      // NUMMER, eight digits
};

inline std::vector<dbase::Field> All()
{
    using dbase::FieldType;
    return {
        {"P01", FieldType::Character, 25},  {"P02", FieldType::Character, 20},
        {"P03", FieldType::Character, 10},  {"P04", FieldType::Character, 50},
        {"P05", FieldType::Character, 10},  {"P06", FieldType::Character, 1},
        {"P07", FieldType::Character, 8},   {"P08", FieldType::Character, 50},
        {"P09", FieldType::Character, 112}, {"NUMMER", FieldType::Character, 8},
    };
}

} // namespace userfields
