// Free space and the kind of drive a path lies on.
#pragma once

#include <QString>

#include <optional>

namespace disk {

// Free bytes for the user on the file system of the path (or of its nearest existing folder);
// nothing when the system cannot tell. A full disk gives 0.
std::optional<qint64> FreeBytes(const QString& path);
// Test hook: while set, FreeBytes gives this much for every path.
void SetFreeBytes(std::optional<qint64> bytes);

// True for a path on an NFS or SMB mount, or a UNC-style path ("\\server\share", "//server").
bool IsNetworkPath(const QString& path);

// True for a path on a removable drive (a stick, a card, a disc).
bool IsRemovablePath(const QString& path);

// True when the path names a regular file on a local file system that stores files, so that
// reading a little of it to tell its kind neither blocks nor waits on a server: never for a
// device, a pipe or a socket, nor for the kernel's views (/proc, /sys and the like), whose
// files may wait for data that never comes.
bool HoldsReadableContent(const QString& path);

} // namespace disk
