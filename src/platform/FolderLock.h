// A lock that only one process at a time holds on a folder: the system keeps it on an open file
// and lets it go when the process ends, however it ends, so a killed program leaves nothing that
// a later one must clear, and taking it writes nothing that must reach the disk.
#pragma once

#include <QString>

class FolderLock
{
public:
    enum class Result
    {
        Taken,  // this process holds the lock now
        Held,   // another process holds it
        Failed, // the file cannot be made or opened (a read-only folder, say)
        // The folder's file system keeps no such locks (a network folder whose lock service
        // does not answer): only a lock of another kind can keep a second program out.
        Unsupported,
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries once, without waiting, to take the lock on the file at path.
    Result Take(const QString& path);
    // Lets the lock go and removes its file; the destructor does the same.
    void Release();
    bool Holds() const { return m_fd >= 0; }

    // Test hook: the call that locks the open file in place of the system's flock, while set.
    static void SetLockCall(int (*call)(int fd, int operation));

private:
    QString m_path;
    int m_fd = -1;
};
