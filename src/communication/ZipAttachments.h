// Packs the attachments of a mail into one zip file in a folder of its own inside the private
// temporary folder, so that no other file of that name is touched and the mail program can
// still read it after the send has returned.
#pragma once

#include <QString>
#include <QStringList>

// The path of the finished archive "name.zip", or empty after a failure that the user has
// been told of. The paths are separated by character 30; every one must be read whole, or the
// archive is not made. Each entry is the bare file name; a name met again gets a number.
QString ZipAttachments(const QString& name, const QString& attachments);

// The paths of a list separated by character 30, each without trailing blanks, empty ones left
// out.
QStringList AttachmentPaths(const QString& attachments);

namespace zipname {
// The name without folder separators or "..", so that it stays a file name, and at most 80
// characters long; "Anlagen" when nothing is left.
QString Safe(const QString& name);
} // namespace zipname
