#include "foundation/printing/PrinterChoice.h"

#include "foundation/filedialogs/LFileDialog.h"
#include "resources/texts/Common.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace PrinterChoice {

namespace {

// The folder the last PDF of this run went to: the next one is offered there.
QString& LastPdfFolder()
{
    static QString folder;
    return folder;
}

// The name a PDF of the document is offered under: the document's own, without the characters a
// file name cannot hold; "Druck" for a document without a name of its own.
QString PdfName(const QString& document)
{
    QString name = document.trimmed();
    if (name.isEmpty() || name == QGuiApplication::applicationDisplayName())
        name = QStringLiteral("Druck");
    for (const QChar bad : QStringLiteral("/\\:*?\"<>|"))
        name.replace(bad, u'-');
    return name + QStringLiteral(".pdf");
}

} // namespace

bool HasPrinter()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool Choose(QPrinter& printer, QWidget* parent, int lastPage)
{
    if (!HasPrinter()) {
        // The program's own save dialog, as every other file of the program is named, in the
        // folder of the last PDF, else the documents folder or, where there is none, the home
        // folder; never wherever the program was started from. The file is named after the
        // document.
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        LFileDialog dialog(false, PreviewKind::None,
                           QFileInfo(LastPdfFolder()).isDir() ? LastPdfFolder()
                           : QFileInfo(documents).isDir()     ? documents
                                                              : QDir::homePath(),
                           QStringLiteral("pdf"), PdfName(printer.docName()), {text::PdfFiles},
                           parent);
        dialog.setWindowTitle(text::PrintAsPdf);
        const QString file =
            dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
        if (file.isEmpty())
            return false;
        LastPdfFolder() = QFileInfo(file).absolutePath();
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
