// What every file dialog of the program shares in its look: German labels, German sizes and
// dates in the file list, no hidden files or folders unless their path is typed, and columns that
// leave room for German type names and dates.
#pragma once

#include <functional>

class QFileDialog;

void ApplyProgramLook(QFileDialog& dialog);

// Whether the file dialogs may delete, rename and make files and folders from their own pop-up
// and keys; without it they only choose. Asked each time a dialog is made.
void SetFileDialogsMayChangeFiles(std::function<bool()> allowed);
