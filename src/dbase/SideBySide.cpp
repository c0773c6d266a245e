/*
 * Runs jobs on threads collected in m_threads and falls back to the calling thread when one cannot
 * be made. Start is the one place that makes threads, and Join waits for them and empties the
 * list. No lock guards that list, so calls on one object must not overlap.
 */
#include "dbase/SideBySide.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace dbase {

// Destroying a std::thread that is still joinable would end the program.
SideBySide::~SideBySide()
{
    Join();
}

bool SideBySide::Start(std::function<void()> job)
{
    try {
        m_threads.emplace_back(std::move(job));
    } catch (const std::exception&) {
        // std::system_error when no thread can be made; std::bad_alloc when its room cannot.
        return false;
    }
    return true;
}

void SideBySide::Run(const std::function<void()>& job)
{
    if (!Start(job))
        job();
}

// The copies must divide the work through shared state, as each runs the same job.
void SideBySide::Share(unsigned helpers, const std::function<void()>& job)
{
    for (unsigned h = 0; h < helpers; ++h) {
        if (!Start(job))
            break;
    }
    job();
    Join();
}

void SideBySide::ShareAndReport(unsigned workers, std::size_t pieces,
                                const std::function<void(std::size_t, bool)>& work,
                                const std::function<void()>& report,
                                const std::function<bool()>& stopped)
{
    std::atomic<std::size_t> next{0};
    // The count of workers still running, and the signal of the last one's end: this thread
    // hears of it at once instead of at its next report.
    std::mutex mutex;
    std::condition_variable ended;
    unsigned running = 0;
    unsigned started = 0;
    for (unsigned w = 0; workers > 1 && w < workers; ++w) {
        {
            // Counted before the start, because a quick worker may finish before Start returns and
            // would take the unsigned count below zero.
            std::lock_guard lock(mutex);
            ++running;
        }
        if (!Start([&] {
                // The atomic increment gives each piece to one worker only.
                for (std::size_t piece; !stopped() && (piece = next++) < pieces;)
                    work(piece, false);
                std::lock_guard lock(mutex);
                if (--running == 0)
                    ended.notify_one();
            })) {
            std::lock_guard lock(mutex);
            --running;
            break;
        }
        ++started;
    }
    if (started > 0) {
        for (bool done = false; !done;) {
            {
                std::unique_lock lock(mutex);
                done = ended.wait_for(lock, std::chrono::milliseconds(10),
                                      [&] { return running == 0; });
            }
            // Also runs once after the last worker has ended, so the final state is reported.
            report();
        }
        // The workers use this call's locals by reference, so their threads must be finished
        // before it returns.
        Join();
        return;
    }
    for (std::size_t piece = 0; piece < pieces && !stopped(); ++piece) {
        work(piece, true);
        report();
    }
}

void SideBySide::Join()
{
    for (std::thread& thread : m_threads) {
        if (thread.joinable())
            thread.join();
    }
    m_threads.clear();
}

} // namespace dbase
