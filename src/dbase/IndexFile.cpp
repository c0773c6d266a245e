#include "dbase/IndexFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace dbase {
namespace {

// The lock lies far beyond any data, so that it never collides with what others lock on purpose.
constexpr off_t kLockOffset = 0x7FFFFFF0;
constexpr auto kLockWait = std::chrono::milliseconds(1500);
// The longest pause between two tries: a long run of another user (a delete of many records)
// gives the file free between its groups for a few hundredths of a second only.
constexpr auto kLongestPause = std::chrono::milliseconds(2);
// A replaced file from this length on is closed on a thread of its own.
constexpr off_t kCloseAsideFrom = 16 << 20;

std::function<bool()>& WriteGate()
{
    static std::function<bool()> gate;
    return gate;
}

Error SystemError(const std::string& path, const char* what)
{
    // A file the system lets grow no further has no room, as for the table's own files.
    const int code = errno;
    return {code == ENOSPC || code == EDQUOT || code == EFBIG ? ErrorKind::DiskFull : ErrorKind::Io,
            path, std::string(what) + ": " + std::strerror(code)};
}

} // namespace

IndexFile::~IndexFile()
{
    Close();
}

void IndexFile::SetWriteGate(std::function<bool()> gate)
{
    WriteGate() = std::move(gate);
}

namespace {
bool g_diskFull = false;
std::optional<std::uint64_t> g_freeBytes;
} // namespace

void IndexFile::SetDiskFull(bool full)
{
    g_diskFull = full;
}

void IndexFile::SetFreeBytes(std::optional<std::uint64_t> bytes)
{
    g_freeBytes = bytes;
}

std::uint64_t IndexFile::FreeBytes(const std::string& path)
{
    if (g_freeBytes)
        return *g_freeBytes;
    if (g_diskFull)
        return 0;
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    struct statvfs info
    {};
    if (::statvfs(folder.c_str(), &info) != 0)
        return ~std::uint64_t(0) / 2;
    return std::uint64_t(info.f_bavail) * info.f_frsize;
}

bool IndexFile::RefusedAsFull(int fd, std::uint64_t offset, std::size_t size)
{
    struct stat st
    {};
    return g_diskFull && ::fstat(fd, &st) == 0 &&
           offset + size > static_cast<std::uint64_t>(st.st_size);
}

Error IndexFile::Open(const std::string& path, bool writable)
{
    Close();
    m_fd = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    // A file the user may only read is still read; changes to it fail when they are tried.
    if (m_fd < 0 && writable && (errno == EACCES || errno == EROFS || errno == EPERM))
        m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        if (errno == ENOENT)
            return {ErrorKind::NotFound, path, "index file missing"};
        return SystemError(path, "open");
    }
    m_path = path;
    return {};
}

void IndexFile::Close()
{
    if (m_fd < 0)
        return;
    Unlock();
    // The last descriptor of a file that a rebuild renamed over frees its pages and blocks, which
    // takes about as long as writing them did: that happens aside, nobody waits for it.
    struct stat st
    {};
    bool aside = false;
    if (::fstat(m_fd, &st) == 0 && st.st_nlink == 0 && st.st_size >= kCloseAsideFrom) {
        try {
            std::thread([fd = m_fd] { ::close(fd); }).detach();
            aside = true;
        } catch (const std::system_error&) {
        }
    }
    if (!aside)
        ::close(m_fd);
    m_fd = -1;
}

Error IndexFile::Read(std::uint64_t offset, void* buffer, std::size_t size) const
{
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(m_fd, out + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return SystemError(m_path, "read");
        if (n == 0)
            return {ErrorKind::Damaged, m_path, "read beyond the end of the index"};
        done += static_cast<std::size_t>(n);
    }
    return {};
}

Error IndexFile::Write(std::uint64_t offset, const void* buffer, std::size_t size)
{
    if (WriteGate() && !WriteGate()())
        return {ErrorKind::Io, m_path, "write refused by the test gate"};
    if (RefusedAsFull(m_fd, offset, size))
        return {ErrorKind::DiskFull, m_path, "disk full (test)"};
    const auto* in = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(m_fd, in + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return SystemError(m_path, "write");
        done += static_cast<std::size_t>(n);
    }
    return {};
}

Error IndexFile::WriteRun(std::uint64_t offset, std::span<const std::uint8_t* const> pieces,
                          std::size_t pieceSize)
{
    // The test hooks judge each piece as a write of its own: a refusal halfway leaves the pieces
    // before it written, as a cut-off run would.
    if (WriteGate() || g_diskFull) {
        for (const std::uint8_t* piece : pieces) {
            if (Error error = Write(offset, piece, pieceSize))
                return error;
            offset += pieceSize;
        }
        return {};
    }
    std::vector<iovec> vector(std::min<std::size_t>(pieces.size(), IOV_MAX));
    std::size_t next = 0; // the first piece not yet written completely
    std::size_t skip = 0; // bytes of it already written
    while (next < pieces.size()) {
        const std::size_t count = std::min(pieces.size() - next, vector.size());
        for (std::size_t i = 0; i < count; ++i)
            vector[i] = {const_cast<std::uint8_t*>(pieces[next + i]), pieceSize};
        vector[0].iov_base = static_cast<char*>(vector[0].iov_base) + skip;
        vector[0].iov_len -= skip;
        const ssize_t n = ::pwritev(m_fd, vector.data(), static_cast<int>(count),
                                    static_cast<off_t>(offset + next * pieceSize + skip));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return SystemError(m_path, "write");
        const std::size_t done = skip + static_cast<std::size_t>(n);
        next += done / pieceSize;
        skip = done % pieceSize;
    }
    return {};
}

Error IndexFile::Sync()
{
    if (::fdatasync(m_fd) != 0)
        return SystemError(m_path, "sync");
    return {};
}

std::uint64_t IndexFile::Size() const
{
    struct stat st
    {};
    if (::fstat(m_fd, &st) != 0)
        return 0;
    return static_cast<std::uint64_t>(st.st_size);
}

Error IndexFile::Lock(IndexLock kind, bool wait)
{
    if (kind == IndexLock::None) {
        Unlock();
        return {};
    }
    struct flock lock
    {};
    lock.l_type = kind == IndexLock::Write ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kLockOffset;
    lock.l_len = 1;
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::fcntl(m_fd, F_OFD_SETLK, &lock) == 0) {
            m_lock = kind;
            return {};
        }
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            return SystemError(m_path, "lock");
        if (!wait || std::chrono::steady_clock::now() >= deadline)
            return {ErrorKind::Locked, m_path, "index in use by another writer"};
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, kLongestPause);
    }
}

void IndexFile::Unlock()
{
    if (m_lock == IndexLock::None || m_fd < 0)
        return;
    struct flock lock
    {};
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kLockOffset;
    lock.l_len = 1;
    ::fcntl(m_fd, F_OFD_SETLK, &lock);
    m_lock = IndexLock::None;
}

bool IndexFile::Replaced() const
{
    struct stat held
    {
    }, named{};
    if (::fstat(m_fd, &held) != 0 || ::stat(m_path.c_str(), &named) != 0)
        return true;
    return held.st_ino != named.st_ino || held.st_dev != named.st_dev;
}

} // namespace dbase
