#include "formats/DruckLauf.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/MarkedRecords.h"
#include "shell/ApplicationPrinter.h"

#include <QPrinter>

#include <algorithm>

namespace {

// The range's records from the one given on; that record alone where the range lacks it.
RecordRange FromRecord(const RecordRange& range, std::uint32_t recNo)
{
    const auto at = std::find(range.begin(), range.end(), recNo);
    if (at == range.end())
        return RecordRange(range.Choice(), {recNo});
    return RecordRange(range.Choice(), std::vector<std::uint32_t>(at, range.end()));
}

void PrintPageFromCurrent(FensterDoc& doc, DruckAuftrag auftrag, Datenbereich choice,
                          QWidget* parent)
{
    if (!doc.GoToRecord(doc.CurrentNumber(), true))
        return;
    const std::uint32_t current = doc.Table()->RecNo();
    const std::optional<RecordRange> range = RangeOf(doc, choice);
    if (!range)
        return;
    auftrag.onePage = true;
    AdressDruck druck(*doc.Table(), doc.Mask(), auftrag, FromRecord(*range, current), parent);
    PrintAddresses(doc, druck, parent);
}

} // namespace

bool PrintAddresses(FensterDoc& doc, AdressDruck& druck, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    ApplicationPrinter::SetUpJob(printer);
    const bool printed = druck.PrintOn(printer, parent, true) && druck.Completed();
    doc.GoToRecord(doc.CurrentNumber(), false);
    return printed;
}

void PreviewAddresses(FensterDoc& doc, const DruckAuftrag& auftrag, Datenbereich choice,
                      QWidget* origin)
{
    AdressTabelle& table = *doc.Table();
    if (!doc.GoToRecord(doc.CurrentNumber(), true))
        return;
    const RecordRange current = RecordRange::Current(table.RecNo());
    AdressDruck preview(table, doc.Mask(), auftrag, current, origin);
    // On the paper of the printout, which the page setup chooses.
    preview.ShowPrintPreview(
        origin,
        [&doc, auftrag, choice, origin] { PrintPageFromCurrent(doc, auftrag, choice, origin); },
        ApplicationPrinter::SetUpJob);
    doc.GoToRecord(doc.CurrentNumber(), false);
}
