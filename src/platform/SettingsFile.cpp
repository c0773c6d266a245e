/*
 * Keeps one shared in-memory picture of each settings file: the values last read, with the pending
 * removals and then the pending changes laid over them. Of finds or makes the object and refreshes
 * it; Set and Remove alter the picture at once and queue a write for the event loop. Write
 * refreshes once more, so that what another program stored meanwhile is merged in, and then
 * replaces the file as a whole. A stamp taken from the file system tells whether the file has to
 * be read again.
 */
#include "platform/SettingsFile.h"

#include "platform/IniWriter.h"
#include "platform/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

int ReadWhole(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // The bytes are thrown away; what counts is whether the file can be read through to its end.
    char buffer[65536];
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A short read is not the end of the file; only a read of 0 bytes is.
        if (got > 0)
            continue;
        if (got < 0 && errno == EINTR)
            continue;
        // Kept before the close, which may set errno itself.
        if (got < 0)
            error = errno;
        break;
    }
    ::close(fd);
    return error;
}

SettingsFile::ReadCheck g_readCheck = ReadWhole;

} // namespace

SettingsFile::ReadCheck SettingsFile::SetReadCheck(ReadCheck check)
{
    return std::exchange(g_readCheck, check);
}

SettingsFile& SettingsFile::Of(const QString& path)
{
    static QMutex mutex;
    // Entries are never erased, so the returned reference and the `this` held by a queued write
    // stay valid.
    static std::map<QString, std::unique_ptr<SettingsFile>> files;
    const QMutexLocker lock(&mutex);
    // Keyed by the absolute path, so a relative and an absolute name of one file share an object.
    std::unique_ptr<SettingsFile>& file = files[QFileInfo(path).absoluteFilePath()];
    if (!file)
        file.reset(new SettingsFile(path));
    // Read again when the file changed on the disk, as a store of Qt's does when it is opened.
    {
        const QMutexLocker fileLock(&file->m_mutex);
        file->Refresh();
    }
    return *file;
}

SettingsFile::SettingsFile(QString path)
    : m_path(std::move(path))
{}

