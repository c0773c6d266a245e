#include "dbase/SideBySide.h"

#include <exception>

namespace dbase {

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

void SideBySide::Share(unsigned helpers, const std::function<void()>& job)
{
    for (unsigned h = 0; h < helpers; ++h) {
        if (!Start(job))
            break;
    }
    job();
    Join();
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
