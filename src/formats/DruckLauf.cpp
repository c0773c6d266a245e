#include "formats/DruckLauf.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/MarkedRecords.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressWindow.h"
#include "shell/ApplicationPrinter.h"

#include <QPrinter>

std::optional<RecordRange> PrintableRange(FensterDoc& doc, Datenbereich choice)
{
    std::optional<RecordRange> range = RangeOf(doc, choice);
    if (range && range->Empty()) {
        ShowMessageById(text::NoRecord);
        return std::nullopt;
    }
    return range;
}

bool PrintAddresses(FensterDoc& doc, AdressDruck& druck, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    ApplicationPrinter::SetUpJob(printer);
    // The job is named after its format, and a PDF of it is offered under that name.
    if (!druck.FormatName().trimmed().isEmpty())
        printer.setDocName(druck.FormatName());
    const bool printed = druck.PrintOn(printer, parent, true) && druck.Completed();
    doc.GoToRecord(doc.CurrentNumber(), false);
    return printed;
}

void PreviewAddresses(FensterDoc& doc, const DruckAuftrag& auftrag, Datenbereich choice,
                      QWidget* origin)
{
    const std::optional<RecordRange> range = PrintableRange(doc, choice);
    if (!range)
        return;
    AdressDruck preview(*doc.Table(), doc.Mask(), auftrag, *range, origin);
    // On the paper of the printout, which the page setup chooses. Its print button prints the
    // pages it shows, those of the whole range.
    preview.ShowPrintPreview(
        origin,
        [&doc, &auftrag, &range, origin] {
            AdressDruck druck(*doc.Table(), doc.Mask(), auftrag, *range, origin);
            return PrintAddresses(doc, druck, origin);
        },
        ApplicationPrinter::SetUpJob);
    doc.GoToRecord(doc.CurrentNumber(), false);
}
