#include "platform/ProgramFolder.h"

#include "dbase/SideBySide.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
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

// A shipped file written under a name of its own until it is whole and on the disk.
struct Copy
{
    std::unique_ptr<QTemporaryFile> file;
    QString to;
};

// Writes the copy of a shipped file and lets the disk start on it; none when it cannot be made.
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
    ::sync_file_range(copy.file->handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
    return copy;
}

// The copies are written, all of them, then synced, then given their names, and their folders
// synced last: a run ended on the way, or a power loss, leaves no part of a file under a name
// that a later start would take as complete (that start copies what is still missing), and no
// name whose file could come back empty. Writing them all before the first sync lets the disk
// take them in one go.
void CopyWhole(const QList<std::pair<QString, QString>>& files)
{
    std::vector<Copy> copies;
    for (const auto& [from, to] : files) {
        if (std::optional<Copy> copy = Write(from, to))
            copies.push_back(std::move(*copy));
    }
    // Each sync waits for the disk: a few side by side wait for it together.
    std::vector<char> synced(copies.size(), 0);
    {
        constexpr unsigned kSyncers = 4;
        std::atomic<std::size_t> next{0};
        const auto sync = [&] {
            for (std::size_t i; (i = next++) < copies.size();)
                synced[i] = SyncPath(copies[i].file->handle(), copies[i].file->fileName(), false);
        };
        dbase::SideBySide().Share(kSyncers - 1, sync);
    }
    QSet<QString> folders;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        Copy& copy = copies[i];
        if (!synced[i] || !copy.file->rename(copy.to))
            continue;
        copy.file->setAutoRemove(false);
        folders.insert(QFileInfo(copy.to).absolutePath());
    }
    for (const QString& path : folders) {
        const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
        if (folder >= 0) {
            SyncPath(folder, path, true);
            ::close(folder);
        }
    }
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
    QList<std::pair<QString, QString>> files;
    for (auto folder = missing.cbegin(); folder != missing.cend(); ++folder) {
        QDir().mkpath(folder.key());
        QStringList names;
        for (const auto& [from, to] : folder.value())
            names << QFileInfo(to).fileName();
        RemoveCopiesLeftOf(folder.key(), names);
        files << folder.value();
    }
    CopyWhole(files);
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
