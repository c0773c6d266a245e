// Copies out of a shared mapping of a file that a program ignoring the locks may cut short at any
// moment: the pages beyond the new end then raise a bus error, which ends the copy that met it
// instead of the process. Every other bus error keeps the handling it had before.
#pragma once

#include <cstddef>

namespace dbase {

// Whether a bus error of a copy still reaches our handler (installed on the first call): a
// library that installs a handler of its own later, or puts back the one it found before ours,
// takes the signal from the copies, and a file cut short under a mapping would then end the
// process.
bool CatchesBusErrors();

// Copies length bytes; false when the mapped file no longer holds them. A copy may run inside
// another one on the same thread (from a signal handler that interrupted it).
bool CopyMapped(char* to, const char* from, std::size_t length);

} // namespace dbase
