/*
 * Turns a click on a heading into the sort passes and the arrow that the list should show; the
 * sorting itself is left to the caller. One bit per column holds the direction of its next sort,
 * and each accepted click flips the bit of the clicked column.
 */
#include "foundation/controls/lists/ListSortState.h"

#include <algorithm>

ListSortState::Plan ListSortState::Click(int column, bool addKey)
{
    Plan plan;
    // Each column needs a bit in the 64-bit m_ascendingNext, so columns from 64 on get an empty
    // plan.
    if (column < 0 || column >= kMaxKeys)
        return plan;
    if (!addKey || !severalColumns) {
        m_keys = {column};
        // All bits start at 0, so a first click sorts descending and sets the bit, and the second
        // sorts ascending.
        const bool ascending = IsNextSortAscending(column);
        plan.passes.push_back({column, ascending});
        plan.clearArrows = true;
        plan.arrowColumn = column;
        plan.arrowAscending = ascending;
        SetSortDirectionBit(column, !ascending);
        return plan;
    }
    const int found = FindSortKey(column);
    if (found >= 0)
        m_keys.erase(m_keys.begin() + found);
    m_keys.push_back(column);
    // The least significant key goes first; the earlier keys keep the direction of their own
    // last sort, which is the inverse of their next one.
    for (int i = int(m_keys.size()) - 1; i >= 0; --i) {
        // After a click on 3 and a Ctrl+click on 1 the keys are {3, 1}: the passes are 1
        // descending, then 3 descending, as it was already shown.
        const int key = m_keys[size_t(i)];
        const bool next = IsNextSortAscending(key);
        plan.passes.push_back({key, key == column ? next : !next});
    }
    plan.arrowColumn = column;
    plan.arrowAscending = IsNextSortAscending(column);
    // Flipped after the loop, which still needs the old bit.
    SetSortDirectionBit(column, !plan.arrowAscending);
    return plan;
}

void ListSortState::AddNumericColumn(int column)
{
    m_numeric.push_back(column);
}

bool ListSortState::IsNumericColumn(int column) const
{
    return std::find(m_numeric.begin(), m_numeric.end(), column) != m_numeric.end();
}

int ListSortState::FindSortKey(int column) const
{
    const auto it = std::find(m_keys.begin(), m_keys.end(), column);
    return it == m_keys.end() ? -1 : int(it - m_keys.begin());
}

bool ListSortState::IsNextSortAscending(int column) const
{
    // The range test comes first because shifting by 64 or more is undefined.
    return column >= 0 && column < kMaxKeys && (m_ascendingNext >> column) & 1u;
}

void ListSortState::SetSortDirectionBit(int column, bool ascending)
{
    if (column < 0 || column >= kMaxKeys)
        return;
    if (ascending)
        m_ascendingNext |= std::uint64_t(1) << column;
    else
        m_ascendingNext &= ~(std::uint64_t(1) << column);
}
