// The backup job: an address file and its companions written into a backup archive, against
// gzip -6 compressing the same files; the archive is restored and compared to make sure both
// did the same work.
#pragma once

#include "AddressFileJobs.h"

#include <string>

namespace benchmark {

void RunBackupJob(const std::string& folder, const std::string& addressFile, const JobLine& line);

} // namespace benchmark
