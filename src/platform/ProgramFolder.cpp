#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace ProgramFolder {
namespace {

// The manual is the program's own and follows each new version; every other file is the
// user's once it has been copied.
bool Renewed(const QString& relative, const QString& from, const QString& to)
{
    if (!relative.startsWith(QStringLiteral("Handbuch/")))
        return false;
    const QFileInfo shipped(from);
    const QFileInfo kept(to);
    return shipped.size() != kept.size() || shipped.lastModified() > kept.lastModified();
}

void FillFrom(const QString& source, const QString& target)
{
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = QDir(source).relativeFilePath(from);
        const QString to = target + u'/' + relative;
        if (QFile::exists(to)) {
            if (!Renewed(relative, from, to) || !QFile::remove(to))
                continue;
        }
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (QFile::copy(from, to))
            QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
    }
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
}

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
        g_new = !QFileInfo::exists(home + QStringLiteral("/DBUSER.DAT")) &&
                !QFileInfo::exists(home + QStringLiteral("/Beispieldateien"));
        QDir().mkpath(home);
        FillFrom(InstalledData(), home);
        filled = home;
    }
    return home;
}

QString File(QStringView relative)
{
    return Path() + u'/' + relative.toString();
}

} // namespace ProgramFolder
