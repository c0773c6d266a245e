// The printer paper that a page size in twips names: the paper code of the printer settings
// and whether the sheet lies upright or across.
#pragma once

struct PaperChoice
{
    int code = 256; // 256: a size of its own
    bool landscape = false;
};

PaperChoice PaperForPageSize(int widthTwips, int heightTwips);
