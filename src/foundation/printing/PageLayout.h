// What every printout of rows lays out the same way: the page margins from the print settings,
// and which row begins each page.
#pragma once

#include <QSize>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class LongRun;
class QWidget;
struct PrintInfo;
class QFontMetrics;
struct PrintSettings;

// The average width of a letter: the 52 letters a to z and A to Z, divided by 52.
int AverageCharWidth(const QFontMetrics& metrics);

struct PageMargins
{
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The settings' margins in device pixels; when fewer than 20 average characters fit across or
// down between them, four characters left and right and none at the top and bottom.
PageMargins PrintMargins(const PrintSettings& settings, int dpi, QSize page, int charWidth,
                         int lineHeight);

// Widths across the page: the screen's widths (0 for a column not printed) scaled to across, each
// at least its least width while the least widths fit, the others sharing the rest in proportion.
// Least widths that do not fit together are left out and the screen's widths scaled as they are.
std::vector<int> WidthsOnPage(const std::vector<int>& screen, const std::vector<int>& least,
                              int across);

// What a printed column's texts take across where none is broken, in device pixels: its heading,
// its widest word, its widest value that must stay whole (a date, a number, a postal code: a
// broken or cut one reads as another), and the widest word of its heading.
struct ColumnNeeds
{
    int heading = 0, word = 0, value = 0, headingWord = 0;
};

// The widths of printed columns across a page: the screen's widths scaled (WidthsOnPage), none
// narrower than its needs plus pad, the room a cell takes beside its text. Fitted in this order:
// every word whole and every heading on its line, else every word whole (a heading's too), else
// every word of the cells whole, else every value whole,
// else only the room beside each text kept; the screen's widths scaled where not even that fits.
// Within the order found, each column that the room left by the others' least widths allows is
// fitted as in the order before it, the cheapest first (a heading on its line where the room is).
// A word longer than a third of the page (an address of the internet) counts as no more than
// that.
std::vector<int> FitColumnsToPage(const std::vector<int>& screen,
                                  const std::vector<ColumnNeeds>& needs, int pad, int across);

// The index of each page's first row: rows of these heights placed from firstY down while they
// end above bottom, gap pixels apart. A row taller than a page gets a page of its own.
std::vector<size_t> PageStarts(const std::vector<int>& heights, int firstY, int bottom, int gap);

// The progress of printing the pages the printer is to take: none for one page, the status-bar
// bar for two, the progress window with Cancel for more. None for the preview. The window that
// showed the laying out goes on where it is still wanted.
std::unique_ptr<LongRun> PrintProgress(const PrintInfo& info, QWidget* parent,
                                       std::unique_ptr<LongRun> layingOut = {});

// Rows of a printout placed down the pages as PageStarts places them, the height of each taken
// from height, none lower than leastHeight. Where the rows surely fill more than two pages the
// progress window shows from the start, its counter the pages so far, and Cancel stops the laying
// out (cancelled is then set).
struct RowPages
{
    std::vector<int> heights;
    std::vector<size_t> starts;
    std::unique_ptr<LongRun> run;
    bool cancelled = false;
};
RowPages LayOutRows(const PrintInfo& info, size_t count, const std::function<int(size_t)>& height,
                    int leastHeight, int firstY, int bottom, int gap, QWidget* parent);
// The same where the rows' heights are found in an order of their own (the rows' records in the
// order of the file): find fills in the heights, and may move where the rows start (below
// headings laid out with the rows), calling step with the share of the rows done, counted in
// rows, and stops when step returns false (Cancel), then returning false. The counter shows the
// whole pages that the rows found so far fill, as though the others were not there (never more
// than all the rows fill), in whatever order they are found; find may fill the heights in on
// other threads while it calls step, each written whole (as by std::atomic_ref). Where before is
// given, the counter says it until the first height is found: what the heights wait for.
using FindHeights = std::function<bool(std::vector<int>& heights, int& firstY,
                                       const std::function<bool(size_t)>& step)>;
RowPages LayOutRows(const PrintInfo& info, size_t count, const FindHeights& find, int leastHeight,
                    int firstY, int bottom, int gap, QWidget* parent, const QString& before = {});
