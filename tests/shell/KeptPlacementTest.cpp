// The main window's kept place is in the screen's own pixels: a window left at 200 % takes the
// same part of the screen at 100 %, not a quarter of it, and one left at 100 % not four times
// of it at 200 %; a maximised one stays maximised. At one scale the value reads back as written.
#include "shell/KeptPlacement.h"

#include <gtest/gtest.h>

TEST(KeptPlacement, APlaceKeptAtOneScaleTakesTheSamePartOfTheScreenAtAnother)
{
    // Left at 200 % on a 1600 x 1000 screen, not maximised, filling the 800 x 487 points free.
    const QString at200 = WritePlacement({false, QRect(0, 0, 800, 487)}, 2);
    EXPECT_EQ(at200, QStringLiteral("0,1,-1,-1,-1,-1,0,0,1600,974"));
    const std::optional<KeptPlacement> at100 = ReadPlacement(at200, 1);
    ASSERT_TRUE(at100);
    EXPECT_FALSE(at100->maximised);
    EXPECT_EQ(at100->normal, QRect(0, 0, 1600, 974));

    // Left maximised at 100 %: maximised at 200 % with half the points.
    const std::optional<KeptPlacement> maximised =
        ReadPlacement(QStringLiteral("2,3,-1,-1,-1,-1,200,110,1400,890"), 2);
    ASSERT_TRUE(maximised);
    EXPECT_TRUE(maximised->maximised);
    EXPECT_EQ(maximised->normal, QRect(100, 55, 600, 390));

    const KeptPlacement same{true, QRect(40, 30, 600, 400)};
    const std::optional<KeptPlacement> back = ReadPlacement(WritePlacement(same, 1), 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->normal, same.normal);
    EXPECT_TRUE(back->maximised);
    for (const char* broken : {"", "1,2,3", "0,1,-1,-1,-1,-1,0,0,800,x"})
        EXPECT_FALSE(ReadPlacement(QString::fromLatin1(broken), 1)) << broken;
}
