// One settings file as the program holds it for the run: the values read from it and what was
// changed since and not yet written. Every store of the file works on this one object, so that
// a change that cannot be written (a full disk, a folder without the right) stays for the run
// and is written by the next write that succeeds. Keys are those of QSettings ("Dialogs/2bc/X").
#pragma once

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <sys/types.h>

class SettingsFile
{
public:
    // The one object of the file at the path, made at first use; read again when the file changed
    // on the disk since.
    static SettingsFile& Of(const QString& path);

    QVariant Value(const QString& key, const QVariant& fallback) const;
    bool Contains(const QString& key) const;
    // The names of the groups or the keys directly under a group ("" for the top), in order.
    QStringList Children(const QString& group, bool groups) const;
    // The name of a group or key under `parent` (as the file spells it, "" for the top) as the
    // file spells it where it is there in another letter case, the first in order; else `name`.
    QString Spelling(const QString& parent, const QString& name, bool group) const;

    void Set(const QString& key, const QVariant& value);
    // Removes the key and every key under it.
    void Remove(const QString& key);

    // Writes the file when anything is unwritten, merged with what the file holds now: to a
    // file beside it, synced and renamed, so that the old one stays whole until the new one is.
    // False when that failed; the changes then stay unwritten.
    bool Write();
    bool HasUnwritten() const;
    // Drops the changes not written yet: the values are again those of the file.
    void ForgetUnwritten();

    // The system's error number of the last read of the file that failed, while it is there and
    // cannot be read; 0 once it was read.
    int ReadError() const;
    // The error number with which the file could not be read when the run first used it, or 0.
    // A run that did not read the file never writes it: its values are the defaults, and they
    // would take the place of every value stored.
    int NotReadAtStart() const;

    // Opens a file and reads it to its end: 0, or the system's error number. A test replaces it
    // to make a read fail; returns the one it replaces.
    using ReadCheck = int (*)(const QString& path);
    static ReadCheck SetReadCheck(ReadCheck check);

private:
    explicit SettingsFile(QString path);

    struct Stamp
    {
        bool exists = false;
        ino_t inode = 0;
        off_t size = 0;
        qint64 modified = 0; // nanoseconds
        bool operator==(const Stamp&) const = default;
    };
    Stamp Current() const;
    // Reads the file again when it changed on the disk; false when it is there but cannot be read.
    bool Refresh() const;
    static void RemoveFrom(QMap<QString, QVariant>& values, const QString& key);
    // Adds the groups and the name of a key to the spellings, where they are not there yet.
    void AddSpellings(const QString& key) const;
    void IndexSpellings() const;
    void ScheduleWrite();

    const QString m_path;
    mutable QRecursiveMutex m_mutex;
    mutable QMap<QString, QVariant> m_read; // as the file held it when it was last read or written
    mutable QMap<QString, QVariant> m_values; // what the program sees: the read values and changes
    mutable Stamp m_stamp;
    // Every group and key name present (or present earlier in the run), by the spelling of its
    // parent and its name's case folding: a lookup costs the same in a file of any size.
    mutable QHash<QString, QString> m_spellings;
    mutable bool m_loaded = false;
    mutable int m_readError = 0;
    mutable int m_notReadAtStart = 0;
    QMap<QString, QVariant> m_set; // changed and not yet written
    QStringList m_removed;         // removed and not yet written, applied before m_set
    bool m_writeScheduled = false;
};
