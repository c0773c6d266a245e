/*
 * Turns a search request into a query over the address document's table and keeps the record
 * numbers it yields. Run checks the table and the filter, fills one request, then runs it without
 * callbacks or, in long-run mode, with callbacks that feed a progress display and poll for Cancel.
 */
#include "addresswindow/FensterRelation.h"

#include "addresswindow/FensterDoc.h"
#include "foundation/Numbers.h"
#include "foundation/progress/LongRun.h"
#include "platform/Windows1252.h"

FensterRelation::FensterRelation(FensterDoc& doc)
    : m_doc(doc)
{}

dbase::Error FensterRelation::Run(const Search& search)
{
    // Emptied before the checks, so an early return or a failed query leaves no numbers from the
    // search before.
    m_found.clear();
    AdressTabelle* table = m_doc.Table();
    if (!table)
        return {dbase::ErrorKind::Invalid, {}, "no address table"};
    qsizetype bad = -1;
    const std::string filter = cp1252::Encode(search.filter, &bad);
    if (bad >= 0)
        return {dbase::ErrorKind::Invalid, {}, "the filter holds a character the file cannot"};

    dbase::QueryRequest request;
    request.table = &table->Records();
    request.filter = filter;
    request.index = table->Index();
    // A tag goes along only with an index; without one the request names no sort order.
    request.tag = request.index ? table->SortTag() : std::nullopt;
    request.reverse = search.reverse;
    request.relation = search.relation;

    std::vector<std::uint32_t> found;
    dbase::Error error;
    if (m_doc.OperationMode() != FensterDoc::Mode::LongRun) {
        error = dbase::Query::Run(request, {}, found);
    } else {
        const qint64 total = table->Records().RecordCount();
        LongRun run({.kind = ProgressKind::Search,
                     .title = search.title,
                     .label = search.label,
                     .total = total,
                     .windowFrom = search.windowFrom.value_or(LongRun::Setup{}.windowFrom),
                     .parent = m_doc.Window()});
        qint64 done = 0;
        dbase::QueryCallbacks callbacks;
        callbacks.progress = [&](int percent, std::uint64_t count) {
            // Percent back into records, the unit of total: 40 percent of 5000 gives 2000. Step
            // receives the value at the next poll for Cancel.
            done = total * percent / 100;
            run.SetCounter(GroupedNumber(count));
        };
        // Step lets events through by the clock, so Cancel in the window is seen here.
        callbacks.cancelled = [&] { return !run.Step(done); };
        error = dbase::Query::Run(request, callbacks, found);
    }
    if (!error)
        m_found = std::move(found);
    return error;
}
