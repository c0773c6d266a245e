/*
 * Moves a cursor by plain record number arithmetic or, when there is both an index and a tag,
 * entry by entry through the index. Ordered moves hand Checked a step or a seek; it compares the
 * entry with its record and passes it to SetEntry, which sets entry, record number and flags
 * together. m_place travels with the index calls and is forgotten when the tag is switched, the
 * index repaired, the end reached or a record gone to directly.
 */
#include "dbase/TagCursor.h"

namespace dbase {

TagCursor::TagCursor(const RecordSource& table, ProductionIndex* index, std::optional<int> tag)
    : m_table(table)
    , m_index(index)
    , m_tag(index ? tag : std::nullopt)
{
    // A new cursor stands at the end and, by m_bof's initial value, at the beginning too, until a
    // first move.
    SetEnd();
}

// Leaves m_bof alone: callers that find nothing at all set it themselves, so that both flags stand
// for an empty order.
void TagCursor::SetEnd()
{
    m_recNo = m_table.RecordCount() + 1;
    m_eof = true;
    m_entry.reset();
    m_place.Forget();
}

Error TagCursor::SetEntry(const std::optional<IndexEntry>& entry, bool forward)
{
    m_bof = false;
    m_eof = false;
    if (entry) {
        m_entry = entry;
        m_recNo = entry->recNo;
        return {};
    }
    if (forward) {
        SetEnd();
        return {};
    }
    // Before the first entry: the beginning, standing on the first record of the order.
    m_bof = true;
    std::optional<IndexEntry> first;
    if (Error error = m_index->Step(*m_tag, std::nullopt, 1, first, &m_place))
        return error;
    if (!first) {
        SetEnd();
        return {};
    }
    m_entry = first;
    m_recNo = first->recNo;
    return {};
}

template <class Move>
Error TagCursor::Checked(Move&& move, bool forward)
{
    for (bool repaired = false;; repaired = true) {
        std::optional<IndexEntry> entry;
        bool agrees = true;
        {
            // Under the shared lock nobody changes index and table between the two reads.
            std::optional<ProductionIndex::ReadHold> hold;
            // The hold ends with this block, before Repair is called, so the repair does not run
            // while this cursor still keeps its shared lock.
            if (Error error = m_index->HoldForReading(hold))
                return error;
            if (Error error = move(entry))
                return error;
            if (entry)
                if (Error error = m_index->Agrees(*m_tag, m_table, *entry, agrees))
                    return error;
        }
        if (agrees)
            return SetEntry(entry, forward);
        const Error damaged{ErrorKind::Damaged, {}, "index entry differs from its record"};
        if (repaired || m_index->Repair())
            return damaged;
        // The place was found in the tree that the repair replaced.
        m_place.Forget();
    }
}

Error TagCursor::SelectTag(std::optional<int> tag)
{
    m_tag = m_index ? tag : std::nullopt;
    m_place.Forget();
    // At the end there is no record to compute a key from; elsewhere Go works out the record's key
    // under the new tag.
    if (m_eof)
        return {};
    return Go(m_recNo);
}

Error TagCursor::Top()
{
    if (!Ordered()) {
        m_bof = false;
        if (m_table.RecordCount() == 0) {
            SetEnd();
            m_bof = true;
            return {};
        }
        m_eof = false;
        m_recNo = 1;
        return {};
    }
    // SetEntry clears m_bof, so an empty tag is noted here and the flag set after Checked.
    bool none = false;
    Error error = Checked(
        [&](std::optional<IndexEntry>& entry) {
            Error stepped = m_index->Step(*m_tag, std::nullopt, 1, entry, &m_place);
            none = !entry;
            return stepped;
        },
        true);
    if (none && !error)
        m_bof = true;
    return error;
}

Error TagCursor::Bottom()
{
    if (!Ordered()) {
        const std::uint32_t count = m_table.RecordCount();
        m_bof = count == 0;
        if (count == 0) {
            SetEnd();
            return {};
        }
        m_eof = false;
        m_recNo = count;
        return {};
    }
    // Checked gets forward as true although the step goes back: finding nothing means an empty
    // tag, which belongs at the end, with no first entry to look for.
    bool none = false;
    Error error = Checked(
        [&](std::optional<IndexEntry>& entry) {
            Error stepped = m_index->Step(*m_tag, std::nullopt, -1, entry, &m_place);
            none = !entry;
            return stepped;
        },
        true);
    if (none && !error)
        m_bof = true;
    return error;
}

Error TagCursor::Skip(long n)
{
    if (n == 0)
        return {};
    if (!Ordered()) {
        const std::int64_t count = m_table.RecordCount();
        // The end counts as one past the last record. With 10 records, -1 from the end gives 11 -
        // 1 = 10, and -4 from record 3 gives -1, which stops on record 1 with m_bof set.
        const std::int64_t from = m_eof ? count + 1 : m_recNo;
        const std::int64_t to = from + n;
        m_bof = false;
        m_eof = false;
        if (to > count) {
            SetEnd();
        } else if (to < 1) {
            m_bof = true;
            if (count == 0)
                SetEnd();
            else
                m_recNo = 1;
        } else {
            m_recNo = static_cast<std::uint32_t>(to);
        }
        return {};
    }
    // From the end, a backward move starts after the last entry.
    const std::optional<IndexEntry> from = m_eof ? std::nullopt : m_entry;
    if (m_eof && n > 0)
        return {};
    return Checked(
        [&](std::optional<IndexEntry>& entry) {
            return m_index->Step(*m_tag, from, n, entry, &m_place);
        },
        n > 0);
}

Error TagCursor::Go(std::uint32_t recNo)
{
    if (recNo < 1 || recNo > m_table.RecordCount())
        return {ErrorKind::NotFound, {}, "no such record"};
    m_recNo = recNo;
    m_eof = false;
    m_bof = false;
    if (!Ordered())
        return {};
    // The key comes from the record and not from the tree, so a record without an entry still has
    // a position to skip from.
    std::string key;
    if (Error error = m_table.Scan(recNo, recNo, [&](const RecordAccess& record) {
            key = m_index->PositionKeyOf(*m_tag, record);
            return false;
        }))
        return error;
    m_entry = IndexEntry{std::move(key), recNo};
    m_place.Forget();
    return {};
}

Error TagCursor::Seek(std::string_view key, SeekResult& result)
{
    if (!Ordered())
        return {ErrorKind::Invalid, {}, "seek needs a tag"};
    return Checked(
        [&](std::optional<IndexEntry>& entry) {
            return m_index->Seek(*m_tag, key, result, entry, &m_place);
        },
        true);
}

} // namespace dbase
