// Whether a new address file, or a file the program puts beside address files, may have a given
// name: no memo file of another table may share its base name, and the extensions of an address
// file's companions are reserved.
#pragma once

#include <QString>

enum class FileNameProblem
{
    None,
    MemoFileExists,    // another table's memo file has this base name
    ReservedExtension, // the extension belongs to an address file's companions
};

// TVN, TVS, FLT and SAV files may share a base name with a memo file. Extensions are compared
// without regard to letter case, and so is the memo file's.
FileNameProblem FindFileNameProblem(const QString& path);

// The same, telling the user why a name is refused (20151, 20150).
bool CheckAddressFileName(const QString& path);
