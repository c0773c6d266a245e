// What every file dialog of the program shares in its look: German labels and a detail list
// whose columns leave room for German type names and dates.
#pragma once

class QFileDialog;

void ApplyProgramLook(QFileDialog& dialog);
