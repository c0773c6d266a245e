// The program folder: writable, one per user, filled on first use from the installed data. The
// environment variable TOLVARIN_HOME moves it, the settings and the single-instance lock.
#pragma once

#include <QString>

namespace ProgramFolder {

// The folder that TOLVARIN_HOME names, else the user's application data folder.
QString Home();
// True when TOLVARIN_HOME moves the program folder and the settings.
bool IsMoved();
// The program folder, created and filled with every shipped file it lacks; existing files are
// never overwritten.
QString Path();
// True when this run created the program folder: the program starts for the first time.
bool IsNew();
// A path inside the program folder.
QString File(QStringView relative);
// Where the installed data lie: share/tolvarin beside the program's bin folder.
QString InstalledData();

} // namespace ProgramFolder
