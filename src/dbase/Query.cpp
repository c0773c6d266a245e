#include "dbase/Query.h"

#include "dbase/Cores.h"
#include "dbase/EntrySort.h"
#include "dbase/Expression.h"
#include "dbase/IndexTag.h"
#include "dbase/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace dbase {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kChunk = 8192;
// Records examined by one thread between two additions to the shared count.
constexpr std::uint64_t kCounted = 256;
constexpr std::size_t kCacheLine = 64;

class Run
{
public:
    Run(const QueryRequest& request, const QueryCallbacks& callbacks)
        : m_request(request)
        , m_callbacks(callbacks)
    {}

    Error Execute(std::vector<std::uint32_t>& result)
    {
        const RecordSource& table = *m_request.table;
        ExpressionSchema schema;
        schema.fields = table.Fields();
        if (m_request.relation)
            schema.related.push_back(
                {m_request.relation->alias, m_request.relation->table->Fields()});
        if (!m_request.filter.empty()) {
            auto compiled = Expression::Compile(m_request.filter, schema);
            if (auto* error = std::get_if<ExpressionError>(&compiled))
                return {ErrorKind::Invalid,
                        {},
                        "filter at " + std::to_string(error->position) + ": " + error->detail};
            if (std::get<Expression>(compiled).Type() != ValueType::Logical)
                return {ErrorKind::Invalid, {}, "filter is not logical"};
            m_filter.emplace(std::move(std::get<Expression>(compiled)));
        }
        if (m_request.relation) {
            ExpressionSchema master;
            master.fields = table.Fields();
            auto key = Expression::Compile(m_request.relation->masterKey, master);
            if (auto* error = std::get_if<ExpressionError>(&key))
                return {ErrorKind::Invalid, {}, "relation key: " + error->detail};
            m_masterKey.emplace(std::move(std::get<Expression>(key)));
        }
        m_total = table.RecordCount();

        // The order: record numbers of the tag, or all of them. The matches of a tag that may
        // hold equal keys are put in its order by their own keys, as its trees hold them (by
        // key, then by record), while they are few: far less than a walk of the whole tag.
        std::vector<std::uint32_t> order;
        const bool ordered = m_request.index && m_request.tag;
        // The tag's definition as the index holds it now: taken under its lock, which loads
        // another user's rebuild with a new sort first.
        std::optional<TagDefinition> sortedBy;
        if (ordered)
            if (Error error = DefinitionNow(sortedBy))
                return error;
        if (ordered && !sortedBy->unique &&
            !IndexTag::Compile(*sortedBy, table.Fields(), m_sortTag.emplace()))
            m_keyLimit = std::max<std::uint64_t>(kChunk, m_total / 8);
        else
            m_sortTag.reset();
        if (ordered && !m_sortTag) {
            order.reserve(m_total);
            m_inTag.assign(static_cast<std::size_t>(m_total) + 1, false);
            if (Error error = m_request.index->Walk(*m_request.tag, m_request.reverse,
                                                    [&](std::string_view, std::uint32_t recNo) {
                                                        if (recNo >= 1 && recNo <= m_total) {
                                                            order.push_back(recNo);
                                                            m_inTag[recNo] = true;
                                                        }
                                                        return true;
                                                    }))
                return error;
        }
        // The records are read in record order, the fastest way through the file (those the tag
        // leaves out are passed over), and the matches are put in the tag's order afterwards.
        const std::uint64_t count = m_total;
        const std::size_t chunks = static_cast<std::size_t>((count + kChunk - 1) / kChunk);
        std::vector<std::vector<std::uint32_t>> found(chunks);
        std::vector<std::string> keys(m_sortTag ? chunks : 0);
        std::vector<Error> errors(chunks);

        auto work = [&](std::size_t chunk) {
            const std::uint64_t begin = std::uint64_t(chunk) * kChunk;
            const std::uint64_t end = std::min<std::uint64_t>(count, begin + kChunk);
            // Counted here and added up now and then: a count shared by every record of every
            // thread would keep them all waiting on it.
            std::uint64_t examined = 0;
            errors[chunk] = table.Scan(
                static_cast<std::uint32_t>(begin + 1), static_cast<std::uint32_t>(end),
                [&](const RecordAccess& record) {
                    Examine(record, found[chunk], m_sortTag ? &keys[chunk] : nullptr, examined);
                    return !m_stop.load(std::memory_order_relaxed);
                });
            m_examined += examined % kCounted;
        };

        const bool parallel = !m_request.relation && table.ConcurrentScans() && chunks > 1;
        const unsigned workers = parallel ? UsableCores(8) : 0;
        // The workers share the chunks out among themselves, so fewer than asked for, when the
        // system refuses threads, still read them all; with none the chunks are read here.
        SideBySide().ShareAndReport(
            workers, chunks, [&](std::size_t chunk, bool) { work(chunk); }, [&] { Report(false); },
            [&] { return m_stop.load(); });
        if (m_stop || Cancelled())
            return {ErrorKind::Cancelled, {}, "search cancelled"};
        for (const Error& error : errors) {
            if (error)
                return error;
        }
        Report(true);
        result.clear();
        // A rebuild with a new sort during the run leaves the keys taken for the old one: the tag
        // gives the order then.
        if (m_sortTag && !m_keysDropped) {
            std::optional<TagDefinition> now;
            if (Error error = DefinitionNow(now))
                return error;
            if (*now != *sortedBy)
                m_keysDropped = true;
        }
        if (m_sortTag && !m_keysDropped) {
            std::string all;
            std::vector<std::uint32_t> recNos;
            for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
                all += keys[chunk];
                recNos.insert(recNos.end(), found[chunk].begin(), found[chunk].end());
            }
            const std::vector<std::uint32_t> positions =
                SortEntries(m_sortTag->format, m_sortTag->definition.descending, false, all.data(),
                            recNos, std::max(1u, workers));
            result.reserve(positions.size());
            for (const std::uint32_t at : positions)
                result.push_back(recNos[at]);
            if (m_request.reverse)
                std::reverse(result.begin(), result.end());
            return {};
        }
        if (m_sortTag) {
            // Too many matches to sort: the tag gives their order.
            order.reserve(m_total);
            if (Error error = m_request.index->Walk(*m_request.tag, m_request.reverse,
                                                    [&](std::string_view, std::uint32_t recNo) {
                                                        if (recNo >= 1 && recNo <= m_total)
                                                            order.push_back(recNo);
                                                        return true;
                                                    }))
                return error;
        }
        if (ordered) {
            std::vector<bool> match(static_cast<std::size_t>(m_total) + 1);
            for (const auto& part : found)
                for (std::uint32_t recNo : part)
                    match[recNo] = true;
            for (std::uint32_t recNo : order)
                if (match[recNo])
                    result.push_back(recNo);
            return {};
        }
        for (auto& part : found)
            result.insert(result.end(), part.begin(), part.end());
        if (m_request.reverse)
            std::reverse(result.begin(), result.end());
        return {};
    }

