// Runs a print of address records: on the program's printer without asking (a PDF file, asked
// for, when no printer is installed), measured from the paper's edge, with the address window
// back on its record afterwards.
#pragma once

#include "formats/AdressDruck.h"

#include <optional>

class FensterDoc;

// The records of the chosen range; none, with the reason told, when it cannot be read or holds
// no record (an empty range prints nothing, not a page without records).
std::optional<RecordRange> PrintableRange(FensterDoc& doc, Datenbereich choice);
// True when every page was printed.
bool PrintAddresses(FensterDoc& doc, AdressDruck& druck, QWidget* parent);
// The preview of the pages that printing the chosen range makes; its print button prints them.
void PreviewAddresses(FensterDoc& doc, const DruckAuftrag& auftrag, Datenbereich choice,
                      QWidget* origin);
