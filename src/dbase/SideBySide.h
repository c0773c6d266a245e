// Jobs that run side by side, each on a thread of its own where the system gives one. Where it
// refuses a thread (no processes or memory for another), the job runs on the calling thread
// instead: the work is done all the same, only later, and nothing ends the program.
#pragma once

#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace dbase {

class SideBySide
{
public:
    SideBySide() = default;
    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;
    // Waits for every job started.
    ~SideBySide();

    // Starts the job on a thread of its own; false, and the job not run, when the system refuses
    // the thread.
    bool Start(std::function<void()> job);
    // Starts the job on a thread of its own, or runs it here and now when the system refuses one.
    void Run(const std::function<void()>& job);
    // A job that takes its work piece by piece from what it shares with its copies: run on up to
    // helpers threads of its own, as many as the system gives, and here; returns once all ended.
    void Share(unsigned helpers, const std::function<void()>& job);
    // Works pieces 0 to pieces - 1 with work(piece, here) on up to workers threads of their own,
    // each taking the next piece not yet taken, while this thread calls report every 10 ms until
    // they have all ended; with fewer than two workers, or none to be had, the pieces are worked
    // here in order (here true), report after each. No further piece is taken once stopped says
    // so (it and work are called from the threads).
    void ShareAndReport(unsigned workers, std::size_t pieces,
                        const std::function<void(std::size_t piece, bool here)>& work,
                        const std::function<void()>& report, const std::function<bool()>& stopped);
    // Waits for every job started so far.
    void Join();
    // How many of the jobs got a thread.
    std::size_t Started() const { return m_threads.size(); }

private:
    std::vector<std::thread> m_threads;
};

} // namespace dbase
