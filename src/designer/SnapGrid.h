// The snap grid of a designer view and the limits a move or resize keeps: grid steps with the
// first row at firstRow and the first column at 0, both running over the client area, the
// lowest top a moved object may take, and the smallest size.
#pragma once

#include <QPoint>
#include <QSize>

#include <optional>

struct SnapGrid
{
    bool on = false;
    int stepX = 0;
    int stepY = 0;
    int firstRow = 0;
    QSize client;
    int minTop = 0;    // a move never brings the topmost object above this
    int minSize = 14;  // width and height an object keeps at least
    int edgeExtra = 1; // pixels added to edges snapped to the right or downwards

    bool Active() const { return on && stepX > 0 && stepY > 0; }
    // The top-left corner of the grid cell holding the point; a point left of the first column or
    // above the first row counts as in it. Nothing when the point lies beyond the client area.
    std::optional<QPoint> CellAt(QPoint point) const;
    // The grid column at or left of x, and the row at or above y (the first when before it).
    std::optional<int> ColumnAt(int x) const;
    std::optional<int> RowAt(int y) const;
    // The first grid column right of x and the first row below y; nothing beyond the client area.
    std::optional<int> ColumnAfter(int x) const;
    std::optional<int> RowAfter(int y) const;
};
