// The import job: lines of text read by the import into an address file with five tags, against
// SQLite reading the same lines into a table with the same five indexes.
#pragma once

#include "AddressFileJobs.h"

#include <cstdint>
#include <string>

namespace benchmark {

void RunImportJob(const std::string& folder, std::uint32_t lines, const JobLine& line);

} // namespace benchmark
