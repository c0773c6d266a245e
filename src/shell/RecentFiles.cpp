/*
 * Keeps the recently opened files as four numbered entries in the settings store and holds no copy
 * in memory, so each call reads the store afresh. Add rewrites all four places and closes gaps,
 * while Remove only empties one; List skips such a gap, but First shows it as empty.
 */
#include "shell/RecentFiles.h"

#include "foundation/GermanText.h"
#include "foundation/LString.h"
#include "platform/Settings.h"

namespace RecentFiles {
namespace {

const QString kSection = QStringLiteral("LastFiles\\");

QString Name(int n)
{
    return QStringLiteral("Datei_") + QString::number(n);
}

} // namespace

QStringList List()
{
    const Settings settings;
    QStringList list;
    for (int n = 1; n <= 4; ++n) {
        const QString path = LString(settings.String(kSection, Name(n))).TrimRight();
        if (!path.isEmpty())
            list << path;
    }
    return list;
}

QString First()
{
    return LString(Settings().String(kSection, Name(1))).TrimRight();
}

void Add(const QString& path)
{
    if (path.isEmpty())
        return;
    Settings settings;
    QStringList list{path};
    const QString key = MakeUpperGerman(path);
    // The old entries are read before any place is overwritten. With A, B, C, D stored, adding E
    // gives E, A, B, C, and adding c gives c, A, B, D.
    for (int n = 1; n <= 4 && list.size() < 4; ++n) {
        const QString stored = settings.String(kSection, Name(n));
        if (!stored.isEmpty() && MakeUpperGerman(stored) != key)
            list << stored;
    }
    for (int n = 1; n <= 4; ++n)
        settings.SetValue(kSection, Name(n), n <= list.size() ? list[n - 1] : QString());
    settings.Sync();
}

void Remove(const QString& path, Qt::CaseSensitivity sensitivity)
{
    Settings settings;
    for (int n = 1; n <= 4; ++n) {
        const QString stored = settings.String(kSection, Name(n));
        const bool same = sensitivity == Qt::CaseSensitive
                              ? stored == path
                              : MakeUpperGerman(stored) == MakeUpperGerman(path);
        if (!stored.isEmpty() && same) {
            // The later entries keep their places.
            settings.SetValue(kSection, Name(n), QString());
            settings.Sync();
            return;
        }
    }
}

} // namespace RecentFiles
