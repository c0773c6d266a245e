// The printer to print on: the one the user picks, or a PDF file when no printer is installed.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace PrinterChoice {

// True when at least one printer is installed.
bool HasPrinter();

// Lets the user choose and set up the printer; with none installed, asks for a PDF file
// instead, named after the printer's document name and in the folder of the last one. False
// when the user cancelled.
bool Choose(QPrinter& printer, QWidget* parent, int lastPage = 0);

} // namespace PrinterChoice
