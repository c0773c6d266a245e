/*
 * Defines the fields of the mask table and tells its version from their number. MaskFields puts
 * the six border fields behind the 32 older ones, at positions 32 to 37. ConvertMaskTable appends
 * the same six to an oldest table, and the resulting 38 fields are what MaskFormatOfFieldCount
 * takes for the current layout.
 */
#include "addressfile/mask/MaskLayout.h"

// Just the count decides; names and types are not compared. A table with 37 fields gives None, so
// adding a field to the layout needs a new case here.
MaskFormat MaskFormatOfFieldCount(int fields)
{
    switch (fields) {
    case 25:
        return MaskFormat::Fields25;
    case 31:
        return MaskFormat::Fields31;
    case 32:
        return MaskFormat::Oldest;
    case 38:
        return MaskFormat::Current;
    default:
        return MaskFormat::None;
    }
}

std::vector<dbase::Field> MaskBorderFields()
{
    using dbase::FieldType;
    return {
        {"R_BREITE", FieldType::Numeric, 3}, {"R_FARBE", FieldType::Numeric, 3},
        {"R_OBEN", FieldType::Logical, 1},   {"R_UNTEN", FieldType::Logical, 1},
        {"R_LINKS", FieldType::Logical, 1},  {"R_RECHTS", FieldType::Logical, 1},
    };
}

const std::vector<dbase::Field>& MaskFields()
{
    using dbase::FieldType;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers share one list.
    static const std::vector<dbase::Field> fields = [] {
        // The order matters: the older versions are the first 25, 31 or 32 of these fields, and
        // records are copied by position.
        std::vector<dbase::Field> list{
            {"NUMMER", FieldType::Character, 3},  {"BEZEICHN", FieldType::Character, 130},
            {"ART", FieldType::Numeric, 1},       {"ZUGRIFF", FieldType::Character, 1},
            {"ANZAHL", FieldType::Numeric, 3},    {"DEZIMAL", FieldType::Numeric, 1},
            {"BREITE", FieldType::Numeric, 4},    {"HOEHE", FieldType::Numeric, 4},
            {"POS_X", FieldType::Numeric, 4},     {"POS_Y", FieldType::Numeric, 4},
            {"F_NAME", FieldType::Character, 40}, {"F_BREITE", FieldType::Numeric, 3},
            {"F_HOEHE", FieldType::Numeric, 3},   {"F_STIL", FieldType::Numeric, 1},
            {"F_KURSIV", FieldType::Logical, 1},  {"F_UNTERS", FieldType::Numeric, 1},
            {"F_DURCHS", FieldType::Numeric, 1},  {"F_ROT", FieldType::Numeric, 5},
            {"F_GRUEN", FieldType::Numeric, 5},   {"F_BLAU", FieldType::Numeric, 5},
            {"OBJEKT", FieldType::Numeric, 2},    {"KARTE", FieldType::Numeric, 1},
            {"EIGENSCH", FieldType::Numeric, 2},  {"SUCHEN", FieldType::Logical, 1},
            {"GRUPPE", FieldType::Numeric, 1},    {"RAHMEN", FieldType::Character, 1},
            {"H_ROT", FieldType::Numeric, 5},     {"H_GRUEN", FieldType::Numeric, 5},
            {"H_BLAU", FieldType::Numeric, 5},    {"EIGENTUM", FieldType::Character, 8},
            {"OEFFNEN", FieldType::Character, 8}, {"FELD", FieldType::Character, 10},
        };
        for (auto& field : MaskBorderFields())
            list.push_back(field);
        return list;
    }();
    return fields;
}
