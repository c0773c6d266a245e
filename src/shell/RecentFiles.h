// The four address files opened last, most recent first, kept in the settings section
// "LastFiles\" as "Datei_1" to "Datei_4".
#pragma once

#include <QStringList>

namespace RecentFiles {

// The non-empty entries in order, without gaps.
QStringList List();
// The first entry ("Datei_1") as stored; empty when that place is, whatever follows.
QString First();
// Puts the path first; an entry of the same path in another letter case goes.
void Add(const QString& path);
// Empties the first entry equal to the path (letter case counts when asked to).
void Remove(const QString& path, Qt::CaseSensitivity sensitivity);

} // namespace RecentFiles
