// The address window's table view on the large sample file, in the running program: F7 until
// the grid is painted, timed against reading the table file once from start to end; scrolling
// the grid from top to bottom; and the duplicate search, timed against SQLite grouping the same
// keys by an index over them; and the printout of every row laid out as the preview does it.
#pragma once

#include "AddressFileJobs.h"

#include <QString>

class CMainApp;
class FensterDoc;

namespace benchmark {

// Reads the file once from start to end, as a plain scan does; its seconds.
double PlainRead(const QString& path);

// Every message of the program from now on told on stderr and answered with OK.
void TellMessages();

// Starts the program in a program folder of its own below folder with the address file; its
// window once it has opened, or null (told on stderr) once the start-up ended without it.
FensterDoc* StartProgramOn(const std::string& folder, const QString& path, CMainApp& app);

void RunTableJobs(const std::string& folder, const QString& path, const JobLine& line);

} // namespace benchmark
