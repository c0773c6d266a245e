// Where a list or grid takes its rows from. The view asks only for the rows it shows, so a
// source over a million records costs what one over a hundred does.
#pragma once

#include <QString>

#include <vector>

class ListRowSource
{
public:
    virtual ~ListRowSource() = default;

    virtual int RowCount() const = 0;
    virtual QString CellText(int row, int column) const = 0;
    // What a sort compares: the text shown, unless the cell has a key of its own (a size shown
    // as "63,41 KB" sorts by its bytes, a date by year, month and day).
    virtual QString SortText(int row, int column) const { return CellText(row, column); }

    // Puts the rows into the order given (order[i] is the row that becomes row i). A source that
    // cannot reorder itself returns false; the list then keeps the order as a mapping.
    virtual bool Reorder(const std::vector<int>& order)
    {
        (void)order;
        return false;
    }
};
