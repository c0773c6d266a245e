#include "dbase/FileSetReplacement.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace dbase {
namespace {

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

Error SystemError(const std::string& path, const char* what)
{
    const int code = errno;
    return {code == ENOSPC || code == EDQUOT ? ErrorKind::DiskFull : ErrorKind::Io, path,
            std::string(what) + ": " + std::strerror(code)};
}

std::function<void(const std::string&)>& SyncWatch()
{
    static std::function<void(const std::string&)> watch;
    return watch;
}

Error SyncPath(const std::string& path, int flags)
{
    if (SyncWatch())
        SyncWatch()(path);
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return SystemError(path, "open for sync");
    Error result;
    if (::fsync(fd) != 0 && errno != EINVAL)
        result = SystemError(path, "fsync");
    ::close(fd);
    return result;
}

// The journal of a set lies beside its first target: the successors and targets in pairs, each
// path ended by a zero byte.
std::string JournalOf(const std::string& target)
{
    return target + ".wechsel~";
}

Error WriteAll(int fd, const std::string& bytes, const std::string& path)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return SystemError(path, "write");
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// A descriptor closed on every way out of a scope; closing it releases its locks.
struct Descriptor
{
    int fd = -1;
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The lock of a journal: whoever works through its renames holds it, the replacement that wrote
// it or the one opener that finishes it, so that nobody else renames a file of its set meanwhile.
// A lock of the open file, not of the process: it goes when the holder closes the journal or dies.
bool LockJournal(int fd, bool exclusive)
{
    struct flock lock
    {};
    lock.l_type = exclusive ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Written aside, synced, locked and renamed into place: a journal that exists is complete, and
// held while its writer lives.
Error WriteJournal(const std::string& journal,
                   const std::vector<std::pair<std::string, std::string>>& renames,
                   Descriptor& held)
{
    std::string bytes;
    for (const auto& [successor, target] : renames) {
        bytes += successor;
        bytes += '\0';
        bytes += target;
        bytes += '\0';
    }
    const std::string aside = journal + ".neu";
    held.fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (held.fd < 0)
        return SystemError(aside, "create");
    Error error = WriteAll(held.fd, bytes, aside);
    if (!error && ::fsync(held.fd) != 0)
        error = SystemError(aside, "fsync");
    if (!error && !LockJournal(held.fd, true))
        error = SystemError(aside, "lock");
    if (!error && ::rename(aside.c_str(), journal.c_str()) != 0)
        error = SystemError(journal, "rename");
    if (error) {
        ::unlink(aside.c_str());
        return error;
    }
    return SyncPath(FolderOf(journal), O_RDONLY | O_DIRECTORY);
}

Error ReadJournal(int fd, const std::string& journal,
                  std::vector<std::pair<std::string, std::string>>& renames)
{
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return SystemError(journal, "read");
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    std::vector<std::string> paths;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos)
            return {ErrorKind::Damaged, journal, "journal cut off"};
        paths.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (paths.size() % 2 != 0)
        return {ErrorKind::Damaged, journal, "journal cut off"};
    for (std::size_t i = 0; i < paths.size(); i += 2)
        renames.emplace_back(paths[i], paths[i + 1]);
    return {};
}

// Renames what is still to be renamed, syncs the folders and removes the journal.
Error FinishRenames(const std::string& journal,
                    const std::vector<std::pair<std::string, std::string>>& renames,
                    const std::function<void()>& afterRename)
{
    // The journal's folder counts only when there is a journal: a single rename has none.
    std::set<std::string> folders;
    if (!journal.empty())
        folders.insert(FolderOf(journal));
    for (const auto& [successor, target] : renames) {
        if (::access(successor.c_str(), F_OK) != 0)
            continue; // renamed before the run was cut off
        if (::rename(successor.c_str(), target.c_str()) != 0)
            return SystemError(target, "rename");
        folders.insert(FolderOf(target));
        if (afterRename)
            afterRename();
    }
    for (const auto& folder : folders) {
        if (Error error = SyncPath(folder, O_RDONLY | O_DIRECTORY))
            return error;
    }
    if (journal.empty())
        return {};
    // The journal goes only once the renames are on the disk; and its removal is synced too, so
    // that it cannot come back and name successors that a later replacement writes anew.
    if (::unlink(journal.c_str()) != 0 && errno != ENOENT)
        return SystemError(journal, "remove");
    return SyncPath(FolderOf(journal), O_RDONLY | O_DIRECTORY);
}

} // namespace

FileSetReplacement::~FileSetReplacement()
{
    if (m_committed)
        return;
    for (const auto& entry : m_entries)
        ::unlink(entry.successor.c_str());
}

std::string FileSetReplacement::Add(const std::string& target)
{
    std::string successor = target + ".neu~";
    for (int n = 1; ::access(successor.c_str(), F_OK) == 0; ++n)
        successor = target + ".neu" + std::to_string(n) + "~";
    m_entries.push_back({target, successor});
    return successor;
}

Error FileSetReplacement::Commit(const std::function<void()>& afterRename)
{
    std::vector<std::pair<std::string, std::string>> renames;
    for (const auto& entry : m_entries) {
        if (::access(entry.successor.c_str(), F_OK) != 0)
            continue;
        if (Error error = SyncPath(entry.successor, O_RDONLY))
            return error;
        renames.emplace_back(entry.successor, entry.target);
    }
    // One rename is one step of its own; a set needs the journal, held until it is removed.
    std::string journal;
    Descriptor held;
    if (renames.size() > 1) {
        journal = JournalOf(m_entries.front().target);
        if (Error error = WriteJournal(journal, renames, held))
            return error;
    }
    // From here on the successors belong to the journal: none is removed, whatever happens.
    m_committed = true;
    return FinishRenames(journal, renames, afterRename);
}

void FileSetReplacement::RemoveAbandoned(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::string name = target.substr(target.rfind('/') + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    // The names that Add gives: NAME.neu~, NAME.neu1~, NAME.neu2~ and so on.
    const std::string stem = name + ".neu";
    std::vector<std::string> abandoned;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view found(entry->d_name);
        if (found.size() <= stem.size() || !found.starts_with(stem) || !found.ends_with('~'))
            continue;
        const std::string_view number = found.substr(stem.size(), found.size() - stem.size() - 1);
        if (std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            abandoned.push_back(folder + '/' + std::string(found));
    }
    ::closedir(dir);
    for (const std::string& path : abandoned)
        ::unlink(path.c_str());
}

void FileSetReplacement::SetSyncWatch(std::function<void(const std::string&)> watch)
{
    SyncWatch() = std::move(watch);
}

Error FileSetReplacement::Recover(const std::string& target, std::chrono::milliseconds wait)
{
    const std::string journal = JournalOf(target);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        Descriptor held;
        bool exclusive = true;
        held.fd = ::open(journal.c_str(), O_RDWR | O_CLOEXEC);
        if (held.fd < 0 && errno == EACCES) {
            // A journal this user may only read still keeps out a replacement under way.
            exclusive = false;
            held.fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
        }
        if (held.fd < 0)
            return errno == ENOENT ? Error{} : SystemError(journal, "open");
        if (!LockJournal(held.fd, exclusive)) {
            if (errno != EAGAIN && errno != EACCES)
                return SystemError(journal, "lock");
            // A replacement under way, or another opener finishing this one.
            if (std::chrono::steady_clock::now() >= deadline)
                return {ErrorKind::Locked, journal, "the files are being replaced"};
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds(20));
            continue;
        }
        // Whoever held it before is gone. The journal held must still be the one the path names:
        // an opener that finished it removed it, and a later replacement may have written anew.
        struct stat mine
        {
        }, named{};
        if (::fstat(held.fd, &mine) != 0)
            return SystemError(journal, "stat");
        if (::stat(journal.c_str(), &named) != 0) {
            if (errno == ENOENT)
                return {};
            return SystemError(journal, "stat");
        }
        if (mine.st_dev != named.st_dev || mine.st_ino != named.st_ino)
            continue;
        std::vector<std::pair<std::string, std::string>> renames;
        if (Error error = ReadJournal(held.fd, journal, renames))
            return error;
        return FinishRenames(journal, renames, {});
    }
}

} // namespace dbase
