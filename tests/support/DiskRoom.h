// Lets no file grow beyond the given size, as a disk with that little room left would: the
// system refuses the write (EFBIG) instead of ending the program. Free() makes room again.
#pragma once

#include <csignal>
#include <sys/resource.h>

class DiskRoom
{
public:
    explicit DiskRoom(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~DiskRoom() { Free(); }
    DiskRoom(const DiskRoom&) = delete;
    DiskRoom& operator=(const DiskRoom&) = delete;

    void Free()
    {
        if (m_freed)
            return;
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
        m_freed = true;
    }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
    bool m_freed = false;
};
