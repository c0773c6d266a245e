// A folder that takes no writes, for the messages that must tell why. A write-protected medium
// is a small file system mounted read-only, seen by the calling thread alone (its own mount
// namespace, which only the administrator may make); a folder closed to the user has its write
// rights taken, or, for the administrator whom rights do not bind, is made unchangeable (what
// "chattr +i" does). Files put there before stay. Ready() is false where this machine can make
// neither.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

class WriteProtectedFolder
{
public:
    enum class Kind
    {
        Medium,  // the whole medium takes no writes
        NoRight, // the user may not write into the folder
    };

    // `path` is made if it is missing; it is the folder to protect. For NoRight it may also be a
    // file there is, which then takes no writes.
    WriteProtectedFolder(Kind kind, const QString& path)
        : m_kind(kind)
        , m_path(path)
    {
        QDir().mkpath(path);
        if (kind == Kind::NoRight) {
            m_ready = ::geteuid() != 0
                          ? QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner)
                          : SetUnchangeable(path, true);
            return;
        }
        if (::geteuid() != 0 || !OwnMountNamespace())
            return;
        m_ready = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", MS_RDONLY,
                          "size=16m") == 0;
    }
    ~WriteProtectedFolder()
    {
        if (!m_ready)
            return;
        if (m_kind == Kind::NoRight && ::geteuid() == 0)
            SetUnchangeable(m_path, false);
        else if (m_kind == Kind::NoRight)
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    WriteProtectedFolder(const WriteProtectedFolder&) = delete;
    WriteProtectedFolder& operator=(const WriteProtectedFolder&) = delete;

    bool Ready() const { return m_ready; }
    QString Path() const { return m_path; }

private:
    static bool SetUnchangeable(const QString& path, bool on)
    {
        const bool folder = QFileInfo(path).isDir();
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_RDONLY | (folder ? O_DIRECTORY : 0));
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    // Mounts made after this stay within the calling thread and vanish with the test.
    static bool OwnMountNamespace()
    {
        static const bool own = ::unshare(CLONE_NEWNS) == 0 &&
                                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return own;
    }

    Kind m_kind;
    QString m_path;
    bool m_ready = false;
};
