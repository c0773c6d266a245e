/*
 * Checks how MaskeFormat changes the selected objects of a card: alignment, grid, font and frame.
 * Selected builds such a card with all its objects marked, as the functions work on the marked
 * ones and return false when there was nothing to change.
 */
#include "maskdesigner/MaskeFormat.h"

#include "maskdesigner/MaskeBearbeitung.h"
#include "maskdesigner/MaskenAufbau.h"

#include <gtest/gtest.h>

namespace {

MaskeInhalt Selected(std::initializer_list<QRect> rects, MaskKind kind = MaskKind::Label)
{
    MaskeInhalt content = MaskenAufbau::LoadMask({}, {});
    for (const QRect& rect : rects)
        MaskeBearbeitung::InsertObject(content, 0, kind, rect);
    MaskeBearbeitung::SelectAll(content, 0);
    return content;
}

} // namespace

TEST(MaskeFormat, BlockAlignmentUsesTheBoundsOfTheSelection)
{
    MaskeInhalt right = Selected({{100, 40, 50, 20}, {300, 80, 80, 20}});
    ASSERT_TRUE(MaskeFormat::AlignSelection(right, 0, 3));
    // The selection reaches from 100 to 300 + 80 = 380. Left plus width is compared because
    // QRect::right() is one less than that edge.
    EXPECT_EQ(right.objects[0].record.rect.left() + 50, 380);
    EXPECT_EQ(right.objects[1].record.rect.left() + 80, 380);

    MaskeInhalt centred = Selected({{100, 40, 40, 20}, {100, 80, 95, 20}});
    ASSERT_TRUE(MaskeFormat::AlignSelection(centred, 0, 1));
    // The bounds run from 100 to 195 with their middle at 147.5; less half of 40 that is 127.5,
    // cut to 127.
    EXPECT_EQ(centred.objects[0].record.rect.left(), 127);

    MaskeInhalt one = Selected({{100, 40, 40, 20}});
    EXPECT_FALSE(MaskeFormat::AlignSelection(one, 0, 0));
}

TEST(MaskeFormat, SnappingRoundsToTheGridAndKeepsTheSmallestSize)
{
    MaskeInhalt content = Selected({{13, 30, 13, 20}, {14, 35, 20, 20}});
    ASSERT_TRUE(MaskeFormat::SnapToGrid(content, 0, 9, 9));
    // On a grid of 9, x 13 is nearer to 9 and 14 nearer to 18. Rows lie at 30 and 39, so 35 goes
    // to 39. Width 13 would round to 9 but is held at 14.
    EXPECT_EQ(content.objects[0].record.rect, QRect(9, 30, 14, 18));
    EXPECT_EQ(content.objects[1].record.rect.topLeft(), QPoint(18, 39));
}

TEST(MaskeFormat, BoldTogglesAndTheWholeReferenceFontIsTaken)
{
    MaskeInhalt content = Selected({{10, 40, 50, 20}, {10, 80, 50, 20}});
    // Object 1 serves as the reference here: object 0 takes over its font along with the bold
    // style.
    content.objects[1].record.fontName = u"Arial"_qs;
    content.objects[1].record.fontHeight = 10;
    ASSERT_TRUE(MaskeFormat::ApplyCharacterFormat(content, 0, MaskeFormat::Zeichen::Bold));
    EXPECT_EQ(content.objects[0].record.fontName, u"Arial");
    EXPECT_TRUE(content.objects[0].record.bold);
    ASSERT_TRUE(MaskeFormat::ApplyCharacterFormat(content, 0, MaskeFormat::Zeichen::Normal));
    EXPECT_FALSE(MaskeFormat::ApplyCharacterFormat(content, 0, MaskeFormat::Zeichen::Normal));
}

TEST(MaskeFormat, FrameStyleNumbersGoBothWays)
{
    MaskeObjekt label(MaskKind::Label, 0, 0, 0);
    MaskeObjekt edit(MaskKind::Edit, 0, 0, 0);
    for (int style = 0; style <= 15; ++style) {
        MaskeFormat::SetFrameStyle(label, style);
        // Style 9 is the exception and reads back as 8.
        EXPECT_EQ(MaskeFormat::GetFrameStyle(label), style == 9 ? 8 : style) << style;
    }
    // An edit field does not take style 8 and gets 5.
    MaskeFormat::SetFrameStyle(edit, 8);
    EXPECT_EQ(edit.FrameStyle(), 5);
    label.SetFrameStyle(3);
    // Lines on just two sides fit no style number, which gives -1.
    label.record.borderTop = label.record.borderLeft = true;
    label.record.borderBottom = label.record.borderRight = false;
    EXPECT_EQ(MaskeFormat::GetFrameStyle(label), -1);
}
