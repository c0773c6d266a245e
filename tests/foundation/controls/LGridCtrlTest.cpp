#include "foundation/controls/grid/LGridCtrl.h"

#include "foundation/Messages.h"
#include "foundation/controls/lists/ListRowSource.h"
#include "foundation/progress/BusyState.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Rows : public ListRowSource
{
public:
    explicit Rows(int count)
        : m_count(count)
    {}
    int RowCount() const override { return m_count; }
    QString CellText(int row, int column) const override
    {
        ++reads;
        return QStringLiteral("%1/%2").arg(row).arg(column);
    }
    mutable long long reads = 0;

private:
    int m_count;
};

class ShownGrid : public testing::Test
{
protected:
    void SetUp() override
    {
        grid.SetRowSource(&rows, {QStringLiteral("Name"), QStringLiteral("Ort")});
        grid.resize(400, 300);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    QPoint RowHeading(int row) const
    {
        return QPoint(5, grid.verticalHeader()->sectionViewportPosition(row) +
                             grid.verticalHeader()->sectionSize(row) / 2);
    }
    Rows rows{1'000'000};
    LGridCtrl grid;
};

} // namespace

TEST_F(ShownGrid, RowHeadingsMarkRowsAndTheWalkVisitsEachOnce)
{
    QTest::mouseClick(grid.verticalHeader()->viewport(), Qt::LeftButton, {}, RowHeading(4));
    QTest::mouseClick(grid.verticalHeader()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      RowHeading(1));
    QTest::mouseClick(grid.verticalHeader()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      RowHeading(2));
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{1, 2, 4}));
    std::vector<int> visited;
    EXPECT_EQ(grid.ForEachMarkedRow([&](int row) {
        visited.push_back(row);
        return row < 2;
    }),
              2);
    EXPECT_EQ(visited, (std::vector<int>{1, 2}));
}

TEST_F(ShownGrid, AMillionRowsReadOnlyWhatIsShown)
{
    QElapsedTimer clock;
    clock.start();
    grid.scrollToBottom();
    grid.repaint();
    grid.selectAll();
    EXPECT_EQ(grid.ForEachMarkedRow([](int) { return true; }), 1'000'000);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_LT(rows.reads, 5000);
}

TEST_F(ShownGrid, RefusesClicksWhileBusyAndKeepsTheSizeLimits)
{
    int refusals = 0;
    SetRefusalHook([&](Refusal) { ++refusals; });
    {
        BusyScope busy;
        QTest::mouseClick(grid.verticalHeader()->viewport(), Qt::LeftButton, {}, RowHeading(3));
        QTest::keyClick(&grid, Qt::Key_Down);
    }
    SetRefusalHook({});
    EXPECT_EQ(refusals, 2);
    EXPECT_TRUE(grid.MarkedRows().empty());

    EXPECT_EQ(grid.SetTopHeadingHeight(120), 100);
    EXPECT_EQ(grid.SetSideHeadingWidth(3), 16);
    grid.setColumnWidth(0, 4);
    EXPECT_EQ(grid.columnWidth(0), 12);
    EXPECT_FALSE(grid.LayoutChanged()); // not the user's doing
}

// The first column stays where it is while the others scroll under it: it is drawn, clicked,
// edited and sized in place, and a column that comes back from under it stops beside it.
TEST(LockedColumn, StaysInPlaceForPaintingClicksKeysAndTheEditor)
{
    QStandardItemModel cells(50, 8);
    for (int row = 0; row < 50; ++row) {
        for (int column = 0; column < 8; ++column)
            cells.setItem(row, column,
                          new QStandardItem(QStringLiteral("%1/%2").arg(row).arg(column)));
        cells.item(row, 0)->setBackground(QColor(200, 0, 0));
    }
    LGridCtrl grid;
    grid.setModel(&cells);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int column = 0; column < 8; ++column)
        grid.setColumnWidth(column, 120);
    grid.SetFirstColumnLocked(true);
    grid.resize(500, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    EXPECT_EQ(grid.LockedWidth(), 0); // nothing is scrolled under it yet

    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.LockedWidth(), 120);
    const QRect first = grid.visualRect(cells.index(3, 0));
    EXPECT_EQ(first.left(), 0);
    // Drawn at one pixel per point, whatever the screen's scale, so that a point is a pixel.
    QImage shown(grid.viewport()->size(), QImage::Format_ARGB32);
    grid.viewport()->render(&shown);
    EXPECT_EQ(shown.pixelColor(first.center()), QColor(200, 0, 0));
    EXPECT_NE(shown.pixelColor(first.center() + QPoint(130, 0)), QColor(200, 0, 0));

    // A click on it is a click on the first column's cell; a key to the left brings the second
    // column out beside it, Home goes back to the first without scrolling.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(grid.currentIndex(), cells.index(3, 0));
    EXPECT_EQ(grid.MarkedRows(), std::vector<int>{3});
    grid.setCurrentIndex(cells.index(3, 4));
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(&grid, Qt::Key_Left);
    EXPECT_EQ(grid.currentIndex().column(), 1);
    EXPECT_GE(grid.visualRect(grid.currentIndex()).left(), 120);
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    const int scrolled = grid.horizontalScrollBar()->value();
    QTest::keyClick(&grid, Qt::Key_Home);
    EXPECT_EQ(grid.currentIndex().column(), 0);
    EXPECT_EQ(grid.horizontalScrollBar()->value(), scrolled);

    // Its editor opens where it is drawn.
    grid.edit(cells.index(3, 0));
    QCoreApplication::processEvents();
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_LT(editor->geometry().left(), 10);
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->value() - 60);
    EXPECT_LT(editor->geometry().left(), 10); // it stays with its cell while the others scroll
    QTest::keyClick(editor, Qt::Key_Escape);

    // Its heading's edge sizes it in place and counts as a change of the layout.
    QWidget* heading = grid.horizontalHeader()->viewport();
    const int y = grid.horizontalHeader()->height() / 2;
    QTest::mousePress(heading, Qt::LeftButton, {}, QPoint(119, y));
    QMouseEvent drag(QEvent::MouseMove, QPointF(159, y), heading->mapToGlobal(QPointF(159, y)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(heading, &drag);
    QTest::mouseRelease(heading, Qt::LeftButton, {}, QPoint(159, y));
    EXPECT_EQ(grid.columnWidth(0), 160);
    EXPECT_TRUE(grid.LayoutChanged());
}
