#include "platform/DiskSpace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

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

} // namespace

std::optional<qint64> FreeBytes(const QString& path)
{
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
