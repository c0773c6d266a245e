#include "addressfile/range/RecordRange.h"

#include "addressfile/TableHelpers.h"
#include "dbase/TableIndex.h"
#include "dbase/TagScan.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"

namespace {

constexpr std::uint32_t RecordsPerRead = 4096;

} // namespace

dbase::Error RecordRange::All(dbase::Table& table, std::optional<int> tag, RecordRange& range)
{
    std::vector<std::uint32_t> recNos;
    dbase::ProductionIndex* index = dbase::ProductionIndexOf(table);
    if (tag && index) {
        dbase::Error failed;
        std::string bytes;
        const auto walk = [&] {
            recNos.clear();
            // The tag's filter as the index holds it now, and the walk under the same hold: the
            // lock loads another user's rebuild with another sort first, and none comes between.
            std::optional<dbase::ProductionIndex::ReadHold> hold;
            if (dbase::Error error = index->HoldForReading(hold))
                return error;
            const bool filtered = !index->Definition(*tag).filter.empty();
            return index->Walk(*tag, false, [&](std::string_view, std::uint32_t recNo) {
                if (!filtered) {
                    // A tag without a filter holds deleted records too.
                    if ((failed = table.ReadRecords(recNo, 1, bytes)))
                        return false;
                    if (!bytes.empty() && bytes[0] == '*')
                        return true;
                }
                recNos.push_back(recNo);
                return true;
            });
        };
        if (dbase::Error error = ReadOnceMoreIfDamaged(walk))
            return error;
        if (failed)
            return failed;
    } else {
        const std::uint32_t count = table.RecCount();
        const auto length = std::size_t(table.RecordLength());
        std::string bytes;
        for (std::uint32_t first = 1; first <= count; first += RecordsPerRead) {
            const std::uint32_t n = std::min(RecordsPerRead, count - first + 1);
            if (dbase::Error error = table.ReadRecords(first, n, bytes))
                return error;
            for (std::uint32_t i = 0; i < n; ++i)
                if (bytes[std::size_t(i) * length] != '*')
                    recNos.push_back(first + i);
        }
    }
    range = RecordRange(Datenbereich::Alle, std::move(recNos));
    return {};
}

bool RecordRange::AllIsEveryLiveRecord(dbase::Table& table, std::optional<int> tag)
{
    const dbase::ProductionIndex* index = dbase::ProductionIndexOf(table);
    return !tag || !index || index->HoldsEveryLiveRecord(*tag);
}

bool RecordRange::AllOrSayWhy(dbase::Table& table, std::optional<int> tag, RecordRange& range)
{
    const dbase::Error error = All(table, tag, range);
    if (!error)
        return true;
    // A file that could not be read is not an empty one; one that another user's change holds
    // is locked, not wrongly positioned.
    if (dbase::AnswerFromRecords(error))
        ReportIndexOrderWaits(error);
    else if (error.kind == dbase::ErrorKind::Locked)
        ShowMessageById(text::RecordLockedRead, Buttons::Ok, Icon::Error);
    else
        ShowMessageById(text::PositioningError, Buttons::Ok, Icon::Error);
    return false;
}
