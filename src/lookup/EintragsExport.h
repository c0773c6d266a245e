// Writes entries of the lookup into a delimited text file through the exchange's text writer:
// one line each with name, first name, street, house number, postal code, place, area code and
// number.
#pragma once

#include "lookup/AuskunftDienst.h"

#include <vector>

// False once the user was told why (no right to export: 20499; the file failed).
bool ExportLookupEntries(const std::vector<Teilnehmer>& entries, const QString& path);
