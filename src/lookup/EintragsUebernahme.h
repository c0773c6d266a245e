// Taking entries of the lookup over into an address file: every entry becomes a new record of
// the window's file, entered through its form as a user would (numbering, stamps, the checks
// of a save), its texts placed by the fields' roles.
#pragma once

#include "lookup/AuskunftDienst.h"

#include <vector>

class FensterDoc;

// False when nothing was taken over (the user was told why, or said No). With ask, more than
// one entry is confirmed first.
bool AdoptLookupEntries(FensterDoc& doc, const std::vector<Teilnehmer>& entries, bool ask);

// The address window to take entries into: the open one of the take-over file of the options,
// else the active one, else the first; null when none is open.
FensterDoc* AdoptionTarget();
