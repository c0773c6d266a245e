// The quick search by family name in the running address window, from the search to its list of
// matches painted, against SQLite answering the same question from an index over the names.
#pragma once

#include "AddressFileJobs.h"

class FensterDoc;

namespace benchmark {

void RunQuickSearchJob(FensterDoc& doc, const JobLine& line);

} // namespace benchmark
