#include "FailingAllocation.h"

#include "support/AddressSanitizer.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_failingSize{0};
std::atomic<int> g_failed{0};

} // namespace

namespace dbase::test {

FailingAllocation::FailingAllocation(std::size_t size)
{
    g_failed = 0;
    g_failingSize = size;
}

FailingAllocation::~FailingAllocation()
{
    g_failingSize = 0;
}

int FailingAllocation::Failed()
{
    return g_failed;
}

} // namespace dbase::test

#ifndef TOLVARIN_ASAN

// The program's allocation: the system's, but for the size that is to fail. The array and
// non-throwing forms go through this one.
void* operator new(std::size_t size)
{
    const std::size_t failing = g_failingSize.load(std::memory_order_relaxed);
    if (failing != 0 && size == failing) {
        ++g_failed;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#endif
