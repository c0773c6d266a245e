/*
 * Reads the soft address-space limit and, when one is set, caps malloc at two arenas.
 */
#include "platform/AddressSpace.h"

#include <malloc.h>
#include <sys/resource.h>

namespace AddressSpace {

bool Limited()
{
    rlimit space{};
    return ::getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY;
}

void ReserveLittle()
{
    if (Limited())
        ::mallopt(M_ARENA_MAX, 2);
}

} // namespace AddressSpace
