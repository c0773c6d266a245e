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
    return m_known && Values(stored, m_ignored) != m_values;
}

std::vector<std::string> Datensatzstand::Values(const dbase::RecordBuffer& record,
                                                const std::vector<int>& ignored)
{
    const std::vector<dbase::Field>& fields = record.Fields();
    std::vector<std::string> values;
    values.reserve(fields.size() + 1);
    values.emplace_back(record.Deleted() ? "*" : " ");
    for (int field = 0; field < int(fields.size()); ++field) {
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
