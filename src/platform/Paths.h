// Finding files as stored paths name them: "\" is accepted as a separator, companion files are
// found in any letter case, and two paths are one file when the file system says so.
#pragma once

#include <QString>

namespace paths {

// The path with every "\" turned into "/".
QString FromStored(const QString& path);

// The existing file that the path names, matching each part in any letter case; the path
// itself (with "/" separators) when nothing matches.
QString Resolve(const QString& path);

// The companion of a file with another extension: an existing one in any letter case, else the
// name to create it under (the base name as it is, the extension in lower case).
QString Companion(const QString& file, QStringView extension);

// True when both paths name the same existing file.
bool SameFile(const QString& a, const QString& b);

// True when both paths name one file: the same existing file, or, where either is not there,
// the same absolute path (two files that are not there are not one by that alone).
bool SameFileOrPath(const QString& a, const QString& b);

} // namespace paths
