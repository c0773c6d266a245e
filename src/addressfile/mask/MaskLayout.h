// The layout of an address file's mask table: its 38 fields and the format versions that older
// tables with fewer fields stand for.
#pragma once

#include "dbase/Field.h"

#include <vector>

// The format version of a mask table, told by its number of fields.
enum class MaskFormat
{
    None = 0,      // not a mask table
    Fields25 = 20, // NUMMER to GRUPPE
    Fields31 = 21, // NUMMER to OEFFNEN
    Oldest = 30,   // NUMMER to FELD, with other meanings; converted before use
    Current = 99,  // all 38 fields
};

MaskFormat MaskFormatOfFieldCount(int fields);

// The 38 fields of the current layout, in their order.
const std::vector<dbase::Field>& MaskFields();

// The six border fields that the oldest layout lacks.
std::vector<dbase::Field> MaskBorderFields();

// Fixed widths the reader and writer rely on.
inline constexpr int MaskOwnerWidth = 8; // EIGENTUM and OEFFNEN
