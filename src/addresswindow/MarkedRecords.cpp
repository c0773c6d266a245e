/*
 * Turns a choice of range in an address window into the records of a run. Two replaceable
 * callbacks, shared by all windows and handed the document on each call, supply the marked rows
 * and their count. AskRangeToChange checks the right and the record, shows the dialog and passes
 * its choice to RangeOf; an empty optional from either means that the run does not start.
 */
#include "addresswindow/MarkedRecords.h"

#include "addressfile/range/DatenbereichDialog.h"
#include "addresswindow/FensterDoc.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressWindow.h"
#include "shell/Session.h"

namespace {

MarkedRecordsSource& Source()
{
    static MarkedRecordsSource source;
    return source;
}

MarkedCountSource& CountSource()
{
    static MarkedCountSource source;
    return source;
}

} // namespace

void SetMarkedRecordsSource(MarkedRecordsSource source)
{
    Source() = std::move(source);
    // A count source therefore has to be set after its records source; set before, it is lost
    // here.
    CountSource() = nullptr;
}

void SetMarkedCountSource(MarkedCountSource source)
{
    CountSource() = std::move(source);
}

std::vector<std::uint32_t> MarkedRecords(FensterDoc& doc)
{
    // Calling an empty std::function throws, so it is tested first.
    return Source() ? Source()(doc) : std::vector<std::uint32_t>();
}

int MarkedCount(FensterDoc& doc)
{
    return CountSource() ? CountSource()(doc) : int(MarkedRecords(doc).size());
}

DatenbereichLage RangeLageOf(FensterDoc& doc)
{
    return {
        .tableMode = doc.InTableMode(), .markedRows = MarkedCount(doc), .filterOn = doc.FilterOn()};
}

Datenbereich FirstRangeOf(const DatenbereichLage& lage)
{
    // With 0 marked rows in table mode and a filter on, this gives Gefundene.
    return lage.tableMode && lage.markedRows > 0 ? Datenbereich::Markierte
           : lage.filterOn                       ? Datenbereich::Gefundene
                                                 : Datenbereich::Alle;
}

std::optional<RecordRange> RangeOf(FensterDoc& doc, Datenbereich choice)
{
    AdressTabelle& table = *doc.Table();
    switch (choice) {
    case Datenbereich::Alle: {
        RecordRange range;
        if (!RecordRange::AllOrSayWhy(table.Table(), table.SortTag(), range))
            return std::nullopt;
        return range;
    }
    case Datenbereich::Gefundene:
        return RecordRange(Datenbereich::Gefundene, doc.FoundRecords());
    case Datenbereich::Markierte:
        return RecordRange(Datenbereich::Markierte, MarkedRecords(doc));
    case Datenbereich::Aktueller:
        break;
    }
    // Only Aktueller gets here: RecNo is read after the refind, and a failed refind gives no
    // range.
    if (!doc.RefindCurrentRecord(true))
        return std::nullopt;
    return RecordRange::Current(table.RecNo());
}

std::optional<RecordRange> AskRangeToChange(FensterDoc& doc, QWidget* parent)
{
    // Assigning rewrites stored records: it is a change of data.
    if (!Session::Current().Has(Right::Change)) {
        ShowMessageById(text::NotAllowedToChange);
        return std::nullopt;
    }
    if (doc.CurrentNumber() == 0) {
        ShowMessageById(text::FileIsEmpty);
        return std::nullopt;
    }
    const int marked = MarkedCount(doc);
    // Unlike in RangeLageOf, table mode here means at least one marked row, and the filter counts
    // as on when there are found records.
    DatenbereichDialog dialog({.enteringRecord = false,
                               .tableMode = marked > 0,
                               .markedRows = marked,
                               .filterOn = !doc.FoundRecords().empty()},
                              parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return RangeOf(doc, dialog.Choice());
}