// A file for which stat fails gets the default stamp, the same as a missing one. The inode reveals
// a file replaced by renaming even when size and time are equal.
SettingsFile::Stamp SettingsFile::Current() const
{
    struct stat info
    {};
    if (::stat(QFile::encodeName(m_path).constData(), &info) != 0)
        return {};
    return {true, info.st_ino, info.st_size,
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

bool SettingsFile::Refresh() const
{
    // Taken before the reading: a change made during it leaves an older stamp here, and the next
    // call reads again.
    const Stamp now = Current();
    // Without m_loaded a missing file would match the initial stamp and never count as read.
    if (m_loaded && now == m_stamp)
        return true;
    QMap<QString, QVariant> read;
    if (now.exists) {
        // Read by Qt's own reader: the file reads as it always has. Qt's reader takes a file it
        // cannot read for an empty one, so it is read here first.
        int error = g_readCheck(m_path);
        const QSettings file(m_path, QSettings::IniFormat);
        if (!error && file.status() == QSettings::AccessError)
            error = EIO;
        if (error) {
            m_readError = error;
            // Set only before the first successful read and never cleared, so Write refuses for
            // the rest of the run even if a later read succeeds. Values and stamp stay as they
            // were, and the next call tries again.
            if (!m_loaded && !m_notReadAtStart)
                m_notReadAtStart = error;
            return false;
        }
        for (const QString& key : file.allKeys())
            read.insert(key, file.value(key));
    }
    m_read = read;
    m_stamp = now;
    m_loaded = true;
    m_readError = 0;
    m_values = m_read;
    // Removals go first: after Remove("A") and Set("A/x"), A/x must survive. In the opposite order
    // of calls, Remove has already taken A/x out of m_set.
    for (const QString& key : m_removed)
        RemoveFrom(m_values, key);
    for (auto it = m_set.cbegin(); it != m_set.cend(); ++it)
        m_values.insert(it.key(), it.value());
    IndexSpellings();
    return true;
}

namespace {

// The first letter keeps a group and a key of the same name apart. Group "2BC" under "Dialogs"
// becomes "gdialogs/2bc".
QString SpellingKey(QStringView parent, QStringView name, bool group)
{
    QString key;
    key.reserve(parent.size() + name.size() + 2);
    key += group ? u'g' : u'k';
    key += parent;
    key += u'/';
    key += name;
    return key.toCaseFolded();
}

} // namespace

// "Dialogs/2bc/X" yields the group Dialogs at the top, the group 2bc under "Dialogs" and the key X
// under "Dialogs/2bc". A spelling already present is kept.
void SettingsFile::AddSpellings(const QString& key) const
{
    qsizetype start = 0;
    for (;;) {
        const qsizetype slash = key.indexOf(u'/', start);
        const bool group = slash >= 0;
        const QStringView parent = QStringView(key).left(start > 0 ? start - 1 : 0);
        const QStringView name = QStringView(key).mid(start, group ? slash - start : -1);
        const QString spelling = SpellingKey(parent, name, group);
        if (!m_spellings.contains(spelling))
            m_spellings.insert(spelling, name.toString());
        if (!group)
            return;
        start = slash + 1;
    }
}

void SettingsFile::IndexSpellings() const
{
    m_spellings.clear();
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        AddSpellings(it.key());
}

QString SettingsFile::Spelling(const QString& parent, const QString& name, bool group) const
{
    const QMutexLocker lock(&m_mutex);
    return m_spellings.value(SpellingKey(parent, name, group), name);
}

void SettingsFile::RemoveFrom(QMap<QString, QVariant>& values, const QString& key)
{
    if (key.isEmpty()) {
        values.clear();
        return;
    }
    values.remove(key);
    // With the slash, removing "Dialogs/2" leaves "Dialogs/2bc" alone. The map is sorted, so the
    // keys under one group are adjacent and the loop can stop at the first other key.
    const QString under = key + u'/';
    auto it = values.lowerBound(under);
    while (it != values.end() && it.key().startsWith(under))
        it = values.erase(it);
}

QVariant SettingsFile::Value(const QString& key, const QVariant& fallback) const
{
    const QMutexLocker lock(&m_mutex);
    return m_values.value(key, fallback);
}

bool SettingsFile::Contains(const QString& key) const
{
    const QMutexLocker lock(&m_mutex);
    return m_values.contains(key);
}

QStringList SettingsFile::Children(const QString& group, bool groups) const
{
    const QMutexLocker lock(&m_mutex);
    const QString under = group.isEmpty() ? QString() : group + u'/';
    QStringList names;
    for (auto it = m_values.lowerBound(under); it != m_values.cend() && it.key().startsWith(under);
         ++it) {
        const QString rest = it.key().mid(under.size());
        const qsizetype slash = rest.indexOf(u'/');
        if (groups != (slash >= 0))
            continue;
        const QString name = groups ? rest.left(slash) : rest;
        // Keys of one subgroup follow each other, so comparing with the last name is enough: A/B/x
        // and A/B/y give B once.
        if (names.isEmpty() || names.back() != name)
            names.push_back(name);
    }
    return names;
}

void SettingsFile::Set(const QString& key, const QVariant& value)
{
    const QMutexLocker lock(&m_mutex);
    m_set.insert(key, value);
    m_values.insert(key, value);
    AddSpellings(key);
    ScheduleWrite();
}

void SettingsFile::Remove(const QString& key)
{
    const QMutexLocker lock(&m_mutex);
    RemoveFrom(m_set, key);
    RemoveFrom(m_values, key);
    // Noted even when no such key is known here, because the file may have gained it by the time
    // it is written.
    m_removed.push_back(key);
    ScheduleWrite();
}

bool SettingsFile::HasUnwritten() const
{
    const QMutexLocker lock(&m_mutex);
    return !m_set.isEmpty() || !m_removed.isEmpty();
}

void SettingsFile::ForgetUnwritten()
{
    // A write already queued still runs, finds nothing pending and leaves the file alone.
    const QMutexLocker lock(&m_mutex);
    m_set.clear();
    m_removed.clear();
    m_values = m_read;
    IndexSpellings();
}

int SettingsFile::ReadError() const
{
    const QMutexLocker lock(&m_mutex);
    return m_readError;
}

int SettingsFile::NotReadAtStart() const
{
    const QMutexLocker lock(&m_mutex);
    return m_notReadAtStart;
}

void SettingsFile::ScheduleWrite()
{
    // As QSettings does: what was changed is written once the program is back in its event
    // loop, so that a run that ends unexpectedly keeps it.
    QCoreApplication* application = QCoreApplication::instance();
    // The caller holds m_mutex. Many changes in one pass of the event loop share one write; a
    // change from another thread, or without an application, waits for a later write.
    if (m_writeScheduled || !application || QThread::currentThread() != application->thread())
        return;
    m_writeScheduled = true;
    QTimer::singleShot(0, application, [this] {
        {
            const QMutexLocker lock(&m_mutex);
            // Cleared before writing, so that a change made from here on queues its own write.
            m_writeScheduled = false;
        }
        Write();
    });
}

bool SettingsFile::Write()
{
    const QMutexLocker lock(&m_mutex);
    if (m_set.isEmpty() && m_removed.isEmpty())
        return true;
    // A file that is there but cannot be read is not replaced by the changes alone.
    if (!Refresh() || m_notReadAtStart || !QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QSaveFile file(m_path);
    // Never in place: a disk without room for the whole file keeps the old one.
    file.setDirectWriteFallback(false);
    // Made after the refresh, so it holds the file's present values as well as the changes.
    const QByteArray text = IniText(m_values);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    if (!CommitSaveFile(file))
        return false;
    // Reached only after the commit. The new stamp keeps the next refresh from reading back what
    // was just written.
    m_read = m_values;
    m_stamp = Current();
    m_set.clear();
    m_removed.clear();
    return true;
}
