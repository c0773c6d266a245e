#include "platform/DiskSpace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <iterator>
#include <sys/stat.h>
#include <sys/statfs.h>

namespace disk {
namespace {

QString NearestExisting(const QString& path)
{
    QFileInfo info(QDir::cleanPath(QString(path).replace(u'\\', u'/')));
    QString candidate = info.absoluteFilePath();
    while (!candidate.isEmpty() && !QFileInfo::exists(candidate)) {
        const QString parent = QFileInfo(candidate).absolutePath();
        if (parent == candidate)
            return {};
        candidate = parent;
    }
    return candidate;
}

// The kernel's own file systems and those of servers, by the magic number statfs gives.
bool StoresLocalFiles(const QByteArray& native)
{
    struct statfs fs
    {};
    if (statfs(native.constData(), &fs) != 0)
        return false;
    static constexpr unsigned long kViews[] = {
        0x9fa0,     // proc
        0x62656572, // sysfs
        0x64626720, // debugfs
        0x74726163, // tracefs
        0x73636673, // securityfs
        0x27e0eb,   // cgroup
        0x63677270, // cgroup2
        0x1cd1,     // devpts
        0x6165676c, // pstore
        0xcafe4a11, // bpf
        0xde5e81e4, // efivarfs
        0x62656570, // configfs
        0x65735543, // fusectl
        0x42494e4d, // binfmt_misc
        0xf97cff8c, // selinuxfs
        0x19800202, // mqueue
        0x6e736673, // nsfs
        0x6969,     // nfs
        0x517b,     // smb
        0xff534d42, // cifs
        0xfe534d42, // smb2
        0x65735546, // fuse (sshfs and other remote mounts)
        0x01021997, // 9p
    };
    const auto type = static_cast<unsigned long>(fs.f_type) & 0xffffffffUL;
    return std::find(std::begin(kViews), std::end(kViews), type) == std::end(kViews);
}

std::optional<qint64> g_freeBytes;

} // namespace

void SetFreeBytes(std::optional<qint64> bytes)
{
    g_freeBytes = bytes;
}

std::optional<qint64> FreeBytes(const QString& path)
{
    if (g_freeBytes)
        return g_freeBytes;
    const QString existing = NearestExisting(path);
    if (existing.isEmpty())
        return std::nullopt;
    const QStorageInfo storage(existing);
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    const qint64 free = storage.bytesAvailable();
    if (free < 0)
        return std::nullopt;
    return free;
}

bool IsNetworkPath(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (path.startsWith(QStringLiteral("\\\\")) || path.startsWith(QStringLiteral("//")))
        return true;
    const QString existing = NearestExisting(path);
    if (existing.isEmpty())
        return false;
    const QByteArray type = QStorageInfo(existing).fileSystemType().toLower();
    return type.startsWith("nfs") || type == "cifs" || type.startsWith("smb") ||
           type == "fuse.sshfs" || type == "9p";
}

bool HoldsReadableContent(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat status
    {};
    return stat(native.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           StoresLocalFiles(native);
}

bool IsRemovablePath(const QString& path)
{
    const QString existing = NearestExisting(path);
    if (existing.isEmpty())
        return false;
    // The block device of the mount, and the disk it is a partition of: the kernel tells
    // whether that disk is removable (sticks, card readers, optical drives).
    const QString device = QString::fromLocal8Bit(QStorageInfo(existing).device());
    if (!device.startsWith(QStringLiteral("/dev/")))
        return false;
    const QFileInfo block(QStringLiteral("/sys/class/block/") + QFileInfo(device).fileName());
    if (!block.exists())
        return false;
    QString disk = block.canonicalFilePath();
    if (QFileInfo::exists(disk + QStringLiteral("/partition")))
        disk = QFileInfo(disk).absolutePath();
    QFile removable(disk + QStringLiteral("/removable"));
    return removable.open(QIODevice::ReadOnly) && removable.read(1) == "1";
}

} // namespace disk
