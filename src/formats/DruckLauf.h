// Runs a print of address records: on the program's printer without asking (a PDF file, asked
// for, when no printer is installed), measured from the paper's edge, with the address window
// back on its record afterwards.
#pragma once

#include "formats/AdressDruck.h"

class FensterDoc;

// True when every page was printed.
bool PrintAddresses(FensterDoc& doc, AdressDruck& druck, QWidget* parent);
// The preview of the window's current record. Its print button prints one page of the range,
// starting at the record on which the window stands: a list page filled with the records that
// follow it in the range, a sheet filled from the start position, or that record's card.
void PreviewAddresses(FensterDoc& doc, const DruckAuftrag& auftrag, Datenbereich choice,
                      QWidget* origin);
