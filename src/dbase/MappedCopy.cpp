#include "dbase/MappedCopy.h"

#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <pthread.h>

namespace dbase {
namespace {

// The copy running on this thread; the one it interrupted, if any, waits in the caller's frame.
struct CopyFrame
{
    sigjmp_buf jump;
    std::uintptr_t from;
    std::size_t length;
};

thread_local CopyFrame* t_copy = nullptr;
struct sigaction g_previous;

// A fault of the copy running on this thread, at an address it reads. A bus error sent by a
// process (kill, sigqueue, tgkill: a code of 0 or below) is no fault of a copy, whenever it comes.
bool FaultOfCopy(const CopyFrame* copy, const siginfo_t* info)
{
    if (copy == nullptr || info == nullptr || info->si_code <= 0)
        return false;
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    return address >= copy->from && address - copy->from < copy->length;
}

// Whoever handled bus errors before us gets the signal as the system would have given it.
void PassOn(int signal, siginfo_t* info, void* context)
{
    const struct sigaction previous = g_previous;
    const bool sent = info == nullptr || info->si_code <= 0;
    if (previous.sa_handler == SIG_IGN && sent)
        return;
    if (previous.sa_handler != SIG_IGN && previous.sa_handler != SIG_DFL) {
        if ((previous.sa_flags & SA_RESETHAND) != 0) {
            g_previous.sa_handler = SIG_DFL;
            g_previous.sa_flags = 0;
        }
        sigset_t blocked = previous.sa_mask;
        if ((previous.sa_flags & SA_NODEFER) == 0)
            sigaddset(&blocked, signal);
        sigset_t before;
        pthread_sigmask(SIG_BLOCK, &blocked, &before);
        if ((previous.sa_flags & SA_SIGINFO) != 0)
            previous.sa_sigaction(signal, info, context);
        else
            previous.sa_handler(signal);
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return;
    }
    // The default ends the process; so does a fault that was to be ignored, as the system
    // ignores no fault.
    struct sigaction fallback
    {};
    fallback.sa_handler = SIG_DFL;
    sigaction(SIGBUS, &fallback, nullptr);
    raise(SIGBUS);
}

void OnBusError(int signal, siginfo_t* info, void* context)
{
    if (CopyFrame* copy = t_copy; FaultOfCopy(copy, info))
        siglongjmp(copy->jump, 1);
    PassOn(signal, info, context);
}

void CatchBusErrors()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action
        {};
        action.sa_sigaction = OnBusError;
        // Not deferred: the copy leaves the handler by a jump and the signal stays unblocked.
        action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &g_previous);
    });
}

} // namespace

bool CatchesBusErrors()
{
    CatchBusErrors();
    struct sigaction present
    {};
    return ::sigaction(SIGBUS, nullptr, &present) == 0 && (present.sa_flags & SA_SIGINFO) != 0 &&
           present.sa_sigaction == OnBusError;
}

[[gnu::noinline]] bool CopyMapped(char* to, const char* from, std::size_t length)
{
    CopyFrame copy;
    copy.from = reinterpret_cast<std::uintptr_t>(from);
    copy.length = length;
    CopyFrame* const outer = t_copy;
    if (sigsetjmp(copy.jump, 0) != 0) {
        t_copy = outer;
        return false;
    }
    t_copy = &copy;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(to, from, length);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    t_copy = outer;
    return true;
}

} // namespace dbase
