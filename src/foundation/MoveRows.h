// Moves rows of a list by drag and drop: the moved rows leave their places and go, in their own
// order, before the row that stands at dropRow among the rows left; a dropRow at or beyond the
// end of those appends them. Rows are moved by index, so equal texts cannot be confused.
//
//     MoveRows({A, B, C, D}, {0}, 2)     -> B, C, A, D
//     MoveRows({A, B, C, D}, {3}, 1)     -> A, D, B, C
//     MoveRows({A, B, C, D}, {0,1,2}, 2) -> D, A, B, C
#pragma once

#include <QStringList>

#include <vector>

QStringList MoveRows(const QStringList& rows, std::vector<int> moved, int dropRow);
