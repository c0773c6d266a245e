#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThreadPool>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace ProgramFolder {
namespace {

const QString kManualFolder = QStringLiteral("Handbuch");

// A copy is written under the shipped name, six random characters and this ending until it is
// whole. A run ended mid-copy leaves it behind, and only a copy that never got its name does, so
// the next start, which copies that file again, knows such a name as its own leftover.
const QString kCopyEnding = QStringLiteral(".kopie~");

bool IsCopyLeftOf(const QString& entry, const QString& name)
{
    return entry.size() == name.size() + 7 + kCopyEnding.size() && entry.startsWith(name) &&
           entry.at(name.size()) == u'.' && entry.endsWith(kCopyEnding);
}

// Removes what copies of the given files cut off by an earlier run left in their folder.
void RemoveCopiesLeftOf(const QString& folder, const QStringList& names)
{
    const QStringList left =
        QDir(folder).entryList({u'*' + kCopyEnding}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : left) {
        if (std::any_of(names.begin(), names.end(),
                        [&](const QString& name) { return IsCopyLeftOf(entry, name); }))
            QFile::remove(folder + u'/' + entry);
    }
}

// Copies a shipped file. The copy gets its name only once it is whole, so that a run ended
// mid-copy leaves no part of a file that a later start would take as complete: that start
// copies what is still missing. The copy is not synced here: a sync per file costs the first
// start more than the rest of it while the disk is busy, and these are defaults that a lost
// copy brings back.
bool CopyWhole(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QTemporaryFile copy(to + QStringLiteral(".XXXXXX") + kCopyEnding);
    if (!copy.open())
        return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError || copy.write(bytes) != bytes.size() ||
        !copy.flush())
        return false;
    // Readable by all and writable by its owner, as a file the user made.
    copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                        QFile::ReadGroup | QFile::ReadOther);
    if (!copy.rename(to))
        return false;
    copy.setAutoRemove(false);
    return true;
}

// Writes the copies to the disk away from the start, one after another; the program's end
// waits for it.
void SyncInTheBackground(QStringList copies)
{
    QThreadPool::globalInstance()->start([copies = std::move(copies)] {
        QSet<QString> folders;
        for (const QString& path : copies) {
            QFile copy(path);
            if (copy.open(QIODevice::ReadOnly))
                ::fdatasync(copy.handle());
            folders.insert(QFileInfo(path).absolutePath());
        }
        for (const QString& path : folders) {
            const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
            if (folder >= 0) {
                ::fsync(folder);
                ::close(folder);
            }
        }
    });
}

void FillFrom(const QString& source, const QString& target)
{
    // The files missing, by the folder they go to.
    QMap<QString, QList<std::pair<QString, QString>>> missing;
    const QDir shipped(source);
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = shipped.relativeFilePath(from);
        const QString to = target + u'/' + relative;
        if (relative.startsWith(kManualFolder + u'/') || QFile::exists(to))
            continue;
        missing[QFileInfo(to).absolutePath()].append({from, to});
    }
    QStringList copies;
    for (auto folder = missing.cbegin(); folder != missing.cend(); ++folder) {
        QDir().mkpath(folder.key());
        QStringList names;
        for (const auto& [from, to] : folder.value())
            names << QFileInfo(to).fileName();
        RemoveCopiesLeftOf(folder.key(), names);
        for (const auto& [from, to] : folder.value()) {
            if (CopyWhole(from, to))
                copies << to;
        }
    }
    if (!copies.isEmpty())
        SyncInTheBackground(std::move(copies));
}

} // namespace

QString Home()
{
    const QString moved = qEnvironmentVariable("TOLVARIN_HOME");
    if (!moved.isEmpty())
        return QDir(moved).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool IsMoved()
{
    return !qEnvironmentVariable("TOLVARIN_HOME").isEmpty();
}

QString InstalledData()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tolvarin"))
        .absolutePath();
}

namespace {
bool g_new = false;

// Lies in a new program folder from before its filling until the first start has set the folder
// up (its user table made): a first start cut off on the way leaves it, and the next start is
// the first start again instead of finding a folder without its user table.
QString FirstStartMark(const QString& home)
{
    return home + QStringLiteral("/.ersterstart");
}
} // namespace

bool IsNew()
{
    Path();
    return g_new;
}

QString Path()
{
    static QString filled;
    const QString home = Home();
    if (filled != home) {
        g_new = QFileInfo::exists(FirstStartMark(home)) ||
                (!QFileInfo::exists(home + QStringLiteral("/DBUSER.DAT")) &&
                 !QFileInfo::exists(home + QStringLiteral("/Beispieldateien")));
        QDir().mkpath(home);
        if (g_new)
            QFile(FirstStartMark(home)).open(QIODevice::WriteOnly);
        FillFrom(InstalledData(), home);
        filled = home;
    }
    return home;
}

void EndFirstStart()
{
    if (IsNew())
        QFile::remove(FirstStartMark(Home()));
}

QString Manual()
{
    return InstalledData() + u'/' + kManualFolder + QStringLiteral("/index.html");
}

QString File(QStringView relative)
{
    return Path() + u'/' + relative.toString();
}

} // namespace ProgramFolder
