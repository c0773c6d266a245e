// What every file dialog of the program shares in its look: German labels, German sizes and
// dates in the file list, no hidden files or folders unless their path is typed, and columns that
// leave room for German type names and dates; and, closed, each leaves the keys with the window
// that opened it.
#pragma once

#include "resources/Text.h"

#include <QString>

#include <functional>

class QFileDialog;
class QFileInfo;
class QIcon;

void ApplyProgramLook(QFileDialog& dialog);

// Why the user may not delete, rename, move or make files and folders from a file dialog's own
// pop-up, keys and drags; null when he may. A dialog made while it refuses only chooses: its
// pop-up's entries are greyed, and the Delete key, F2 and a file dropped on a folder show the
// refusal instead of doing nothing. Asked each time a dialog is made.
void SetFileDialogsChangeRight(std::function<const Text*()> refusal);

// Asked before a file dialog's pop-up or Delete key renames or deletes a file (rename tells
// which): a text keeps the file as it is, and is shown with the warning icon, since the user can
// wait and try again; empty lets the dialog go on.
void SetFileDialogsChangeCheck(std::function<QString(const QString& path, bool rename)> check);

// The icon of a file's kind as the file dialogs show it; the program's own letters by their own.
QIcon FileKindIcon(const QFileInfo& info);
// The name of a file's kind as the file dialogs' Typ column gives it ("Brief- und
// E-Mail-Vorlage", "PDF-Dokument").
QString FileKindName(const QFileInfo& info);