private:
    // Also called from worker threads: only atomics are touched besides the chunk's own list.
    // keys: where the key of each match goes while matches are put in order by their keys.
    void Examine(const RecordAccess& record, std::vector<std::uint32_t>& out, std::string* keys,
                 std::uint64_t& examined)
    {
        if (!m_inTag.empty() && !m_inTag[record.RecNo()])
            return;
        // A record that the tag's filter leaves out is not in its order.
        if (keys && !m_sortTag->Holds(record))
            return;
        if (++examined % kCounted == 0) {
            m_examined += kCounted;
            // Single-threaded runs check for Cancel between records too.
            if (std::this_thread::get_id() == m_caller)
                Report(false);
        }
        if (m_request.relation ? Matches(record)
                               : (!m_filter || m_filter->Evaluate(record).logical)) {
            if (keys && !m_keysDropped.load(std::memory_order_relaxed))
                m_sortTag->AppendKeyOf(record, *keys);
            out.push_back(record.RecNo());
            if (++m_found > m_keyLimit && keys)
                m_keysDropped = true;
        }
    }

    bool Matches(const RecordAccess& master)
    {
        const QueryRelation& relation = *m_request.relation;
        const std::string key =
            relation.index->SearchKey(relation.tag, m_masterKey->Evaluate(master));
        SeekResult result;
        std::optional<IndexEntry> entry;
        IndexPlace place;
        const Error error = relation.index->Seek(relation.tag, key, result, entry, &place);
        bool any = false, match = false;
        while (!error && result == SeekResult::Found && entry) {
            if (entry->key.compare(0, key.size(), key) != 0)
                break;
            const std::uint32_t recNo = entry->recNo;
            if (recNo >= 1 && recNo <= relation.table->RecordCount()) {
                any = true;
                relation.table->Scan(recNo, recNo, [&](const RecordAccess& related) {
                    const RecordAccess* list[] = {&related};
                    match = !m_filter || m_filter->Evaluate(master, list).logical;
                    return false;
                });
                if (match || !relation.everyMatch)
                    return match;
            }
            std::optional<IndexEntry> next;
            if (relation.index->Step(relation.tag, entry, 1, next, &place))
                break;
            entry = next;
        }
        if (any)
            return false;
        const RecordAccess* none[] = {nullptr};
        return !m_filter || m_filter->Evaluate(master, none).logical;
    }

    bool Cancelled()
    {
        if (m_stop)
            return true;
        if (m_callbacks.cancelled && m_callbacks.cancelled())
            m_stop = true;
        return m_stop;
    }

    Error DefinitionNow(std::optional<TagDefinition>& definition)
    {
        std::optional<ProductionIndex::ReadHold> hold;
        if (Error error = m_request.index->HoldForReading(hold))
            return error;
        definition = m_request.index->Definition(*m_request.tag);
        return {};
    }

    void Report(bool final)
    {
        if (Cancelled())
            return;
        if (!m_callbacks.progress)
            return;
        const std::uint64_t examined = m_examined.load();
        const int percent =
            m_total == 0 ? 0
                         : static_cast<int>(std::min<std::uint64_t>(100, examined * 100 / m_total));
        const std::uint64_t found = m_found.load();
        const auto now = Clock::now();
        if (percent > m_shownPercent || final ||
            (found != m_shownFound && now - m_shownAt > std::chrono::milliseconds(100))) {
            m_shownPercent = std::max(m_shownPercent, percent);
            m_shownFound = found;
            m_shownAt = now;
            m_callbacks.progress(percent, found);
        }
    }

    const QueryRequest& m_request;
    const QueryCallbacks& m_callbacks;
    std::optional<Expression> m_filter;
    std::optional<Expression> m_masterKey;
    std::vector<bool> m_inTag; // in a tag's order: the records it holds; only read while scanning
    // The sort tag's own key and filter, compiled for this run, when the matches are put in its
    // order by their keys; once more of them match than are worth sorting, their keys are
    // dropped and the tag is walked instead.
    std::optional<IndexTag> m_sortTag;
    std::uint64_t m_keyLimit = 0;
    std::uint32_t m_total = 0;
    // Read at every record by every thread and written once at most, these keep a cache line
    // apart from the counts that the threads add to: an addition would otherwise take the line
    // away from all the others, and each of them would wait for it again at its next record.
    alignas(kCacheLine) std::atomic<bool> m_keysDropped{false};
    std::atomic<bool> m_stop{false};
    alignas(kCacheLine) std::atomic<std::uint64_t> m_examined{0};
    std::atomic<std::uint64_t> m_found{0};
    alignas(kCacheLine) std::thread::id m_caller = std::this_thread::get_id();
    int m_shownPercent = -1;
    std::uint64_t m_shownFound = 0;
    Clock::time_point m_shownAt = Clock::now();
};

} // namespace

Error Query::Run(const QueryRequest& request, const QueryCallbacks& callbacks,
                 std::vector<std::uint32_t>& result)
{
    if (!request.table)
        return {ErrorKind::Invalid, {}, "query without a table"};
    if (request.relation &&
        (!request.relation->table || !request.relation->index || request.relation->tag < 0 ||
         request.relation->tag >= request.relation->index->TagCount()))
        return {ErrorKind::Invalid, {}, "relation without its table or tag"};
    if (request.tag &&
        (!request.index || *request.tag < 0 || *request.tag >= request.index->TagCount()))
        return {ErrorKind::Invalid, {}, "order tag does not exist"};
    class Run run(request, callbacks);
    return run.Execute(result);
}

} // namespace dbase
