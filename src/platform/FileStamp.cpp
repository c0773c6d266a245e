/*
 * Identifies a file's content by its size, a colon and the raw SHA-256 bytes; empty when reading
 * fails.
 */
#include "platform/FileStamp.h"

#include <QCryptographicHash>
#include <QFile>

QByteArray FileStamp(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return QByteArray::number(file.size()) + ':' + hash.result();
}
