/*
 * Works out the page and position of list rows and labels by integer arithmetic alone. For lists,
 * ListenUmbruch carries the next free place from row to row, so rows must be placed in print
 * order. For labels the place follows directly from the index, and the page count and the next
 * start are taken from the last label's place.
 */
#include "formats/Seitenumbruch.h"

#include <QtGlobal>

std::vector<ListenPlatz> BreakList(const std::vector<ListenZeile>& rows, Zehntelmm gap)
{
    std::vector<ListenPlatz> places;
    places.reserve(rows.size());
    ListenUmbruch umbruch(gap);
    for (const ListenZeile& row : rows)
        places.push_back(umbruch.Place(row));
    return places;
}

ListenPlatz ListenUmbruch::Place(const ListenZeile& row)
{
    // With a gap of 10 and rows of height 100 and limit 150, the first two begin at 0 and 110; the
    // third would begin at 220 and opens the next page.
    if (m_next.depth > 0 && m_next.depth > row.limit)
        m_next = {m_next.page + 1, 0};
    const ListenPlatz place = m_next;
    if (row.height > 0)
        m_next.depth += row.height + m_gap;
    return place;
}

EtikettenPlatz LabelPlace(int index, int start, int perSheet)
{
    perSheet = qMax(1, perSheet);
    start = ClampStart(start, perSheet, false);
    // The labels that fit on the first sheet: starting at 3 of 8 gives 6, so index 5 takes
    // position 8 and index 6 position 1 of the next page.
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
