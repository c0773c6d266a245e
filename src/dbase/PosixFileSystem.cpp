#include "dbase/File.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dbase {
namespace {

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
    ~PosixFile() override { ::close(m_fd); }

    Result<std::size_t> ReadAt(std::uint64_t offset, char* buffer, std::size_t length) override
    {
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
        if (::ftruncate(m_fd, static_cast<off_t>(size)) != 0)
            return SystemError(m_path, "truncate");
        return {};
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

private:
    int m_fd;
    std::string m_path;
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
