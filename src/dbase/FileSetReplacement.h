// Replaces one file or a set of files only once all their successors are complete: each new file
// is written beside its target, synced, and renamed over it; the folder is synced last.
//
// The renames of a set are one step for whoever opens the files later: before the first, a
// journal beside the first target lists them all, and it goes only after the last. A run cut off
// between them (power loss, a killed process, a failed rename) is finished by Recover, which
// opening a table calls for the table and its memo file. The journal is locked by whoever works
// through it, so that one run, or one opener after it, does the renames.
#pragma once

#include "dbase/Error.h"

#include <chrono>
#include <functional>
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
    // successor was never written is left alone. afterRename, when given, is called after each
    // rename (the tests cut the run there). When a rename fails, the journal and the successors
    // stay for Recover.
    Error Commit(const std::function<void()>& afterRename = {});

    // Finishes a replacement of a set that was cut off between its renames, when the target was
    // the first of its set; nothing to do otherwise. While a replacement still runs, or another
    // opener finishes it, waits up to the time given and then fails with Locked; a set that the
    // other opener finished meanwhile is done.
    static Error Recover(const std::string& target, std::chrono::milliseconds wait);

    // Removes the successors of the target that a replacement cut off before its renames left
    // behind (a killed rebuild's half-written file). Only for a caller that holds the target, so
    // that nobody else can be writing a successor of it, and after Recover.
    static void RemoveAbandoned(const std::string& target);

    // Test hook: told the path of every file and folder synced, while set.
    static void SetSyncWatch(std::function<void(const std::string&)> watch);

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
