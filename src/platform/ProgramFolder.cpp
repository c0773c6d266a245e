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
#include <memory>
#include <mutex>
#include <optional>
#include <unistd.h>
#include <vector>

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

std::function<void(const QString&)>& SyncWatch()
{
    static std::function<void(const QString&)> watch;
    return watch;
}

bool SyncPath(int fd, const QString& path, bool folder)
{
    if (SyncWatch()) {
        static std::mutex watching;
        const std::lock_guard lock(watching);
        SyncWatch()(path);
    }
    return (folder ? ::fsync(fd) : ::fdatasync(fd)) == 0;
}

// A shipped file written under a name of its own until it is whole.
struct Copy
{
    std::unique_ptr<QTemporaryFile> file;
    QString to;
};

// Writes the copy of a shipped file under a name of its own; none when it cannot be made.
std::optional<Copy> Write(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return std::nullopt;
    Copy copy{std::make_unique<QTemporaryFile>(to + QStringLiteral(".XXXXXX") + kCopyEnding), to};
    if (!copy.file->open())
        return std::nullopt;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError || copy.file->write(bytes) != bytes.size() ||
        !copy.file->flush())
        return std::nullopt;
    // Readable by all and writable by its owner, as a file the user made.
    copy.file->setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                              QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    return copy;
}

// Lies in the program folder from before its copies get their names until they are all on the
// disk: after a power loss in between, a copy may come back under its name but empty, and the
// next start, finding this mark, copies such a file again.
QString UnsyncedMark(const QString& home)
{
    return home + QStringLiteral("/.ungesichert");
}

// Puts the copies on the disk away from the start, then their folders, then takes the mark
// away; the program's end waits for it. A sync per file before the start goes on would cost the
// first start more than the rest of it.
void SyncInTheBackground(QStringList copies, QSet<QString> folders, const QString& home)
{
    folders.insert(home);
    QThreadPool::globalInstance()->start([copies = std::move(copies), folders = std::move(folders),
                                          home] {
        bool synced = true;
        for (const QString& path : copies) {
            QFile copy(path);
            synced =
                copy.open(QIODevice::ReadOnly) && SyncPath(copy.handle(), path, false) && synced;
        }
        for (const QString& path : folders) {
            const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
            synced = folder >= 0 && SyncPath(folder, path, true) && synced;
            if (folder >= 0)
                ::close(folder);
        }
        if (synced)
            QFile::remove(UnsyncedMark(home));
    });
}

// The copies are written, all of them, and given their names only once whole: a run ended on
// the way leaves no part of a file under a name that a later start would take as complete
// (that start copies what is still missing). Writing them all before the first rename lets the
// disk take them in one go.
void CopyWhole(const QList<std::pair<QString, QString>>& files, const QString& home)
{
    std::vector<Copy> copies;
    for (const auto& [from, to] : files) {
        if (std::optional<Copy> copy = Write(from, to))
            copies.push_back(std::move(*copy));
    }
    if (copies.empty())
        return;
    QFile(UnsyncedMark(home)).open(QIODevice::WriteOnly);
    QStringList named;
    QSet<QString> folders;
    for (Copy& copy : copies) {
        // A copy that came back empty gives way to a whole one.
        QFile::remove(copy.to);
        if (!copy.file->rename(copy.to))
            continue;
        copy.file->setAutoRemove(false);
        named << copy.to;
        folders.insert(QFileInfo(copy.to).absolutePath());
    }
    SyncInTheBackground(std::move(named), std::move(folders), home);
}

// Whether the file at `to` is a copy to make (again): missing, or left empty by a power loss
// before the copies were on the disk.
bool ToCopy(const QString& from, const QString& to, bool unsynced)
{
    const QFileInfo copy(to);
    if (!copy.exists())
        return true;
    return unsynced && copy.isFile() && copy.size() == 0 && QFileInfo(from).size() > 0;
}

void FillFrom(const QString& source, const QString& target)
{
    // The files missing, by the folder they go to.
    QMap<QString, QList<std::pair<QString, QString>>> missing;
    const bool unsynced = QFileInfo::exists(UnsyncedMark(target));
    const QDir shipped(source);
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = shipped.relativeFilePath(from);
        const QString to = target + u'/' + relative;
        if (relative.startsWith(kManualFolder + u'/') || !ToCopy(from, to, unsynced))
            continue;
        missing[QFileInfo(to).absolutePath()].append({from, to});
    }
    QList<std::pair<QString, QString>> files;
    for (auto folder = missing.cbegin(); folder != missing.cend(); ++folder) {
        QDir().mkpath(folder.key());
        QStringList names;
        for (const auto& [from, to] : folder.value())
            names << QFileInfo(to).fileName();
        RemoveCopiesLeftOf(folder.key(), names);
        files << folder.value();
    }
    CopyWhole(files, target);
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

void SetSyncWatch(std::function<void(const QString&)> watch)
{
    SyncWatch() = std::move(watch);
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
