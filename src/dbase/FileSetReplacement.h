// Replaces one file or a set of files only once all their successors are complete: each new file
// is written beside its target, synced, and renamed over it; the folder is synced last.
#pragma once

#include "dbase/Error.h"

#include <string>
#include <vector>

namespace dbase {

class FileSetReplacement
{
public:
    FileSetReplacement() = default;
    FileSetReplacement(const FileSetReplacement&) = delete;
    FileSetReplacement& operator=(const FileSetReplacement&) = delete;
    // Removes every new file that was not committed; the targets stay as they were.
    ~FileSetReplacement();

    // Registers a target and returns the path that its successor is to be written to.
    std::string Add(const std::string& target);

    // Syncs every successor, renames it over its target and syncs the folders. A target whose
    // successor was never written is left alone.
    Error Commit();

private:
    struct Entry
    {
        std::string target;
        std::string successor;
    };
    std::vector<Entry> m_entries;
    bool m_committed = false;
};

} // namespace dbase
