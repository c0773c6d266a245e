// What every file dialog of the program shares in its look: German labels, German sizes and
// dates in the file list, and columns that leave room for German type names and dates.
#pragma once

class QFileDialog;

void ApplyProgramLook(QFileDialog& dialog);
