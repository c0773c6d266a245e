// The marked rows of the table view, kept by their records while the rows are read anew (F5, a
// new sort, after a run over the marked rows): one bit per record number, so that marking the
// rows again costs one pass over them, a million marked as little as one.
#pragma once

#include <cstdint>
#include <vector>

class KeptMarks
{
public:
    KeptMarks() = default;
    explicit KeptMarks(const std::vector<std::uint32_t>& recNos)
        : m_count(int(recNos.size()))
    {
        for (const std::uint32_t recNo : recNos) {
            if (recNo >= m_records.size())
                m_records.resize(std::size_t(recNo) + 1 + recNo / 2);
            m_records[recNo] = true;
        }
    }

    // The rows that were marked.
    int Count() const { return m_count; }
    bool Has(std::uint32_t recNo) const { return recNo < m_records.size() && m_records[recNo]; }

private:
    std::vector<bool> m_records; // by record number
    int m_count = 0;
};
