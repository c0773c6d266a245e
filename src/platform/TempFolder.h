// The process's private temporary folder (mode 0700, removed at exit): no temporary file of the
// program ever has a predictable name in the shared one.
#pragma once

#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace TempFolder {

// The folder; created on first use.
QString Path();

// A new, open temporary file inside it whose name ends in the suffix (".pdf", ".txt").
std::unique_ptr<QTemporaryFile> NewFile(const QString& suffix = {});

// Removes a file made in a folder of its own inside it, and that folder once it is empty: what a
// hand-off did not take is not left behind.
void RemoveMade(const QString& path);

} // namespace TempFolder
