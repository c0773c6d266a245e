// Whether the directory data can be used in this run, as the start decided: the postal tables,
// their countries table and the bank table were found with their indexes. A holder opens the
// tables for one completion or search and closes them with its destructor.
#pragma once

class QWidget;

namespace auskunft {

// Opens the directory data once at start-up; when an index must be built it asks (20265),
// builds and tells how it went (20266 or 20267). Without data it says nothing.
void StartDirectoryData(QWidget* parent);

bool PostalUsable();
bool CountriesUsable();
bool BanksUsable();

} // namespace auskunft
