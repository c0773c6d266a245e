/*
 * Opens a table together with its production index and builds the index again when it is absent or
 * broken. A first open decides between returning at once, failing and rebuilding. The rebuild then
 * runs in a fixed order: exclusive open, field count, disk space, build, close, and an open with
 * the caller's own options. Each failure leaves through Failed with the step it belongs to.
 */
#include "dbase/CheckedOpen.h"

#include "dbase/Companion.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace dbase {
namespace {

CheckedOpen Failed(OpenStep step, Error error)
{
    CheckedOpen result;
    result.failedAt = step;
    result.error = std::move(error);
    return result;
}

// Other kinds of error, such as a lock, say nothing against the index's content and so start no
// rebuild.
bool IndexNeedsRebuild(const Error& error)
{
    return error.kind == ErrorKind::Damaged || error.kind == ErrorKind::NotDataFile ||
           error.kind == ErrorKind::NotFound;
}

} // namespace

std::optional<std::uint64_t> FreeBytes(const std::string& path)
{
    struct statvfs info
    {};
    if (::statvfs(path.c_str(), &info) != 0)
        return std::nullopt;
    // f_bavail counts blocks of f_frsize bytes: 1000 blocks of 4096 give 4096000.
    return std::uint64_t(info.f_bavail) * std::uint64_t(info.f_frsize);
}

CheckedOpen OpenChecked(const CheckedOpenRequest& request)
{
    const std::string& path = request.path;
    FileSystem& fs = request.options.fileSystem ? *request.options.fileSystem : FileSystem::Posix();
    if (!fs.Exists(path))
        return Failed(OpenStep::Open, {ErrorKind::NotFound, path, "no such table"});

    const bool indexed = bool(request.buildIndex);
    const bool indexPresent = indexed && fs.Exists(CompanionPath(path, "MDX"));
    OpenOptions plain = request.options;
    // An index that is not there must not make this open fail. A request without buildIndex also
    // ends up here, so its table opens without an index.
    if (!indexPresent)
        plain.productionIndex = nullptr;
    {
        // The block closes this first table before the exclusive open below, which our own handle
        // could otherwise obstruct.
        auto table = Table::Open(path, plain);
        if (table && request.expectedFields && (*table)->Fields().size() != request.expectedFields)
            return Failed(OpenStep::Layout, {ErrorKind::WrongLayout, path, "other field count"});
        if (table && (!indexed || indexPresent)) {
            CheckedOpen result;
            result.table = std::move(*table);
            return result;
        }
        if (!table) {
            const Error& error = table.GetError();
            // Only a broken index is a reason to rebuild; a table that cannot be opened is not.
            const bool tableOpens =
                indexPresent && IndexNeedsRebuild(error) && error.path != path &&
                bool(Table::Open(path, OpenOptions{.readOnly = true, .fileSystem = &fs}));
            if (!tableOpens)
                return Failed(OpenStep::Open, error);
        }
    }

    // The rebuild: exclusive first, so nobody else works on the table meanwhile.
    OpenOptions exclusive = request.options;
    // Overrides a read-only request for the time of the rebuild; the reopen goes back to the
    // caller's options.
    exclusive.exclusive = true;
    exclusive.readOnly = false;
    exclusive.productionIndex = nullptr;
    auto table = Table::Open(path, exclusive);
    if (!table)
        return Failed(table.GetError().kind == ErrorKind::Locked ? OpenStep::Exclusive
                                                                 : OpenStep::Open,
                      table.GetError());
    if (request.expectedFields && (*table)->Fields().size() != request.expectedFields)
        return Failed(OpenStep::Layout, {ErrorKind::WrongLayout, path, "other field count"});
    struct stat info
    {};
    const auto free = FreeBytes(path);
    // The table's own size serves as the measure: 30 MB free for a 40 MB table stops here. When
    // the free space is unknown or reported as zero, the build is tried anyway.
    if (::stat(path.c_str(), &info) == 0 && free && *free > 0 &&
        *free < std::uint64_t(info.st_size))
        return Failed(OpenStep::Space, {ErrorKind::DiskFull, path, "too little room to index"});
    if (Error error = request.buildIndex(**table))
        return Failed(OpenStep::Index, error);
    // The exclusive hold has to end before the table is opened again.
    table->reset();

    auto reopened = Table::Open(path, request.options);
    if (!reopened)
        return Failed(OpenStep::Reopen, reopened.GetError());
    CheckedOpen result;
    result.table = std::move(*reopened);
    result.rebuilt = true;
    return result;
}

} // namespace dbase
