#include "platform/SaveFile.h"

#include "resources/texts/Common.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

bool CommitSaveFile(QSaveFile& file, QString* reason)
{
    // QSaveFile's own sync before the rename lets a failure pass: a write the disk refuses only
    // when it stores the data (a network drive, a full disk with delayed allocation) would
    // replace the old file with a cut-off one.
    const bool synced = file.flush() && (::fsync(file.handle()) == 0 || errno == EINVAL);
    if (!synced) {
        if (reason)
            *reason = file.errorString().isEmpty() ? QString::fromLocal8Bit(strerror(errno))
                                                   : file.errorString();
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
    const QFileInfo target(file.fileName());
    const QFileInfo folder(target.absolutePath());
    if ((target.exists() && !target.isWritable()) || (folder.isDir() && !folder.isWritable()))
        return text::FileAccessDenied.Str();
    return file.errorString();
}
