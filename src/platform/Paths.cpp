/*
 * Maps stored paths to files on a case-sensitive file system. Companion builds a name and lets
 * Resolve look for it in any letter case; SameFileOrPath compares names first and falls back on
 * SameFile.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace paths {

QString FromStored(const QString& path)
{
    return QString(path).replace(u'\\', u'/');
}

QString Resolve(const QString& path)
{
    const QString plain = FromStored(path);
    if (plain.isEmpty() || QFileInfo::exists(plain))
        return plain;
    const QStringList parts = plain.split(u'/');
    // A relative path is walked from ".": daten\kunde.dat may become ./Daten, then
    // ./Daten/Kunde.dat, and loses the ./ at the end.
    QString resolved = plain.startsWith(u'/') ? QStringLiteral("/") : QStringLiteral(".");
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty() || part == u'.')
            continue;
        QString next = QDir(resolved).filePath(part);
        // An exact name wins over one in other letter case; the folder is listed only when the
        // exact one is missing.
        if (!QFileInfo::exists(next)) {
            const QStringList entries =
                QDir(resolved).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
            bool found = false;
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    next = QDir(resolved).filePath(entry);
                    found = true;
                    break;
                }
            }
            // One unmatched part gives up the whole walk, so no half-corrected path is returned.
            if (!found)
                return plain;
        }
        resolved = next;
    }
    if (!plain.startsWith(u'/') && resolved.startsWith(QStringLiteral("./")))
        resolved.remove(0, 2);
    return resolved;
}

QString Companion(const QString& file, QStringView extension)
{
    const QString plain = FromStored(file);
    const qsizetype slash = plain.lastIndexOf(u'/');
    const qsizetype dot = plain.lastIndexOf(u'.');
    // A dot before the last slash belongs to a folder: in Kunden.v2/Liste the dot is at 6 and the
    // slash at 9, so nothing is cut off.
    const QString base = dot > slash ? plain.left(dot) : plain;
    const QString wanted = base + u'.' + extension.toString().toLower();
    const QString existing = Resolve(wanted);
    return QFileInfo::exists(existing) ? existing : wanted;
}

bool SameFile(const QString& a, const QString& b)
{
    struct stat first
    {
    }, second{};
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    // Inode numbers are unique only within one device, so both must match; stat follows symbolic
    // links, so a link equals its target.
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool SameFileOrPath(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath() || SameFile(a, b);
}

} // namespace paths
