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
#include <future>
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

// What the last filling left to put on the disk: its copies and their folders, and, while the
// mark lay, the copies an earlier start named before it ended without syncing them.
struct Unsynced
{
    QString home;
    QStringList copies;
    QSet<QString> folders;
};

std::mutex& UnsyncedGuard()
{
    static std::mutex guard;
    return guard;
}

std::optional<Unsynced>& Pending()
{
    static std::optional<Unsynced> pending;
    return pending;
}

// Puts the copies on the disk away from the caller, then their folders, then takes the mark
// away; the program's end waits for it.
void SyncInTheBackground(Unsynced unsynced)
{
    unsynced.folders.insert(unsynced.home);
    QThreadPool::globalInstance()->start([unsynced = std::move(unsynced)] {
        bool synced = true;
        for (const QString& path : unsynced.copies) {
            QFile copy(path);
            synced =
                copy.open(QIODevice::ReadOnly) && SyncPath(copy.handle(), path, false) && synced;
        }
        for (const QString& path : unsynced.folders) {
            const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
            synced = folder >= 0 && SyncPath(folder, path, true) && synced;
            if (folder >= 0)
                ::close(folder);
        }
        if (synced)
            QFile::remove(UnsyncedMark(unsynced.home));
    });
}

// Keeps what a filling leaves to sync until SyncCopies; a filling of another folder first sends
// the earlier one's on its way.
void LeaveToSync(Unsynced unsynced)
{
    std::optional<Unsynced> earlier;
    {
        const std::lock_guard lock(UnsyncedGuard());
        earlier.swap(Pending());
        Pending() = std::move(unsynced);
    }
    if (earlier)
        SyncInTheBackground(std::move(*earlier));
}

// What the fillings of this run put into a program folder where nothing lay: the copies that got
// their names, and the mark of unsynced copies where it laid that mark. A first start that ends
// unfinished takes them away again, and nothing else.
struct Made
{
    QString home;
    QStringList copies;
    bool mark = false;
};

std::mutex& MadeGuard()
{
    static std::mutex guard;
    return guard;
}

Made& MadeThisRun()
{
    static Made made;
    return made;
}

void Remember(const QString& home, const QStringList& copies, bool mark)
{
    const std::lock_guard lock(MadeGuard());
    Made& made = MadeThisRun();
    if (made.home != home)
        made = Made{home, {}, false};
    made.copies << copies;
    made.mark = made.mark || mark;
}

// The copies are written, all of them, and given their names only once whole: a run ended on
// the way leaves no part of a file under a name that a later start would take as complete
// (that start copies what is still missing). Writing them all before the first rename lets the
// disk take them in one go. `present` are the shipped files' copies already there.
void CopyWhole(const QList<std::pair<QString, QString>>& files, const QSet<QString>& present,
               const QString& home, bool unsynced)
{
    std::vector<Copy> copies;
    for (const auto& [from, to] : files) {
        if (std::optional<Copy> copy = Write(from, to))
            copies.push_back(std::move(*copy));
    }
    Unsynced left{home, {}, {}};
    // Without the mark (no room left for it, say) nothing would tell the start after a power loss
    // that a copy may have come back empty: each copy is then on the disk before its name.
    const bool marked = copies.empty() || QFile(UnsyncedMark(home)).open(QIODevice::WriteOnly);
    QStringList made;
    for (Copy& copy : copies) {
        if (!marked && !SyncPath(copy.file->handle(), copy.to, false))
            continue;
        // A copy that came back empty gives way to a whole one.
        const bool replaces = present.contains(copy.to);
        if (replaces)
            QFile::remove(copy.to);
        if (!copy.file->rename(copy.to))
            continue;
        copy.file->setAutoRemove(false);
        left.copies << copy.to;
        if (!replaces)
            made << copy.to;
    }
    Remember(home, made, marked && !copies.empty() && !unsynced);
    // While the mark lies, the copies that an earlier start named may not be on the disk yet:
    // they are synced too before the mark goes, or an empty file of the user's would later be
    // taken for one of them.
    if (unsynced) {
        for (const QString& copy : present) {
            if (!left.copies.contains(copy))
                left.copies << copy;
        }
    }
    if (left.copies.isEmpty())
        return;
    for (const QString& copy : left.copies)
        left.folders.insert(QFileInfo(copy).absolutePath());
    LeaveToSync(std::move(left));
}

// Whether the file at `to` is a copy to make (again): missing, or left empty by a power loss
// before the copies were on the disk. `copy` is what lies where the copy goes.
bool ToCopy(const QString& from, const QFileInfo& copy, bool unsynced)
{
    if (!copy.exists())
        return true;
    return unsynced && copy.isFile() && copy.size() == 0 && QFileInfo(from).size() > 0;
}

// What a filling is to do, decided before any copy is written.
struct Plan
{
    QString target;
    bool unsynced = false;
    // The files missing, by the folder they go to.
    QMap<QString, QList<std::pair<QString, QString>>> missing;
    // The shipped files' copies already there that the filling replaces or syncs.
    QSet<QString> present;
    // The missing files, relative to the target.
    QSet<QString> copying;
};

