// Where the records of a print job fall: the rows of a list on their pages, and the labels of a
// sheet from a start position on. Plain arithmetic, so that counting the pages and printing them
// cannot disagree.
#pragma once

#include "formats/Zehntelmm.h"

#include <vector>

// A list row as measured for its record: it fits whole while its depth in the column area is at
// most limit (negative: not even at the top), and the next row begins height further down.
struct ListenZeile
{
    Zehntelmm limit = 0;
    Zehntelmm height = 0;
};

struct ListenPlatz
{
    int page = 0; // from 0
    Zehntelmm depth = 0;
};

// Each row moves whole: one that does not fit where it would begin starts the next page. A row
// that does not fit even at the top of a page is printed there as far as it goes, and the next
// row follows it, so that no record is printed twice or left out.
std::vector<ListenPlatz> BreakList(const std::vector<ListenZeile>& rows, Zehntelmm gap);

// The same, one row after the other, for a print that stops once a page is full.
class ListenUmbruch
{
public:
    explicit ListenUmbruch(Zehntelmm gap)
        : m_gap(gap)
    {}
    ListenPlatz Place(const ListenZeile& row);

private:
    Zehntelmm m_gap;
    ListenPlatz m_next;
};

struct EtikettenPlatz
{
    int page = 0;     // from 0
    int position = 1; // on the sheet, from 1, row by row from the top left
};

// The place of the label with the index (from 0) of a job that starts at the position of a sheet
// of perSheet labels.
EtikettenPlatz LabelPlace(int index, int start, int perSheet);
// The pages that count labels take; 0 for none.
int LabelPages(int count, int start, int perSheet);
// The position the next job starts at: after the last label printed, 1 after a full sheet.
int NextLabelStart(int count, int start, int perSheet);
// A stored or typed start position within the sheet: below 1 gives 1, beyond the sheet the last
// position when typed, 1 when stored.
int ClampStart(int position, int perSheet, bool typed);
