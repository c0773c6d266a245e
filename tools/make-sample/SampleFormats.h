// Writes the sample's print formats beside its address file: a telephone list, an address label
// of 70 x 35 mm on an A4 sheet of 3 x 8, and an index card.
#pragma once

#include <QString>

bool WriteSampleFormats(const QString& addressFile);
