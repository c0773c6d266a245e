#include "platform/SaveFile.h"

#include "platform/DiskSpace.h"
#include "resources/texts/Common.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Less than a page of a document is as good as none.
constexpr qint64 kRoomForAWrite = 65536;

bool IsNoRoom(int error)
{
    return error == ENOSPC || error == EFBIG || error == EDQUOT;
}

// Why the system would refuse to write at `path`, which must exist: a medium that takes no
// writes at all, else no right to it. Empty when it may be written.
QString WriteRefusal(const QString& path, const Text& noRight)
{
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return {};
    if (errno == EROFS)
        return text::ReadOnlyMedium.Str();
    if (errno == EACCES || errno == EPERM)
        return noRight.Str();
    return {};
}

} // namespace

QString RefusedWriteReason(const QString& path)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return text::FolderMissing.Str();
    if (QString reason = WriteRefusal(folder.absoluteFilePath(), text::FolderNoRight);
        !reason.isEmpty())
        return reason;
    if (target.exists())
        return WriteRefusal(target.absoluteFilePath(), text::FileAccessDenied);
    return {};
}

QString SaveFileWriteReason(const QFileDevice& file, int error)
{
    const QString reason = file.errorString();
    if (IsNoRoom(error))
        return text::NoRoomLeft.Str();
    for (const int code : {ENOSPC, EFBIG, EDQUOT})
        if (reason == qt_error_string(code))
            return text::NoRoomLeft.Str();
    if (const auto free = disk::FreeBytes(file.fileName()); free && *free < kRoomForAWrite)
        return text::NoRoomLeft.Str();
    return reason;
}

bool CommitSaveFile(QSaveFile& file, QString* reason)
{
    // QSaveFile's own sync before the rename lets a failure pass: a write the disk refuses only
    // when it stores the data (a network drive, a full disk with delayed allocation) would
    // replace the old file with a cut-off one.
    const bool flushed = file.flush();
    const bool synced = flushed && (::fsync(file.handle()) == 0 || errno == EINVAL);
    if (!synced) {
        const int error = errno;
        if (reason)
            *reason = !flushed          ? SaveFileWriteReason(file, error)
                      : IsNoRoom(error) ? text::NoRoomLeft.Str()
                                        : QString::fromLocal8Bit(strerror(error));
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return false;
    }
    if (file.commit())
        return true;
    if (reason)
        *reason = file.errorString();
    return false;
}

QString SaveFileOpenReason(const QSaveFile& file)
{
    if (QString reason = RefusedWriteReason(file.fileName()); !reason.isEmpty())
        return reason;
    return file.errorString();
}

QString WriteFailureReason(const QString& path)
{
    const QFileInfo target(path);
    if (QString reason = RefusedWriteReason(path); !reason.isEmpty())
        return reason;
    if (const auto free = disk::FreeBytes(path); free && *free < kRoomForAWrite)
        return text::NoRoomLeft.Str();
    if (!target.isFile())
        return {};
    // The disk may still show room that this file may not have (a quota, a limit on its size):
    // what the system answers to a few more bytes at its end tells.
    const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND);
    if (handle < 0)
        return {};
    static const char kBlock[kRoomForAWrite] = {};
    qint64 written = 0;
    ssize_t step = 0;
    while (written < kRoomForAWrite &&
           (step = ::write(handle, kBlock + written, std::size_t(kRoomForAWrite - written))) > 0)
        written += step;
    const bool refused = step < 0;
    const int error = errno;
    ::close(handle);
    return refused && IsNoRoom(error) ? text::NoRoomLeft.Str() : QString();
}
