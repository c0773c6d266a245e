// The list of an archive's files that the backup and the restore dialog show: name, size and
// date of last change, one row per file.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

class LListCtrl;
class QDialog;
class QWidget;

LListCtrl* NewArchiveFileList(QWidget* parent);
// Returns the row added.
int AddArchiveFile(LListCtrl& list, const QString& name, std::uint64_t size, const QDate& changed);
// Once the dialog is laid out and its list filled: the list as tall as its rows, up to a dozen
// (more scroll), and the dialog one size, 520 wide or as its columns need, however long the paths
// it shows: nothing in it grows usefully with the window, so it has no resize strip under its
// buttons and no empty room.
void FitArchiveDialog(QDialog& dialog, LListCtrl& list);

// A label's text with a blank on either side, as the dialogs show paths and values.
QString Padded(const QString& text);
