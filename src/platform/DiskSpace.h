// Free space and the kind of drive a path lies on.
#pragma once

#include <QString>

#include <optional>

namespace disk {

// Free bytes for the user on the file system of the path (or of its nearest existing folder);
// nothing when the system cannot tell. A full disk gives 0.
std::optional<qint64> FreeBytes(const QString& path);

// True for a path on an NFS or SMB mount, or a UNC-style path ("\\server\share", "//server").
bool IsNetworkPath(const QString& path);

// True for a path on a removable drive (a stick, a card, a disc).
bool IsRemovablePath(const QString& path);

} // namespace disk
