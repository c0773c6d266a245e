// The index card of the address window's current record: printed at once in the format last
// printed from the dialog (else the catalogue's first), or shown in the preview, whose print
// button prints it.
#pragma once

#include "formats/DruckFormat.h"

#include <optional>

class FensterDoc;

// The index-card format to print, after the messages when there is none or it is empty.
std::optional<DruckFormat> LoadIndexCardFormat(FensterDoc& doc);

void PrintIndexCard(FensterDoc& doc);
void PreviewIndexCard(FensterDoc& doc);
