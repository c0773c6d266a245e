// The application's printer and page margins, chosen with the page setup and the printer setup
// of the File menu and used by every print that does not choose its own.
#pragma once

class QPrinter;
class QWidget;

namespace ApplicationPrinter {

// The printer, set up with the margins of the program settings.
QPrinter& Printer();

// A job's printer: the program's printer, output file and paper, measured from the paper's edge,
// the job named after the program.
void SetUpJob(QPrinter& printer);

// The page setup: paper and the four margins, which the settings keep.
void OnFilePageSetup(QWidget* parent);
// The printer setup: which printer, and its options. The margins of its properties are the
// program's: confirmed there and with OK, the settings keep them for the page setup and every
// print.
void OnFilePrintSetup(QWidget* parent);

} // namespace ApplicationPrinter
