// How many threads a long run over records may keep busy: the cores this process may run on,
// which is fewer than the machine's when it is pinned to some of them.
#pragma once

#include <cstdint>
#include <vector>

namespace dbase {

// At least 1, at most limit.
unsigned UsableCores(unsigned limit);

// Threads for jobs that run side by side: the cores shared out by the jobs' sizes, rounded up,
// at least one each.
std::vector<unsigned> ShareCores(const std::vector<std::uint64_t>& sizes, unsigned cores);

} // namespace dbase
