#include "platform/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace TempFolder {

QString Path()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tolvarin-XXXXXX"));
    return folder.path();
}

std::unique_ptr<QTemporaryFile> NewFile(const QString& suffix)
{
    auto file = std::make_unique<QTemporaryFile>(Path() + QStringLiteral("/XXXXXX") + suffix);
    if (!file->open())
        return nullptr;
    return file;
}

void RemoveMade(const QString& path)
{
    if (path.isEmpty())
        return;
    QFile::remove(path);
    const QString folder = QFileInfo(path).absolutePath();
    if (folder != Path())
        QDir().rmdir(folder);
}

} // namespace TempFolder
