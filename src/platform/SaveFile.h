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
