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
// True when this run created the program folder, or a first start before it ended before setting
// the folder up: the program starts for the first time.
bool IsNew();
// Called once the first start has set the folder up: the next start is a later one.
void EndFirstStart();
// A path inside the program folder.
QString File(QStringView relative);
// Where the installed data lie: share/tolvarin beside the program's bin folder.
QString InstalledData();
// Test hook: told the path of every copy and of every folder synced after the program folder was
// filled (away from the start, by a thread of the global pool), while set.
void SetSyncWatch(std::function<void(const QString&)> watch);
// The manual's start page, where it is installed: it is the program's own and follows each new
// version, so no user keeps a copy.
QString Manual();

} // namespace ProgramFolder
