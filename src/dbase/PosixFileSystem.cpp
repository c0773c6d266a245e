#include "dbase/File.h"

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace dbase {
namespace {

// Reads from a mapping meet a file that another program shortened meanwhile as a bus error (the
// pages beyond its end are gone). The copy in progress on that thread then gives up instead.
thread_local sigjmp_buf* t_copyJump = nullptr;
struct sigaction g_previousBusError;

void OnBusError(int signal, siginfo_t* info, void* context)
{
    if (sigjmp_buf* jump = t_copyJump) {
        t_copyJump = nullptr;
        siglongjmp(*jump, 1);
    }
    // Not a copy of ours: whoever handled the signal before does, or the system as if we had
    // never been here.
    const struct sigaction& previous = g_previousBusError;
    if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction) {
        previous.sa_sigaction(signal, info, context);
    } else if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler != SIG_DFL &&
               previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
    } else {
        struct sigaction fallback
        {};
        fallback.sa_handler = SIG_DFL;
        sigaction(SIGBUS, &fallback, nullptr);
        raise(SIGBUS);
    }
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
        sigaction(SIGBUS, &action, &g_previousBusError);
    });
}

// Whether a bus error still reaches OnBusError: a library that installs a handler of its own
// later, or puts back the one it found before ours, takes the signal from the copies, and a file
// cut short under the mapping would then end the process.
bool CatchesBusErrors()
{
    CatchBusErrors();
    struct sigaction present
    {};
    return ::sigaction(SIGBUS, nullptr, &present) == 0 && (present.sa_flags & SA_SIGINFO) != 0 &&
           present.sa_sigaction == OnBusError;
}

// False when the mapped file no longer holds the bytes.
[[gnu::noinline]] bool CopyMapped(char* to, const char* from, std::size_t length)
{
    sigjmp_buf jump;
    if (sigsetjmp(jump, 0) != 0)
        return false;
    t_copyJump = &jump;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(to, from, length);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    t_copyJump = nullptr;
    return true;
}

// File systems whose mappings show every process's writes at once, as reads do: one page cache
// on one machine. On a network file system the writes of another machine need not reach a
// mapping, so reads there always go to the system.
bool MapsCoherently(int fd)
{
    struct statfs info
    {};
    if (::fstatfs(fd, &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case EXT4_SUPER_MAGIC: // also ext2 and ext3
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

// The largest read served from a mapping: a record or a few. Longer reads (scans) go to the
// system, which copies as fast and keeps no pages mapped in the process.
constexpr std::size_t kMappedReadMax = 64 << 10;

Error SystemError(const std::string& path, const char* what, int code = errno)
{
    ErrorKind kind = ErrorKind::Io;
    if (code == ENOSPC || code == EDQUOT || code == EFBIG)
        kind = ErrorKind::DiskFull;
    else if (code == ENOENT)
        kind = ErrorKind::NotFound;
    else if (code == EEXIST)
        kind = ErrorKind::Exists;
    return {kind, path, std::string(what) + ": " + std::strerror(code)};
}

class PosixFile final : public File
{
public:
    PosixFile(int fd, std::string path)
        : m_fd(fd)
        , m_path(std::move(path))
    {}
    ~PosixFile() override
    {
        if (m_map)
            ::munmap(m_map, m_mapLength);
        ::close(m_fd);
    }

    Result<std::size_t> ReadAt(std::uint64_t offset, char* buffer, std::size_t length) override
    {
        if (length <= kMappedReadMax &&
            offset + length <= m_heldLength.load(std::memory_order_relaxed) &&
            ReadMapped(offset, buffer, length))
            return length;
        std::size_t done = 0;
        while (done < length) {
            const ssize_t n =
                ::pread(m_fd, buffer + done, length - done, static_cast<off_t>(offset + done));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return SystemError(m_path, "read");
            }
            if (n == 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        return done;
    }

    Error WriteAt(std::uint64_t offset, std::string_view bytes) override
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pwrite(m_fd, bytes.data() + done, bytes.size() - done,
                                       static_cast<off_t>(offset + done));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return SystemError(m_path, "write");
            }
            if (n == 0)
                return SystemError(m_path, "write", ENOSPC);
            done += static_cast<std::size_t>(n);
        }
        return {};
    }

    Error Sync() override
    {
        if (::fsync(m_fd) != 0)
            return SystemError(m_path, "fsync");
        return {};
    }

    void StartWriteBack(std::uint64_t offset, std::uint64_t length) override
    {
        ::sync_file_range(m_fd, static_cast<off_t>(offset), static_cast<off_t>(length),
                          SYNC_FILE_RANGE_WRITE);
    }

    Error Truncate(std::uint64_t size) override
    {
        if (size < m_heldLength.load(std::memory_order_relaxed))
            m_heldLength.store(size, std::memory_order_relaxed);
        if (::ftruncate(m_fd, static_cast<off_t>(size)) != 0)
            return SystemError(m_path, "truncate");
        return {};
    }

    void HoldLength() override
    {
        m_heldLength.store(0, std::memory_order_relaxed);
        if (m_coherent < 0)
            m_coherent = MapsCoherently(m_fd) ? 1 : 0;
        if (m_coherent == 0 || !CatchesBusErrors())
            return;
        struct stat info
        {};
        if (::fstat(m_fd, &info) != 0 || info.st_size <= 0)
            return;
        const auto size = static_cast<std::uint64_t>(info.st_size);
        if (size > m_mapLength) {
            // Room for the file as it grows for a while; a mapping beyond the end costs nothing
            // until it is read, and nothing beyond the held length is.
            const std::uint64_t page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
            const std::uint64_t length = (size + size / 8 + page - 1) / page * page;
            if (m_map)
                ::munmap(m_map, m_mapLength);
            m_mapLength = 0;
            m_map = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, m_fd, 0);
            if (m_map == MAP_FAILED) {
                m_map = nullptr;
                return;
            }
            m_mapLength = length;
        }
        m_heldLength.store(size, std::memory_order_relaxed);
    }

    void ReleaseLength() override { m_heldLength.store(0, std::memory_order_relaxed); }

    Result<std::uint64_t> Size() override
    {
        struct stat info
        {};
        if (::fstat(m_fd, &info) != 0)
            return SystemError(m_path, "stat");
        return static_cast<std::uint64_t>(info.st_size);
    }

    Error Lock(std::uint64_t start, std::uint64_t length, LockKind kind) override
    {
        struct flock request
        {};
        request.l_type = kind == LockKind::Shared ? F_RDLCK : F_WRLCK;
        request.l_whence = SEEK_SET;
        request.l_start = static_cast<off_t>(start);
        request.l_len = static_cast<off_t>(length);
        while (::fcntl(m_fd, F_OFD_SETLK, &request) != 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EACCES)
                return {ErrorKind::Locked, m_path, "lock held elsewhere"};
            return SystemError(m_path, "lock");
        }
        return {};
    }

    void Unlock(std::uint64_t start, std::uint64_t length) override
    {
        struct flock request
        {};
        request.l_type = F_UNLCK;
        request.l_whence = SEEK_SET;
        request.l_start = static_cast<off_t>(start);
        request.l_len = static_cast<off_t>(length);
        ::fcntl(m_fd, F_OFD_SETLK, &request);
    }

    const std::string& Path() const override { return m_path; }

