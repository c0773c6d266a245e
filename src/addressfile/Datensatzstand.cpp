/*
 * Turns a record buffer into a list of strings and compares such lists to find changes and merge
 * them. Values puts the deletion mark in slot 0 and field n in slot n + 1, and the comparisons and
 * the merge rely on that layout.
 */
#include "addressfile/Datensatzstand.h"

#include "dbase/RecordBuffer.h"

#include <algorithm>

Datensatzstand::Datensatzstand(const dbase::RecordBuffer& record, const std::vector<int>& ignored)
    : m_known(true)
    , m_ignored(ignored)
    , m_values(Values(record, ignored))
{}

bool Datensatzstand::ChangedIn(const dbase::RecordBuffer& stored) const
{
    // The same ignored list blanks the same slots on both sides; a differing deletion mark alone
    // counts as a change.
    return m_known && Values(stored, m_ignored) != m_values;
}

std::vector<int> Datensatzstand::FieldsChangedIn(const Datensatzstand& later) const
{
    std::vector<int> changed;
    // An unknown state or another number of fields gives the same empty list as no change.
    if (!m_known || !later.m_known || later.m_values.size() != m_values.size())
        return changed;
    for (int field = 0; field + 1 < int(m_values.size()); ++field) {
        // A field ignored in only one state is blank there and would look changed.
        if (!Ignored(field) && !later.Ignored(field) &&
            later.m_values[size_t(field) + 1] != m_values[size_t(field) + 1])
            changed.push_back(field);
    }
    return changed;
}

void Datensatzstand::KeepChangesOf(const Datensatzstand& stored, dbase::RecordBuffer& record) const
{
    const Datensatzstand saving(record, m_ignored);
    const std::vector<int> theirs = FieldsChangedIn(stored);
    const std::vector<int> ours = FieldsChangedIn(saving);
    for (int field : theirs) {
        // A field changed on both sides keeps the value in record: from (a, b), record (x, b) and
        // stored (a, y) merge to (x, y).
        if (std::find(ours.begin(), ours.end(), field) != ours.end())
            continue;
        const std::string& value = stored.m_values[size_t(field) + 1];
        if (record.Fields()[size_t(field)].type == dbase::FieldType::Memo)
            record.SetMemo(field, value);
        else
            record.SetBytes(field, value);
    }
}

bool Datensatzstand::Ignored(int field) const
{
    return std::find(m_ignored.begin(), m_ignored.end(), field) != m_ignored.end();
}

std::vector<std::string> Datensatzstand::Values(const dbase::RecordBuffer& record,
                                                const std::vector<int>& ignored)
{
    const std::vector<dbase::Field>& fields = record.Fields();
    std::vector<std::string> values;
    values.reserve(fields.size() + 1);
    values.emplace_back(record.Deleted() ? "*" : " ");
    for (int field = 0; field < int(fields.size()); ++field) {
        // The empty entry keeps later fields in their slots.
        if (std::find(ignored.begin(), ignored.end(), field) != ignored.end())
            values.emplace_back();
        else if (fields[size_t(field)].type == dbase::FieldType::Memo)
            // A memo written again may move to other blocks: its text is what counts.
            values.push_back(record.Memo(field));
        else
            values.emplace_back(record.Bytes(field));
    }
    return values;
}
