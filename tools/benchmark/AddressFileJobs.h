// The address window's jobs on the sample file: opening it to its first record, and browsing
// 1,000 records in its sort order, timed on a large file against the same on 1,000 records.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace benchmark {

// One line of the table: the job, what it is measured against, our seconds and the peer's.
using JobLine =
    std::function<void(const char* job, const char* peer, double ours, double theirs, bool same)>;

// Writes the sample address file of count records into folder/gross; its path.
std::string WriteLargeSample(const std::string& folder, std::uint32_t count);

void RunAddressFileJobs(const std::string& folder, std::uint32_t count, const JobLine& line);

} // namespace benchmark
