#include "platform/FolderLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int (*g_lockCall)(int, int) = nullptr;

int LockFile(int fd, int operation)
{
    return g_lockCall ? g_lockCall(fd, operation) : ::flock(fd, operation);
}

} // namespace

void FolderLock::SetLockCall(int (*call)(int fd, int operation))
{
    g_lockCall = call;
}

FolderLock::~FolderLock()
{
    Release();
}

FolderLock::Result FolderLock::Take(const QString& path)
{
    Release();
    const QByteArray name = QFile::encodeName(path);
    // The holder removes the file as it lets go, so a lock taken on a file that has just lost
    // its name is no lock at all: such a take is tried again on the file now under the name.
    // (Bounded, should the file lose its name under every try.)
    for (int tries = 0; tries < 100; ++tries) {
        // Whether this take made the file: one that is not taken is then removed again, so a
        // folder that keeps no locks is left without a lock file that nobody holds.
        bool created = true;
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) {
            created = false;
            fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT)
                continue; // its holder let go in between
        }
        if (fd < 0)
            return Result::Failed;
        int locked;
        do
            locked = LockFile(fd, LOCK_EX | LOCK_NB);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const int error = errno;
            if (created && error != EWOULDBLOCK)
                ::unlink(name.constData());
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Result::Held;
            // A network folder without a lock service refuses every lock, though its files
            // can be written.
            if (error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL)
                return Result::Unsupported;
            return Result::Failed;
        }
        struct stat opened
        {};
        struct stat named
        {};
        if (::fstat(fd, &opened) == 0 && ::stat(name.constData(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            m_path = path;
            m_fd = fd;
            return Result::Taken;
        }
        ::close(fd);
    }
    return Result::Failed;
}

void FolderLock::Release()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that nobody takes the lock on a file without a name.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}
