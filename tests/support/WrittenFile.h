// Writes a test's file whole; false when it could not be written.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

[[nodiscard]] inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
