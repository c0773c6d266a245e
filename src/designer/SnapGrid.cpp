/*
 * Finds grid lines at or after a position, separately for columns and rows. Each function returns
 * nothing for a step of 0 or less, which also keeps the division valid, and nothing when the line
 * found is outside the client area. None of them looks at the on flag.
 */
#include "designer/SnapGrid.h"

std::optional<QPoint> SnapGrid::CellAt(QPoint point) const
{
    const auto column = ColumnAt(point.x());
    const auto row = RowAt(point.y());
    if (!column || !row)
        return std::nullopt;
    return QPoint(*column, *row);
}

std::optional<int> SnapGrid::ColumnAt(int x) const
{
    if (stepX <= 0)
        return std::nullopt;
    // With a step of 9, x = 20 gives 18; the limit is then tested on 18, not on 20.
    const int column = x < 0 ? 0 : x / stepX * stepX;
    if (column >= client.width())
        return std::nullopt;
    return column;
}

std::optional<int> SnapGrid::RowAt(int y) const
{
    if (stepY <= 0)
        return std::nullopt;
    const int row = y < firstRow ? firstRow : firstRow + (y - firstRow) / stepY * stepY;
    if (row >= client.height())
        return std::nullopt;
    return row;
}

std::optional<int> SnapGrid::ColumnAfter(int x) const
{
    if (stepX <= 0)
        return std::nullopt;
    // A position on a line moves to the next: 18 gives 27. Negative x needs its own case, as the
    // division rounds towards zero and would skip column 0.
    const int column = x < 0 ? 0 : (x / stepX + 1) * stepX;
    if (column >= client.width())
        return std::nullopt;
    return column;
}

std::optional<int> SnapGrid::RowAfter(int y) const
{
    if (stepY <= 0)
        return std::nullopt;
    const int row = y < firstRow ? firstRow : firstRow + ((y - firstRow) / stepY + 1) * stepY;
    if (row >= client.height())
        return std::nullopt;
    return row;
}
