// A stand-in for the scanner helper program: a shell script of the given lines, written as
// "tolvarin-scan" into the folder and made executable. Its path, or empty where it could not be
// written.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

inline QString WriteStandInScanHelper(const QTemporaryDir& folder, const QString& lines)
{
    const QString path = folder.filePath(QStringLiteral("tolvarin-scan"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write((QStringLiteral("#!/bin/sh\n") + lines).toUtf8()) < 0)
        return {};
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner) ? path : QString();
}
