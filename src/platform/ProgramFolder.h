// The program folder: writable, one per user, filled on first use from the installed data. The
// environment variable TOLVARIN_HOME moves it, the settings and the single-instance lock.
#pragma once

#include <QString>

#include <functional>

namespace ProgramFolder {

// The folder that TOLVARIN_HOME names, else the user's application data folder.
QString Home();
// True when TOLVARIN_HOME moves the program folder and the settings.
bool IsMoved();
// The program folder, created and filled with every shipped file it lacks (the manual aside,
// which is read where it is installed); existing files are never overwritten.
QString Path();
// Starts filling the program folder on a thread of its own, when it lacks shipped files; Path()
// and File() wait until it is done.
void StartFilling();
// True when this run created the program folder, or a first start before it ended before setting
// the folder up: the program starts for the first time.
bool IsNew();
// Called once the first start has set the folder up and opened the sample file: the next start
// is a later one.
void EndFirstStart();
// Called when a first start ends before it set the folder up (no room for its user table, say):
// the copies its filling made go, giving their room back (a file that lay there before stays),
// then the folders left empty, and the mark stays, so that the next start is the first start
// again.
void LeaveFirstStartUnfinished();
// A path inside the program folder.
QString File(QStringView relative);
// A file of the program folder to read at once, without waiting for the filling: while its copy
// is still being made, the installed file that the copy will equal.
QString FileToRead(QStringView relative);
// Where the installed data lie: share/tolvarin beside the program's bin folder.
QString InstalledData();
// Puts the copies that filling the program folder made on the disk, away from the caller (on a
// thread of the global pool), and then takes away the mark that says they may not be there yet.
// A start calls it once its main window is on screen: syncing them sooner slows the start down.
// Until then, a power loss may bring a copy back empty, and the next start copies it again.
void SyncCopies();
// Test hook: told the path of every copy and of every folder synced after the program folder was
// filled, while set.
void SetSyncWatch(std::function<void(const QString&)> watch);
// The manual's start page, where it is installed: it is the program's own and follows each new
// version, so no user keeps a copy.
QString Manual();

} // namespace ProgramFolder
