/*
 * Runs a search query over the address table and turns the outcome into a filter, a message or a
 * quiet return. RunDescription first builds the query from a stored description, opening the
 * secondary addresses when the description refers to them, and hands it to RunSearch. RunSearch
 * puts the window into the long-run mode, lets the relation search and applies the filter only
 * when records were found; on every other outcome it puts the status text back.
 */
#include "search/SuchLauf.h"

#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Search.h"
#include "search/NebenSuche.h"
#include "search/SuchAusdruck.h"

SuchErgebnis RunSearch(FensterDoc& doc, const QString& query, const Suchbeschreibung& description,
                       const NebenSuche* secondary, bool alwaysWindow)
{
    FensterRelation::Search search{.filter = query,
                                   .relation = std::nullopt,
                                   .reverse = false,
                                   .title = text::SearchingTitle,
                                   .label = text::FoundSoFar,
                                   .windowFrom = alwaysWindow ? 0 : 2000,
                                   .keepOpen = {}};
    if (secondary) {
        search.relation = secondary->relation;
        search.keepOpen = secondary->table;
    }
    // Shown while the search runs; one that finds nothing gives the pane its text back before
    // it says so.
    const QString before = doc.StatusText(0);
    doc.SetStatusText(0, text::SearchRunning);
    const auto giveBack = [&] {
        doc.SetStatusText(0, before, false);
        doc.RefreshStatusAndSortMenu();
    };
    // Read before LongRun replaces the mode. Criteria is the one mode put back as it was; from any
    // other the window ends in Browse.
    const bool criteria = doc.OperationMode() == FensterDoc::Mode::Criteria;
    doc.SetOperationMode(FensterDoc::Mode::LongRun);
    const dbase::Error error = doc.Relation().Run(search);
    doc.SetOperationMode(criteria ? FensterDoc::Mode::Criteria : FensterDoc::Mode::Browse);
    // Tested ahead of the general error so that a cancelled run ends without the message about an
    // invalid filter.
    if (error.kind == dbase::ErrorKind::Cancelled) {
        giveBack();
        return SuchErgebnis::Cancelled;
    }
    if (error) {
        giveBack();
        ShowMessageById(text::FilterFileInvalid, Buttons::Ok, Icon::Error);
        return SuchErgebnis::Failed;
    }
    if (doc.Relation().Found().empty()) {
        giveBack();
        ShowMessageById(text::NothingMatches, Buttons::Ok, Icon::Information);
        return SuchErgebnis::Nothing;
    }
    // The same search object goes on to the filter, so query, relation and the table in keepOpen
    // stay together.
    doc.ApplyFilter(search, doc.Relation().Found(), description);
    return SuchErgebnis::Found;
}

namespace {

bool NamesSecondaryFields(const FensterDoc& doc, const Suchbeschreibung& description)
{
    return description.felder.contains(
        NebenadressTabelle::SearchAlias(doc.Path()) + QStringLiteral("->"), Qt::CaseInsensitive);
}

} // namespace

SuchErgebnis RunDescription(FensterDoc& doc, Suchbeschreibung description, bool alwaysWindow)
{
    // The full-text search names the secondary fields in the fields part, the criteria search
    // in a part of their own: either needs the relation.
    std::optional<NebenSuche> secondary;
    if (!description.nebenadressen.trimmed().isEmpty() || NamesSecondaryFields(doc, description))
        secondary = NebenSuche::Open(doc);
    // Without the secondary table this part has no fields to be checked against, so it is dropped
    // and the other parts can still run.
    if (!secondary)
        description.nebenadressen.clear();
    const std::optional<QString> query =
        DescriptionQuery(description, Verknuepfung::FromSettings(), doc.Table()->Fields(),
                         secondary ? std::optional(secondary->schema) : std::nullopt);
    if (!query) {
        ShowMessageById(text::FilterFileInvalid, Buttons::Ok, Icon::Error);
        return SuchErgebnis::Failed;
    }
    return RunSearch(doc, *query, description, secondary ? &*secondary : nullptr, alwaysWindow);
}
