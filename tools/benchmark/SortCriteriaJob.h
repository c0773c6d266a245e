// The sort criteria changed in the running program, on a copy of an address file (it is
// changed): a new criterion by postal code and place added, its count changed, and it removed
// again, each stored as the sort-criteria editor stores it when it closes. Each line gives the
// seconds on the clock, the program's peak memory during the change and its memory before, and
// the seconds of building the changed criterion's tag alone into an index file of its own, whose
// entries must be those of the file's tag in the same order.
#pragma once

#include "AddressFileJobs.h"

#include <QString>

namespace benchmark {

// False when the file did not open as an address file.
bool RunSortCriteriaJob(const std::string& folder, const QString& path, const JobLine& line);

} // namespace benchmark
