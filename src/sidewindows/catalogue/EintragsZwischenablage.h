// Entries of the keyword and text-module lists on the clipboard: "S", character 30, then the
// entries joined by character 30. Copying needs the right to copy; cutting that and the right to
// delete.
#pragma once

#include <QStringList>

#include <optional>

// Puts the entries on the clipboard; false (after the message or the refusal feedback) without
// entries or the right to copy.
bool CopyEntries(const QStringList& entries);
// The entries on the clipboard, as they stand; nothing (after the refusal feedback) when it
// holds none.
std::optional<QStringList> PastedEntries();
// True when the user may cut; else says why.
bool MayCutEntries();
