#include "foundation/MoveRows.h"

#include <algorithm>

QStringList MoveRows(const QStringList& rows, std::vector<int> moved, int dropRow)
{
    std::sort(moved.begin(), moved.end());
    moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
    std::erase_if(moved, [&](int row) { return row < 0 || row >= rows.size(); });
    QStringList taken, left;
    for (int row = 0; row < rows.size(); ++row) {
        if (std::binary_search(moved.begin(), moved.end(), row))
            taken.append(rows[row]);
        else
            left.append(rows[row]);
    }
    // Beyond the rows left (the drop went on or below the last rows) the moved rows are appended.
    const int at = dropRow < 0 ? int(left.size()) : std::min(dropRow, int(left.size()));
    for (int i = 0; i < taken.size(); ++i)
        left.insert(at + i, taken[i]);
    return left;
}
