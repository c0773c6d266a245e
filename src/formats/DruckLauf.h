// Runs a print of address records: on the program's printer without asking (a PDF file, asked
// for, when no printer is installed), measured from the paper's edge, with the address window
// back on its record afterwards.
#pragma once

#include "formats/AdressDruck.h"

class FensterDoc;

// True when every page was printed.
bool PrintAddresses(FensterDoc& doc, AdressDruck& druck, QWidget* parent);
// The preview of the window's current record; its print button prints that record.
void PreviewAddresses(FensterDoc& doc, const DruckAuftrag& auftrag, QWidget* origin);
