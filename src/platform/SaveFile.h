// Finishing a file written through QSaveFile.
#pragma once

#include <QSaveFile>
#include <QString>

// Puts the written file in place of the old one. What QSaveFile still buffers is written and
// the file synced first, each checked: its own commit notices only the failed writes before and
// ignores a failed sync, so a disk that is full at the last write would leave a cut-off file in
// place of the old one and report success. On failure the old file stays as it was and `reason`
// receives why.
bool CommitSaveFile(QSaveFile& file, QString* reason = nullptr);

// Why a write to `file` failed, without the path: a disk with no room left (or a file the system
// lets grow no further) in the program's own words, else Qt's reason. `error` is errno as the
// failed write left it: a write cut short gives Qt no reason of its own.
QString SaveFileWriteReason(const QFileDevice& file, int error);

// Why `file` could not be opened for writing, in the user's words and without the path: the
// caller names the file once itself. A missing folder, a write-protected medium, a folder the
// user may not write into and a file the user may not write ("Kein Zugang") are each told in the
// program's own words; anything else is Qt's reason.
QString SaveFileOpenReason(const QSaveFile& file);

// Why the system refuses to write at `path`, in the user's words and without the path: its folder
// is missing, sits on a write-protected medium or is closed to the user, or the file is. Empty
// when the write may begin. Nothing is written to tell.
QString RefusedWriteReason(const QString& path);

// Why a file that was being written at `path` could not be finished, in the user's words and
// without the path: its folder is missing, its medium is write-protected, the user may not write
// into its folder or over the file, or the disk has no room left for it (a further write to the
// file is tried to tell). Empty when nothing of these is the cause.
QString WriteFailureReason(const QString& path);
