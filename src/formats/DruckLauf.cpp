#include "formats/DruckLauf.h"

#include "addresswindow/FensterDoc.h"
#include "foundation/printing/PrinterChoice.h"
#include "resources/texts/Application.h"
#include "shell/ApplicationPrinter.h"

#include <QPrinter>

namespace {

void SetUp(QPrinter& printer)
{
    const QPrinter& program = ApplicationPrinter::Printer();
    if (PrinterChoice::HasPrinter())
        printer.setPrinterName(program.printerName());
    printer.setPageLayout(program.pageLayout());
    printer.setFullPage(true);
    printer.setDocName(text::ProgramName);
}

} // namespace

bool PrintAddresses(FensterDoc& doc, AdressDruck& druck, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer);
    const bool printed = druck.PrintOn(printer, parent, true) && druck.Completed();
    doc.GoToRecord(doc.CurrentNumber(), false);
    return printed;
}

void PreviewAddresses(FensterDoc& doc, const DruckAuftrag& auftrag, QWidget* origin)
{
    AdressTabelle& table = *doc.Table();
    if (!doc.GoToRecord(doc.CurrentNumber(), true))
        return;
    const RecordRange current = RecordRange::Current(table.RecNo());
    AdressDruck preview(table, doc.Mask(), auftrag, current, origin);
    preview.ShowPrintPreview(origin, [&doc, auftrag, current, origin] {
        AdressDruck druck(*doc.Table(), doc.Mask(), auftrag, current, origin);
        PrintAddresses(doc, druck, origin);
    });
    doc.GoToRecord(doc.CurrentNumber(), false);
}
