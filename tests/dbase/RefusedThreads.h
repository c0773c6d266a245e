// Test hook: threads that the system refuses to start, as when a user's process limit is reached
// or no memory is left for another stack. This test program's pthread_create honours it.
#pragma once

#include "support/AddressSanitizer.h"

namespace dbase::test {

// While one lives, every thread start after the first allowed ones fails with EAGAIN.
class RefusedThreads
{
public:
    explicit RefusedThreads(int allowed = 0);
    ~RefusedThreads();
    RefusedThreads(const RefusedThreads&) = delete;
    RefusedThreads& operator=(const RefusedThreads&) = delete;

    // How many starts were refused since it was made.
    static int Refused();
    // False in the sanitizer builds, whose own thread start stays in place.
    static bool Available() { return kSystemCallsReplaceable; }
};

} // namespace dbase::test
