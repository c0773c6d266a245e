#include "platform/DiskSpace.h"

#include <QDir>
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

} // namespace disk
