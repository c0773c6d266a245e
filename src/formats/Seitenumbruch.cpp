#include "formats/Seitenumbruch.h"

#include <QtGlobal>

std::vector<ListenPlatz> BreakList(const std::vector<ListenZeile>& rows, Zehntelmm gap)
{
    std::vector<ListenPlatz> places;
    places.reserve(rows.size());
    int page = 0;
    Zehntelmm depth = 0;
    for (const ListenZeile& row : rows) {
        if (depth > 0 && depth > row.limit) {
            ++page;
            depth = 0;
        }
        places.push_back({page, depth});
        if (row.height > 0)
            depth += row.height + gap;
    }
    return places;
}

EtikettenPlatz LabelPlace(int index, int start, int perSheet)
{
    perSheet = qMax(1, perSheet);
    start = ClampStart(start, perSheet, false);
    const int first = perSheet - start + 1;
    if (index < first)
        return {0, start + index};
    const int later = index - first;
    return {1 + later / perSheet, 1 + later % perSheet};
}

int LabelPages(int count, int start, int perSheet)
{
    return count <= 0 ? 0 : LabelPlace(count - 1, start, perSheet).page + 1;
}

int NextLabelStart(int count, int start, int perSheet)
{
    perSheet = qMax(1, perSheet);
    if (count <= 0)
        return ClampStart(start, perSheet, false);
    const int last = LabelPlace(count - 1, start, perSheet).position;
    return last >= perSheet ? 1 : last + 1;
}

int ClampStart(int position, int perSheet, bool typed)
{
    if (position < 1)
        return 1;
    if (position > qMax(1, perSheet))
        return typed ? qMax(1, perSheet) : 1;
    return position;
}
