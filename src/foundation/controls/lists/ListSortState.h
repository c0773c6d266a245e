// How a list is sorted by clicks on its headings: a plain click sorts by that column alone, a
// click with Ctrl adds the column as a further key (or moves it to the end of the keys). Every
// column remembers the direction of its next sort, so a second click reverses the order; a
// column sorts descending on its first click.
#pragma once

#include <cstdint>
#include <vector>

class ListSortState
{
public:
    static constexpr int kMaxKeys = 64;

    struct Pass
    {
        int column;
        bool ascending;
    };
    // What a click asks for: the passes to make, in order (each keeps the order of equal rows),
    // and the arrow to show.
    struct Plan
    {
        std::vector<Pass> passes;
        bool clearArrows = false;
        int arrowColumn = -1;
        bool arrowAscending = false;
    };

    // The plan for a click on column; empty when the column cannot be a key.
    Plan Click(int column, bool addKey);

    void AddNumericColumn(int column);
    bool IsNumericColumn(int column) const;

    const std::vector<int>& SortKeys() const { return m_keys; }
    int FindSortKey(int column) const;
    void ClearSortKeys() { m_keys.clear(); }
    bool IsNextSortAscending(int column) const;
    void SetSortDirectionBit(int column, bool ascending);

    // When off, a Ctrl+click sorts like a plain click.
    bool severalColumns = true;

private:
    std::uint64_t m_ascendingNext = 0;
    std::vector<int> m_keys;
    std::vector<int> m_numeric;
};
