// The mail merge in the running program: the sample's letter template written to 1,000 records
// of the sample file and printed into one PDF, timed against the same for 100 records.
#pragma once

#include "AddressFileJobs.h"

#include <string>

namespace benchmark {

void RunMergeJob(const std::string& folder, const JobLine& line);

} // namespace benchmark
