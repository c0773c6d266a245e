// What a list's printout has measured: fonts, margins and the rows of every page, in device
// pixels of the printer.
#pragma once

#include "foundation/progress/LongRun.h"

#include <QFont>
#include <QRect>

#include <memory>
#include <vector>

struct ListPrintLayout
{
    QFont font;
    int dpi = 96;
    int charWidth = 0;  // average over the 52 letters
    int lineHeight = 0; // of a text in the print font
    int textHeight = 0; // of "Üg"
    int left = 0, right = 0, top = 0, bottom = 0;
    QRect page;
    int rowAreaBottom = 0;
    int subTitleSpace = 0;
    int headingHeight = 0;
    int headerHeight = 0;
    std::vector<int> widths;    // of each printed column
    std::vector<int> rows;      // the printed rows in order
    std::vector<int> heights;   // of each printed row
    std::vector<size_t> starts; // index into rows of each page's first row
    std::unique_ptr<LongRun> run;
    int printed = 0;

    // Screen pixels of the layout rules as device pixels.
    int Px(int pixels) const { return pixels * dpi / 96; }
    // The width that a cell's text wraps to: the cell less its inner margins, plus the room that
    // the wrapping keeps spare itself.
    int WrapWidth(int cellWidth) const { return cellWidth - 2 * Px(8) + 8; }
};
