#include "dbase/File.h"
#include "dbase/MappedCopy.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace dbase {
namespace {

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

// Under a limit of the address space a mapping may take at most this share of the room the limit
// still leaves, so that the allocations made while a table is held (a sort, a rebuild, a page
// cache) find their room; a larger file is read through the system.
constexpr std::uint64_t kMappedShareOfRoom = 4;

// The room left under the address-space limit in bytes: none when the limit cannot be weighed
// against what the process uses, unlimited (max) when there is no limit.
std::uint64_t AddressSpaceLeft()
{
    rlimit space{};
    if (::getrlimit(RLIMIT_AS, &space) != 0)
        return 0;
    if (space.rlim_cur == RLIM_INFINITY)
        return ~std::uint64_t(0);
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[64] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0)
        return 0;
    const std::uint64_t used =
        std::strtoull(text, nullptr, 10) * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    return space.rlim_cur > used ? space.rlim_cur - used : 0;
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
        Unpublish();
        for (const Mapping* mapping : m_retired)
            Unmap(mapping);
        ::close(m_fd);
    }

    Result<std::size_t> ReadAt(std::uint64_t offset, char* buffer, std::size_t length) override
    {
        if (length - 1 < kMappedReadMax &&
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
        const std::lock_guard holding(m_holding);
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
        const Mapping* mapping = m_mapping.load();
        if (!mapping || size > mapping->length) {
            Unpublish();
            // Kept from one lock to the next, with room for the file as it grows for a while (a
            // mapping beyond the end costs nothing until it is read, and nothing beyond the held
            // length is): mapping anew at each lock costs more than the reads gain. Under a limit
            // of the address space the mapping takes only the file, only while it is held, and
            // only when the file takes no more than its share of the room left.
            const std::uint64_t left = AddressSpaceLeft();
            m_keepMapping = left == ~std::uint64_t(0);
            const std::uint64_t room = m_keepMapping ? size / 8 : 0;
            const std::uint64_t length = (size + room + m_page - 1) / m_page * m_page;
            if (!m_keepMapping && length > left / kMappedShareOfRoom)
                return;
            void* base = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, m_fd, 0);
            // Refused (by that limit, say): the system reads.
            if (base == MAP_FAILED)
                return;
            m_mapping.store(new Mapping{static_cast<const char*>(base), length});
        }
        m_heldLength.store(size, std::memory_order_relaxed);
    }

    void ReleaseLength() override
    {
        const std::lock_guard holding(m_holding);
        m_heldLength.store(0, std::memory_order_relaxed);
        if (m_keepMapping)
            FreeRetired();
        else
            Unpublish();
    }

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

    bool StillAtPath() override
    {
        struct stat open = {};
        struct stat named = {};
        if (::fstat(m_fd, &open) != 0)
            return true; // nothing known against it
        return ::stat(m_path.c_str(), &named) == 0 && named.st_dev == open.st_dev &&
               named.st_ino == open.st_ino;
    }

private:
    // One mapping of the file, never changed once published.
    struct Mapping
    {
        const char* base;
        std::uint64_t length;
    };

    bool ReadMapped(std::uint64_t offset, char* buffer, std::size_t length)
    {
        // Counted before the mapping is taken, so that whoever replaces it knows whether a copy
        // may still read the one it replaced.
        m_copies.fetch_add(1);
        const Mapping* mapping = m_mapping.load();
        const std::uint64_t end = offset + length;
        const std::uint64_t held =
            mapping ? std::min(m_heldLength.load(std::memory_order_relaxed), mapping->length) : 0;
        const bool mapped = end <= held;
        const bool read = mapped && CopyMapped(buffer, mapping->base + offset, length) &&
                          (buffer[length - 1] != 0 || Reaches(mapping->base, end, held));
        m_copies.fetch_sub(1, std::memory_order_release);
        // The file is shorter than the length held: the system reads from now on.
        if (mapped && !read)
            m_heldLength.store(0, std::memory_order_relaxed);
        return read;
    }

    // Whether the file still reaches end, for a copy that ended in a zero byte: a file cut short
    // within a page reads as zeros after its end there. Past such a page every page of the
    // mapping raises a bus error, so one byte of the next page tells, and in the last page held
    // the last byte does, which is never zero in a table that ends with its end mark.
    bool Reaches(const char* base, std::uint64_t end, std::uint64_t held)
    {
        const std::uint64_t nextPage = ((end - 1) / m_page + 1) * m_page;
        char byte = 0;
        if (nextPage < held)
            return CopyMapped(&byte, base + nextPage, 1);
        if (held > end && CopyMapped(&byte, base + held - 1, 1) && byte != 0)
            return true;
        struct stat info
        {};
        return ::fstat(m_fd, &info) == 0 && static_cast<std::uint64_t>(info.st_size) >= end;
    }

    // Takes the mapping from the readers; it is unmapped once no copy may still read from it.
    void Unpublish()
    {
        if (const Mapping* mapping = m_mapping.exchange(nullptr))
            m_retired.push_back(mapping);
        FreeRetired();
    }

    void FreeRetired()
    {
        if (m_retired.empty() || m_copies.load() != 0)
            return;
        for (const Mapping* mapping : m_retired)
            Unmap(mapping);
        m_retired.clear();
    }

    static void Unmap(const Mapping* mapping)
    {
        ::munmap(const_cast<char*>(mapping->base), mapping->length);
        delete mapping;
    }

    int m_fd;
    std::string m_path;
    const std::uint64_t m_page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    // Hold, release and the end of the file one after another.
    std::mutex m_holding;
    // What reads below the held length copy from; null while nothing is mapped.
    std::atomic<const Mapping*> m_mapping{nullptr};
    // Copies that may be reading from a mapping now.
    std::atomic<unsigned> m_copies{0};
    // Taken from the readers, not yet unmapped.
    std::vector<const Mapping*> m_retired;
    // Reads below this come from the mapping; 0 while the length is not held.
    std::atomic<std::uint64_t> m_heldLength{0};
    int m_coherent = -1;       // whether the file system maps coherently; -1 until asked
    bool m_keepMapping = true; // no limit of the address space when the file was mapped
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
