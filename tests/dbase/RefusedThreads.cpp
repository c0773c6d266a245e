/*
 * Replaces the program's pthread_create with one that passes starts on to the system's until a
 * RefusedThreads object has used up its allowance.
 */
#include "RefusedThreads.h"

#include "support/AddressSanitizer.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<bool> g_refusing{false};
std::atomic<int> g_allowed{0};
std::atomic<int> g_refused{0};

} // namespace

namespace dbase::test {

RefusedThreads::RefusedThreads(int allowed)
{
    // The counts are set before the switch, so that no start is judged by those of an earlier
    // object.
    g_refused = 0;
    g_allowed = allowed;
    g_refusing = true;
}

RefusedThreads::~RefusedThreads()
{
    g_refusing = false;
}

int RefusedThreads::Refused()
{
    return g_refused;
}

} // namespace dbase::test

#ifndef TOLVARIN_ASAN

// The system's thread start, but for the starts that are to fail.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*start)(void*), void* argument) noexcept
{
    using Start = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto system = reinterpret_cast<Start>(::dlsym(RTLD_NEXT, "pthread_create"));
    // fetch_sub gives the count before it is lowered: with 1 allowed, the first start sees 1 and
    // passes, the second sees 0 and fails. Starts outside a refusal use up nothing.
    if (g_refusing.load() && g_allowed.fetch_sub(1) <= 0) {
        ++g_refused;
        return EAGAIN;
    }
    return system(thread, attributes, start, argument);
}

#endif
