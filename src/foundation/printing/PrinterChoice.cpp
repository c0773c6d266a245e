#include "foundation/printing/PrinterChoice.h"

#include "foundation/filedialogs/FileDialogLook.h"
#include "resources/texts/Common.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace PrinterChoice {

bool HasPrinter()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool Choose(QPrinter& printer, QWidget* parent, int lastPage)
{
    if (!HasPrinter()) {
        // The program's own file dialog, German like the others, in the documents folder or,
        // where there is none, the home folder; never wherever the program was started from.
        QFileDialog dialog(parent, text::PrintAsPdf);
        ApplyProgramLook(dialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(text::PdfFiles);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        dialog.setDirectory(QFileInfo(documents).isDir() ? documents : QDir::homePath());
        dialog.selectFile(QStringLiteral("Druck.pdf"));
        dialog.resize(760, 460); // as wide as the program's other file dialogs, for the dates
        const QString file =
            dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
        if (file.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                                      ? file
                                      : file + QStringLiteral(".pdf"));
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    if (lastPage > 0)
        dialog.setMinMax(1, lastPage);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace PrinterChoice