Plan PlanFilling(const QString& source, const QString& target)
{
    Plan plan;
    plan.target = target;
    plan.unsynced = QFileInfo::exists(UnsyncedMark(target));
    const QDir shipped(source);
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = shipped.relativeFilePath(from);
        if (relative.startsWith(kManualFolder + u'/'))
            continue;
        const QString to = target + u'/' + relative;
        const QFileInfo copy(to);
        const bool toCopy = ToCopy(from, copy, plan.unsynced);
        if (copy.isFile() && (toCopy || plan.unsynced))
            plan.present.insert(to);
        if (toCopy) {
            plan.missing[QFileInfo(to).absolutePath()].append({from, to});
            plan.copying.insert(relative);
        }
    }
    return plan;
}

bool HasWork(const Plan& plan)
{
    return !plan.missing.isEmpty() || (plan.unsynced && !plan.present.isEmpty());
}

void Carry(const Plan& plan)
{
    QList<std::pair<QString, QString>> files;
    for (auto folder = plan.missing.cbegin(); folder != plan.missing.cend(); ++folder) {
        QDir().mkpath(folder.key());
        QStringList names;
        for (const auto& [from, to] : folder.value())
            names << QFileInfo(to).fileName();
        RemoveCopiesLeftOf(folder.key(), names);
        files << folder.value();
    }
    CopyWhole(files, plan.present, plan.target, plan.unsynced);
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
// up (its user table made, the sample file opened): a first start cut off on the way leaves it,
// and the next start is the first start again instead of finding a folder without its user table
// or asking for a file where the sample was to open.
QString FirstStartMark(const QString& home)
{
    return home + QStringLiteral("/.ersterstart");
}

// A filling under way on a thread of its own.
struct Filling
{
    QString home;
    QSet<QString> copying;
    std::shared_future<void> done;
};

std::recursive_mutex& FillGuard()
{
    static std::recursive_mutex guard;
    return guard;
}

QString& FilledHome()
{
    static QString filled;
    return filled;
}

std::optional<Filling>& Running()
{
    static std::optional<Filling> running;
    return running;
}

// Waits for the filling under way, if any; the guard is held.
void EndFilling()
{
    if (!Running())
        return;
    Running()->done.wait();
    FilledHome() = Running()->home;
    Running().reset();
}
} // namespace

void StartFilling()
{
    const std::lock_guard lock(FillGuard());
    const QString home = Home();
    if (FilledHome() == home || (Running() && Running()->home == home))
        return;
    EndFilling();
    g_new = QFileInfo::exists(FirstStartMark(home)) ||
            (!QFileInfo::exists(home + QStringLiteral("/DBUSER.DAT")) &&
             !QFileInfo::exists(home + QStringLiteral("/Beispieldateien")));
    QDir().mkpath(home);
    if (g_new)
        QFile(FirstStartMark(home)).open(QIODevice::WriteOnly);
    auto plan = std::make_shared<Plan>(PlanFilling(InstalledData(), home));
    if (!HasWork(*plan)) {
        FilledHome() = home;
        return;
    }
    std::shared_future<void> done;
    try {
        done = std::async(std::launch::async, [plan] { Carry(*plan); }).share();
    } catch (const std::system_error&) {
        // No thread to be had: the copies are made here.
        Carry(*plan);
        FilledHome() = home;
        return;
    }
    Running() = Filling{home, plan->copying, std::move(done)};
}

bool IsNew()
{
    StartFilling();
    return g_new;
}

QString Path()
{
    const std::lock_guard lock(FillGuard());
    StartFilling();
    EndFilling();
    return Home();
}

QString FileToRead(QStringView relative)
{
    {
        const std::lock_guard lock(FillGuard());
        StartFilling();
        if (Running() && Running()->copying.contains(relative.toString()))
            return InstalledData() + u'/' + relative.toString();
    }
    return File(relative);
}

void SyncCopies()
{
    std::optional<Unsynced> pending;
    {
        const std::lock_guard lock(UnsyncedGuard());
        pending.swap(Pending());
    }
    if (pending)
        SyncInTheBackground(std::move(*pending));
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

void LeaveFirstStartUnfinished()
{
    const std::lock_guard lock(FillGuard());
    EndFilling();
    if (!g_new)
        return;
    const QString home = Home();
    // The copies this try made go, giving back the room they took; a file that lay there before
    // stays. They need no syncing any more, and the mark of unsynced copies goes where this try
    // laid it and nothing else is left to sync.
    Made made;
    {
        const std::lock_guard madeLock(MadeGuard());
        if (MadeThisRun().home == home)
            std::swap(made, MadeThisRun());
    }
    for (const QString& copy : made.copies)
        QFile::remove(copy);
    bool leftToSync = false;
    {
        const std::lock_guard unsyncedLock(UnsyncedGuard());
        if (std::optional<Unsynced>& pending = Pending(); pending && pending->home == home) {
            for (const QString& copy : made.copies)
                pending->copies.removeAll(copy);
            if (pending->copies.isEmpty())
                pending.reset();
        }
        leftToSync = Pending() && Pending()->home == home;
    }
    if (made.mark && !leftToSync)
        QFile::remove(UnsyncedMark(home));
    const QDir shipped(InstalledData());
    QStringList folders;
    QDirIterator it(shipped.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = shipped.relativeFilePath(it.next());
        if (relative != kManualFolder && !relative.startsWith(kManualFolder + u'/'))
            folders << home + u'/' + relative;
    }
    // The deepest first; only a folder that holds nothing goes.
    std::sort(folders.begin(), folders.end(), [](const QString& one, const QString& other) {
        return one.count(u'/') > other.count(u'/');
    });
    for (const QString& folder : folders)
        QDir().rmdir(folder);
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
