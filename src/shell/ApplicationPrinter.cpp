#include "shell/ApplicationPrinter.h"

#include "foundation/printing/PrinterChoice.h"
#include "resources/commands/Application.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "shell/ProgramSettings.h"

#include <QDialogButtonBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace ApplicationPrinter {
namespace {

// The settings keep margins in hundredths of a millimetre.
QMarginsF SettingsMargins()
{
    const ProgramSettings& s = ProgramSettings::Current();
    return QMarginsF(s.marginLeft, s.marginTop, s.marginRight, s.marginBottom) / 100.0;
}

} // namespace

QPrinter& Printer()
{
    static QPrinter* printer = [] {
        auto* made = new QPrinter(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinters().isEmpty())
            made->setOutputFormat(QPrinter::PdfFormat);
        return made;
    }();
    printer->setPageMargins(SettingsMargins(), QPageLayout::Millimeter);
    return *printer;
}

void OnFilePageSetup(QWidget* parent)
{
    QPrinter& printer = Printer();
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter) * 100.0;
    ProgramSettings& s = ProgramSettings::Current();
    s.marginLeft = qRound(margins.left());
    s.marginTop = qRound(margins.top());
    s.marginRight = qRound(margins.right());
    s.marginBottom = qRound(margins.bottom());
}

void OnFilePrintSetup(QWidget* parent)
{
    QPrinter& printer = Printer();
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(command::PrintSetup.ToolTip());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // The setup only chooses the printer; Qt's "Drucken" would promise a print.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(text::ButtonOk);
    }
    dialog.exec();
}

void SetUpJob(QPrinter& printer)
{
    const QPrinter& program = Printer();
    if (PrinterChoice::HasPrinter())
        printer.setPrinterName(program.printerName());
    printer.setPageLayout(program.pageLayout());
    printer.setFullPage(true);
    printer.setDocName(text::ProgramName);
}

} // namespace ApplicationPrinter
