// The address window's actions one by one, on a file of N records and on one of 1,000, each in a
// process of its own: the start with the file, paging, F7 and the grid's end, changing the sort,
// the full-text search, the quick search, the address lists of the mail merge and of the serial
// e-mail, the duplicate search and opening the file again. Each line gives the seconds on the
// large file, on the small one, and their ratio; the target is at most 2 or under half a second,
// and for the actions that read every record, at most twice the large table file read once.
#pragma once

#include "AddressFileJobs.h"

#include <QString>

namespace benchmark {

// In the child process: the program on the file, every action timed, one line each on stdout
// ("action NAME WALL CPU", seconds of the clock and of the thread's processor). False when the
// file did not open as an address file.
bool RunWindowActions(const std::string& folder, const QString& path);

// In the child process: the table view on a copy of an address file, every row (every = 1) or
// every tenth record marked, and the marked rows deleted, timed as one "action" line. False when
// the file did not open as an address file.
bool RunDeleteMarked(const std::string& folder, const QString& path, int every, bool second);

// In the parent: the two files' runs side by side.
void CompareWindowActions(const QString& large, const QString& small, int repeats,
                          const JobLine& line);

} // namespace benchmark
