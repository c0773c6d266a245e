/*
 * Turns the stored text into entries and back, and builds a new row order as a copy.
 */
#include "designer/ListenEintraege.h"

#include "foundation/Separators.h"

#include <algorithm>

namespace ListenEintraege {

QStringList Split(const QString& text)
{
    QStringList entries = text.split(sep::ListBoxEntry);
    entries.removeAll(QString());
    return entries;
}

QString Join(const QStringList& entries)
{
    return entries.join(sep::ListBoxEntry);
}

QStringList Move(const QStringList& rows, std::vector<int> dragged, int target)
{
    // The binary search below needs sorted indexes.
    std::sort(dragged.begin(), dragged.end());
    QStringList moving, staying;
    for (int i = 0; i < rows.size(); ++i)
        (std::binary_search(dragged.begin(), dragged.end(), i) ? moving : staying) << rows[i];
    // target counts among the staying rows: dragging row 0 of A, B, C to target 1 leaves B, C and
    // gives B, A, C.
    if (target < 0 || target >= staying.size())
        return staying + moving;
    QStringList result = staying.mid(0, target);
    result << moving << staying.mid(target);
    return result;
}

} // namespace ListenEintraege
