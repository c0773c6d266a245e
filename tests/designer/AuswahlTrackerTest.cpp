/*
 * Drives an AuswahlTracker as a mouse would: rectangles are added by pointer, a drag begins at a
 * press point, MoveTo follows the mouse and the matching End call finishes it. The tracker writes
 * the result back into the caller's rectangles, so these must outlive the drag. In copy mode they
 * stay as they were and the new places are read from SavedRects.
 */
#include "designer/AuswahlTracker.h"

#include <gtest/gtest.h>

namespace {

// Rows count from 30, so grid lines lie at y 30, 39, 48, while columns are plain multiples of 9.
SnapGrid MaskGrid(bool snap)
{
    SnapGrid grid;
    grid.on = snap;
    grid.stepX = grid.stepY = 9;
    grid.firstRow = 30;
    grid.minTop = 30;
    grid.client = QSize(800, 600);
    return grid;
}

} // namespace

TEST(AuswahlTracker, AClickInsideTheDeadZoneMovesNothing)
{
    QRect rect(100, 100, 50, 20);
    AuswahlTracker tracker;
    tracker.Add(&rect);
    EXPECT_EQ(tracker.HitTest({110, 110}), AuswahlTracker::kInside);
    tracker.BeginMove({110, 110}, MaskGrid(false));
    EXPECT_FALSE(tracker.MoveTo({112, 108}));
    // The release is 2 pixels from the press on both axes, which still counts as a click.
    EXPECT_FALSE(tracker.EndMove({112, 112}, false));
    EXPECT_EQ(rect, QRect(100, 100, 50, 20));
}

TEST(AuswahlTracker, AMoveStopsAtTheTabStripAndGoesOnFromThere)
{
    QRect a(100, 40, 50, 20), b(200, 80, 50, 20);
    AuswahlTracker tracker;
    tracker.Add(&a);
    tracker.Add(&b);
    tracker.BeginMove({110, 50}, MaskGrid(false));
    EXPECT_FALSE(tracker.MoveTo({110, 30})); // a would come to y 20
    EXPECT_TRUE(tracker.MoveTo({120, 40}));
    // The distance runs from the press, not from the refused point: (+10, -10) takes a from y 40
    // to 30, exactly minTop, which is allowed.
    EXPECT_TRUE(tracker.EndMove({120, 40}, false));
    EXPECT_EQ(a.topLeft(), QPoint(110, 50));
    EXPECT_EQ(b.topLeft(), QPoint(210, 90));
}

TEST(AuswahlTracker, SnappingPutsTheReferenceOnTheGridAndKeepsOffsets)
{
    QRect a(101, 47, 50, 20), b(150, 90, 30, 20);
    AuswahlTracker tracker;
    tracker.Add(&a);
    tracker.Add(&b);
    tracker.BeginMove({120, 55}, MaskGrid(true));
    for (const QPoint p : {QPoint(131, 61), QPoint(145, 80), QPoint(160, 99)}) {
        tracker.MoveTo(p);
        const QRect reference = tracker.Feedback()[0];
        EXPECT_EQ(reference.left() % 9, 0);
        EXPECT_EQ((reference.top() - 30) % 9, 0);
        // The starting offset, 150 - 101 and 90 - 47; only the first rectangle added is put on the
        // grid.
        EXPECT_EQ(tracker.Feedback()[1].topLeft() - reference.topLeft(), QPoint(49, 43));
    }
    EXPECT_TRUE(tracker.EndMove({160, 99}, true));
}

TEST(AuswahlTracker, CopyModeLeavesTheObjectsAndKeepsThePlaces)
{
    QRect a(100, 100, 50, 20);
    AuswahlTracker tracker;
    tracker.Add(&a);
    tracker.SetCopyMode(true);
    tracker.BeginMove({110, 110}, MaskGrid(false));
    tracker.MoveTo({140, 150});
    ASSERT_TRUE(tracker.EndMove({140, 150}, false));
    EXPECT_EQ(a, QRect(100, 100, 50, 20));
    ASSERT_EQ(tracker.SavedRects().size(), 1u);
    EXPECT_EQ(tracker.SavedRects()[0], QRect(130, 140, 50, 20));
}

TEST(AuswahlTracker, ResizingKeepsTheSmallestSizeAndSnapsRightEdges)
{
    QRect a(90, 48, 50, 20);
    AuswahlTracker tracker;
    tracker.Add(&a);
    const QPoint right = AuswahlTracker::HandleRect(a, 5).center();
    ASSERT_EQ(tracker.HitTest(right), 5);
    tracker.BeginResize(5, right, MaskGrid(false));
    // 45 pixels to the left would leave a width of 5; the resize stops at 14.
    ASSERT_TRUE(tracker.EndResize(right - QPoint(45, 0), false));
    EXPECT_EQ(a.width(), 14);

    tracker.BeginResize(5, right, MaskGrid(true));
    ASSERT_TRUE(tracker.EndResize(right + QPoint(3, 0), false));
    EXPECT_EQ((a.left() + a.width() - 1) % 9, 0); // one pixel right of a grid column
}
