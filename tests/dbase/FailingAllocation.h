// Test hook: memory that runs out for one size of request, on whichever thread asks, as when a
// helper thread's scratch cannot be had. This test program's operator new honours it.
#pragma once

#include "support/AddressSanitizer.h"

#include <cstddef>

namespace dbase::test {

// While one lives, every operator new of exactly size bytes fails with std::bad_alloc.
class FailingAllocation
{
public:
    explicit FailingAllocation(std::size_t size);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // How many requests failed since it was made.
    static int Failed();
    // False in the sanitizer builds, whose allocator stays in place.
    static bool Available() { return kSystemCallsReplaceable; }
};

} // namespace dbase::test
