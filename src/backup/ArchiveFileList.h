// The list of an archive's files that the backup and the restore dialog show: name, size and
// date of last change, one row per file.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

class LListCtrl;
class QWidget;

LListCtrl* NewArchiveFileList(QWidget* parent);
// Returns the row added.
int AddArchiveFile(LListCtrl& list, const QString& name, std::uint64_t size, const QDate& changed);

// A label's text with a blank on either side, as the dialogs show paths and values.
QString Padded(const QString& text);
