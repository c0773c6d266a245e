/*
 * Prints or previews the index card of a document's current record. Both commands first load a
 * format through LoadIndexCardFormat and end quietly when it gives none, then wrap it in a job
 * built by CardJob. Printing moves the table to the record before it sets up the run, while the
 * preview only names the current record as its range.
 */
#include "formats/Karteikarte.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "formats/DruckKatalog.h"
#include "formats/DruckLauf.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "resources/texts/Printing.h"
#include "shell/ProgramSettings.h"

namespace {

DruckAuftrag CardJob(DruckFormat format)
{
    return {.art = VorlageArt::Karteikarte,
            .format = std::move(format),
            .leadingZeros = ProgramSettings::Current().leadingZeros};
}

} // namespace

std::optional<DruckFormat> LoadIndexCardFormat(FensterDoc& doc)
{
    std::unique_ptr<DruckKatalog> catalogue = DruckKatalog::Open(doc, VorlageArt::Karteikarte);
    if (!catalogue)
        return std::nullopt;
    std::optional<DruckFormat> format;
    {
        // The block ends the life of the wait cursor before the message below can open.
        LWaitCursor wait;
        const QString last = LastFormat(KatalogArt::Karteikarte, doc.Path()).trimmed();
        // With no name stored, index 0 is loaded.
        format = catalogue->Load(last.isEmpty() ? 0 : catalogue->IndexOf(last, false));
    }
    if (!format || !format->HasFields()) {
        ShowMessageById(text::FormatWithoutFields);
        return std::nullopt;
    }
    return format;
}

void PrintIndexCard(FensterDoc& doc)
{
    std::optional<DruckFormat> format = LoadIndexCardFormat(doc);
    // The move must come before the range is built below, which takes its number from the table's
    // RecNo. If it fails, nothing is printed.
    if (!format || !doc.GoToRecord(doc.CurrentNumber(), true))
        return;
    AdressDruck druck(*doc.Table(), doc.Mask(), CardJob(std::move(*format)),
                      RecordRange::Current(doc.Table()->RecNo()), &doc.View());
    PrintAddresses(doc, druck, &doc.View());
}

void PreviewIndexCard(FensterDoc& doc)
{
    std::optional<DruckFormat> format = LoadIndexCardFormat(doc);
    if (!format)
        return;
    PreviewAddresses(doc, CardJob(std::move(*format)), Datenbereich::Aktueller, &doc.View());
}
