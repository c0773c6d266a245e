// The printer to print on: the one the user picks, or a PDF file when no printer is installed.
#pragma once

#include <QString>

class QMessageBox;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace PrinterChoice {

// True when at least one printer is installed.
bool HasPrinter();

// The file the printer setup confirmed to print to; empty for a printer.
void SetSetUpFile(const QString& file);
// Points the job to the setup's file, where the setup confirmed one: every print offers it.
void TakeSetUpFile(QPrinter& printer);

// Lets the user choose and set up the printer; with none installed, asks for a PDF file
// instead: the printer's output file where it has one, else the file last typed for a document
// of the printer's document name, else one named after it in the folder of the last one. False
// when the user cancelled.
bool Choose(QPrinter& printer, QWidget* parent, int lastPage = 0);

// Asks for the PDF file to print to in the program's own save dialog, starting from the name
// given (with or without its folder); the chosen name ends in ".pdf", empty when the user
// cancelled. The print dialog asks itself before it writes over a file, so its "..." passes false.
QString AskPdfFile(const QString& suggested, QWidget* parent, bool confirmOverwrite);

// Makes Qt's print dialog ask for the file to print to in the program's own file dialog.
void Adopt(QPrintDialog& dialog);

// As one of Qt's print dialogs shows: the print dialog names the file as the program's print
// dialogs do, and the printer properties show only what applies to the printer chosen, nothing
// of a print job's server options for a file.
void AdoptShown(QWidget& dialog);
// Qt's print dialog refuses an output file it cannot write as write-protected, whatever the
// cause: its box, as it is shown, says why in the program's words (a write-protected medium, a
// folder closed to the user, a missing one). Its question whether an existing file is to be
// replaced is asked in the words of the program's save dialogs, with the whole path.
void AdoptShownMessage(QMessageBox& box);

} // namespace PrinterChoice
