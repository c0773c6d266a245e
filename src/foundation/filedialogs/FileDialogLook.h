// What every file dialog of the program shares in its look: German labels, German sizes and
// dates in the file list, no hidden files or folders unless their path is typed, and columns that
// leave room for German type names and dates; and, closed, each leaves the keys with the window
// that opened it.
#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QFileInfo;
class QIcon;

void ApplyProgramLook(QFileDialog& dialog);

// Whether the file dialogs may delete, rename and make files and folders from their own pop-up
// and keys; without it they only choose. Asked each time a dialog is made.
void SetFileDialogsMayChangeFiles(std::function<bool()> allowed);

// Asked before a file dialog's pop-up or Delete key renames or deletes a file (rename tells
// which): a text keeps the file as it is, and is shown with the warning icon, since the user can
// wait and try again; empty lets the dialog go on.
void SetFileDialogsChangeCheck(std::function<QString(const QString& path, bool rename)> check);

// The icon of a file's kind as the file dialogs show it; the program's own letters by their own.
QIcon FileKindIcon(const QFileInfo& info);
// The name of a file's kind as the file dialogs' Typ column gives it ("Brief- und
// E-Mail-Vorlage", "PDF-Dokument").
QString FileKindName(const QFileInfo& info);
