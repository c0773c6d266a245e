#include "dbase/FileSetReplacement.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <unistd.h>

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

Error SyncPath(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return SystemError(path, "open for sync");
    Error result;
    if (::fsync(fd) != 0 && errno != EINVAL)
        result = SystemError(path, "fsync");
    ::close(fd);
    return result;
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

Error FileSetReplacement::Commit()
{
    std::vector<const Entry*> written;
    for (const auto& entry : m_entries) {
        if (::access(entry.successor.c_str(), F_OK) != 0)
            continue;
        if (Error error = SyncPath(entry.successor, O_RDONLY))
            return error;
        written.push_back(&entry);
    }
    std::set<std::string> folders;
    for (const Entry* entry : written) {
        if (::rename(entry->successor.c_str(), entry->target.c_str()) != 0)
            return SystemError(entry->target, "rename");
        folders.insert(FolderOf(entry->target));
    }
    m_committed = true;
    for (const auto& folder : folders) {
        if (Error error = SyncPath(folder, O_RDONLY | O_DIRECTORY))
            return error;
    }
    return {};
}

} // namespace dbase
