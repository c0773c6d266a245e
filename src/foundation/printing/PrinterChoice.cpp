#include "foundation/printing/PrinterChoice.h"

#include "resources/texts/Common.h"

#include <QFileDialog>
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
        const QString file = QFileDialog::getSaveFileName(
            parent, text::PrintAsPdf,
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                QStringLiteral("/Druck.pdf"),
            text::PdfFiles);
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
