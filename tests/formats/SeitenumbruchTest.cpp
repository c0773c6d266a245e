// Where list rows and labels fall on the pages.

#include "formats/Seitenumbruch.h"

#include <gtest/gtest.h>

TEST(Seitenumbruch, ListRowsMoveWholeAndNoneIsRepeatedOrLost)
{
    struct Case
    {
        const char* what;
        std::vector<ListenZeile> rows;
        std::vector<ListenPlatz> places;
    };
    const Zehntelmm gap = 4;
    const Case cases[] = {
        {"rows that fill the page exactly: the next one starts the next page",
         {{96, 46}, {96, 46}, {96, 46}},
         {{0, 0}, {0, 50}, {1, 0}}},
        {"a row too deep for where it would begin moves whole",
         {{200, 40}, {30, 120}, {200, 40}},
         {{0, 0}, {1, 0}, {1, 124}}},
        {"a row that fits not even at the top prints there once; the next follows below",
         {{-30, 130}, {200, 40}},
         {{0, 0}, {0, 134}}},
        {"rows with nothing to show take no room",
         {{1000, 0}, {1000, 0}, {100, 40}},
         {{0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        const std::vector<ListenPlatz> places = BreakList(c.rows, gap);
        ASSERT_EQ(places.size(), c.places.size()) << c.what;
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].page, c.places[i].page) << c.what << ", row " << i;
            EXPECT_EQ(places[i].depth, c.places[i].depth) << c.what << ", row " << i;
        }
    }
}

TEST(Seitenumbruch, LabelsFromAStartPosition)
{
    struct Case
    {
        int count, start, pages, next;
    };
    // A sheet of 3 x 8 labels.
    const Case cases[] = {
        {20, 5, 1, 1}, // positions 5 to 24: one full sheet
        {21, 5, 2, 2}, // the 21st label starts the second sheet at position 1
        {5, 1, 1, 6},  {24, 1, 1, 1}, {1, 24, 1, 1}, {0, 7, 0, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelPages(c.count, c.start, 24), c.pages) << c.count << " from " << c.start;
        EXPECT_EQ(NextLabelStart(c.count, c.start, 24), c.next) << c.count << " from " << c.start;
    }
    EXPECT_EQ(LabelPlace(0, 5, 24).position, 5);
    EXPECT_EQ(LabelPlace(20, 5, 24).page, 1);
    EXPECT_EQ(LabelPlace(20, 5, 24).position, 1);
}

TEST(Seitenumbruch, StartPositionsOutsideTheSheet)
{
    EXPECT_EQ(ClampStart(30, 24, false), 1); // a stored position beyond the sheet
    EXPECT_EQ(ClampStart(99, 24, true), 24); // typed beyond it
    EXPECT_EQ(ClampStart(0, 24, true), 1);
    EXPECT_EQ(ClampStart(-3, 24, false), 1);
    EXPECT_EQ(ClampStart(12, 24, true), 12);
    // A layout without labels still gives a page per label.
    EXPECT_EQ(LabelPages(3, 1, 0), 3);
}
