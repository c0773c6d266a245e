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
    return std::clamp(cores, 1u, std::max(1u, limit));
}

} // namespace dbase