private:
    bool ReadMapped(std::uint64_t offset, char* buffer, std::size_t length)
    {
        if (length == 0)
            return true;
        if (CopyMapped(buffer, static_cast<const char*>(m_map) + offset, length)) {
            // A file shortened within a page reads as zeros after its end there: the length
            // decides whether a read that ends in a zero byte went past it.
            if (buffer[length - 1] != 0)
                return true;
            struct stat info
            {};
            if (::fstat(m_fd, &info) == 0 &&
                static_cast<std::uint64_t>(info.st_size) >= offset + length)
                return true;
        }
        // The file is shorter than the length held: the system reads from now on.
        m_heldLength.store(0, std::memory_order_relaxed);
        return false;
    }

    int m_fd;
    std::string m_path;
    void* m_map = nullptr;
    std::uint64_t m_mapLength = 0;
    // Reads below this come from the mapping; 0 while the length is not held.
    std::atomic<std::uint64_t> m_heldLength{0};
    int m_coherent = -1; // whether the file system maps coherently; -1 until asked
};

class PosixFileSystem final : public FileSystem
{
public:
    Result<std::unique_ptr<File>> Open(const std::string& path, OpenMode mode) override
    {
        int flags = O_CLOEXEC;
        switch (mode) {
        case OpenMode::Read:
            flags |= O_RDONLY;
            break;
        case OpenMode::ReadWrite:
            flags |= O_RDWR;
            break;
        case OpenMode::CreateNew:
            flags |= O_RDWR | O_CREAT | O_EXCL;
            break;
        }
        const int fd = ::open(path.c_str(), flags, 0666);
        if (fd < 0)
            return SystemError(path, "open");
        struct stat info
        {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return Error{ErrorKind::NotDataFile, path, "not a regular file"};
        }
        return std::unique_ptr<File>(std::make_unique<PosixFile>(fd, path));
    }

    bool Exists(const std::string& path) override { return ::access(path.c_str(), F_OK) == 0; }

    Error Remove(const std::string& path) override
    {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            return SystemError(path, "remove");
        return {};
    }
};

} // namespace

FileSystem& FileSystem::Posix()
{
    static PosixFileSystem instance;
    return instance;
}

} // namespace dbase
