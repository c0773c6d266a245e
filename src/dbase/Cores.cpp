/*
 * Works out how many threads to run from the process's CPU affinity, and splits such a number over
 * jobs by their size.
 */
#include "dbase/Cores.h"

#include <algorithm>
#include <sched.h>
#include <thread>

namespace dbase {

unsigned UsableCores(unsigned limit)
{
    unsigned cores = std::thread::hardware_concurrency();
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        cores = static_cast<unsigned>(CPU_COUNT(&set));
    // hardware_concurrency may return 0, and limit may be 0; both end as 1.
    return std::clamp(cores, 1u, std::max(1u, limit));
}

std::vector<unsigned> ShareCores(const std::vector<std::uint64_t>& sizes, unsigned cores)
{
    std::uint64_t all = 0;
    for (const std::uint64_t size : sizes)
        all += size;
    std::vector<unsigned> threads(sizes.size(), 1);
    // Sizes 300 and 100 on 4 cores get 3 and 1. Rounding up can exceed the cores: three equal jobs
    // on 4 get 2 each.
    for (std::size_t i = 0; i < sizes.size() && all > 0; ++i)
        threads[i] =
            static_cast<unsigned>(std::max<std::uint64_t>(1, (sizes[i] * cores + all - 1) / all));
    return threads;
}

} // namespace dbase
