#include "addressfile/RecordDeletion.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"

#include <unordered_set>

namespace {

// Unchanged index pages held between the groups of a long run: each group of a delete changes a
// leaf of every tag for nearly each record, spread over the whole file, so that with the usual
// bound the next groups read most of them again.
constexpr std::size_t kRunPages = 128u << 20;

// Holds more index pages for the run's life.
class RunPages
{
public:
    RunPages(dbase::Table& table, bool longRun)
        : m_table(longRun ? &table : nullptr)
    {
        if (m_table && m_table->Index())
            m_table->Index()->HoldPagesForRun(kRunPages);
    }
    ~RunPages()
    {
        if (m_table && m_table->Index())
            m_table->Index()->HoldPagesForRun(0);
    }
    RunPages(const RunPages&) = delete;
    RunPages& operator=(const RunPages&) = delete;

private:
    dbase::Table* m_table;
};

// Ends the groups of both tables; the first failure counts.
dbase::Error EndGroup(dbase::Table& table, dbase::Table* secondary, RecordDeletion& result)
{
    dbase::Error unwritten;
    dbase::Error error = table.EndBatch(&unwritten);
    if (unwritten && !result.indexUnwritten)
        result.indexUnwritten = unwritten;
    if (secondary && secondary->InBatch() && secondary->EndBatch())
        result.secondaryKept = true;
    return error;
}

} // namespace

RecordDeletion DeleteRecords(AdressTabelle& table, NebenadressTabelle* secondary,
                             const std::vector<std::uint32_t>& recNos, const QString& user,
                             const std::function<bool(qint64)>& step)
{
    RecordDeletion result;
    result.deleted.reserve(recNos.size());
    dbase::Table& engine = table.Table();
    dbase::Table* other = secondary ? &secondary->Table() : nullptr;
    std::size_t inGroup = 0;
    std::unordered_set<unsigned> waiting; // addresses whose secondary addresses wait
    const RunPages pages(engine, recNos.size() > kRecordGroup);
    const auto stop = [&](RecordDeletion::Stop why, dbase::Error error) {
        result.stop = why;
        result.error = std::move(error);
    };
    for (const std::uint32_t recNo : recNos) {
        if (step && !step(qint64(result.deleted.size()))) {
            stop(RecordDeletion::Stop::Cancelled, {});
            break;
        }
        if (!engine.InBatch()) {
            if (dbase::Error error = engine.BeginBatch()) {
                stop(RecordDeletion::Stop::Writing, error);
                break;
            }
            // Secondary addresses that cannot be grouped are deleted one by one.
            if (other)
                other->BeginBatch();
        }
        if (dbase::Error error = table.GoToRecNo(recNo)) {
            stop(RecordDeletion::Stop::Positioning, error);
            break;
        }
        result.last = recNo;
        if (table.Record().Deleted())
            continue; // deleted by someone else before the run
        const int number = table.CurrentNumber();
        dbase::Error unwritten;
        if (dbase::Error error = table.DeleteRecord(user, &unwritten)) {
            stop(RecordDeletion::Stop::Writing, error);
            break;
        }
        if (unwritten && !result.indexUnwritten)
            result.indexUnwritten = unwritten;
        result.deleted.push_back(recNo);
        // Once the secondary addresses' index keeps them waiting, those of the addresses after
        // are deleted in one run at the end, instead of a wait for the index for each address.
        if (secondary && !waiting.empty()) {
            waiting.insert(unsigned(number));
        } else if (secondary) {
            const dbase::Error error = secondary->DeleteOf(unsigned(number));
            if (error.kind == dbase::ErrorKind::Locked)
                waiting.insert(unsigned(number));
            else if (error)
                result.secondaryKept = true;
        }
        if (++inGroup == kRecordGroup) {
            inGroup = 0;
            if (dbase::Error error = EndGroup(engine, other, result)) {
                stop(RecordDeletion::Stop::Writing, error);
                break;
            }
        }
    }
    if (engine.InBatch())
        if (dbase::Error error = EndGroup(engine, other, result); error && !result.error)
            stop(RecordDeletion::Stop::Writing, error);
    if (!waiting.empty() && secondary->DeleteOfAll(waiting))
        result.secondaryKept = true;
    return result;
}

void ReportDeletionFaults(const RecordDeletion& run)
{
    if (run.stop == RecordDeletion::Stop::Positioning)
        ShowMessageById(run.error.kind == dbase::ErrorKind::Locked ? text::RecordLockedRead
                                                                   : text::PositioningError);
    else if (run.stop == RecordDeletion::Stop::Writing)
        ReportWriteError(run.error);
    // Secondary addresses kept (their table locked or full) are told of once.
    if (run.secondaryKept)
        ShowMessageById(text::RecordWriteFailed, Buttons::Ok, Icon::Error);
}
