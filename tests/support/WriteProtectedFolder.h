// A folder that takes no writes, for the messages that must tell why. A write-protected medium
// is a small file system mounted read-only, seen by the calling thread alone (its own mount
// namespace, which only the administrator may make); a folder closed to the user has its write
// rights taken, which binds everyone but the administrator. Ready() is false where this machine
// can make neither.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sched.h>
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

    // `path` is made if it is missing; it is the folder to protect.
    WriteProtectedFolder(Kind kind, const QString& path)
        : m_kind(kind)
        , m_path(path)
    {
        QDir().mkpath(path);
        if (kind == Kind::NoRight) {
            m_ready =
                ::geteuid() != 0 && QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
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
        if (m_kind == Kind::NoRight)
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    WriteProtectedFolder(const WriteProtectedFolder&) = delete;
    WriteProtectedFolder& operator=(const WriteProtectedFolder&) = delete;

    bool Ready() const { return m_ready; }
    QString Path() const { return m_path; }

private:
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
