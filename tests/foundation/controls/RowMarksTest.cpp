#include "foundation/controls/grid/RowMarks.h"

#include "foundation/controls/grid/LGridCtrl.h"
#include "foundation/controls/lists/ListRowSource.h"

#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Flags = QItemSelectionModel;

struct Step
{
    int top, bottom; // rows; top < 0: an empty selection
    QItemSelectionModel::SelectionFlags command;
};

// The marks after each step are those Qt's own selection model has after it, row for row.
TEST(RowMarks, MarkAsQtsSelectionDoesCommandForCommand)
{
    const std::vector<std::vector<Step>> cases = {
        // click, Ctrl+click, Ctrl+click on a marked row, Shift+click twice (the range is
        // replaced, not added)
        {{3, 3, Flags::ClearAndSelect | Flags::Rows},
         {7, 7, Flags::Toggle | Flags::Rows},
         {3, 3, Flags::Toggle | Flags::Rows},
         {7, 20, Flags::SelectCurrent | Flags::Rows},
         {7, 12, Flags::SelectCurrent | Flags::Rows}},
        // a Ctrl+drag that unmarks, then one that toggles, over words of 64 rows
        {{0, 199, Flags::ClearAndSelect | Flags::Rows},
         {60, 60, Flags::Deselect | Flags::Rows},
         {60, 130, Flags::Deselect | Flags::Current | Flags::Rows},
         {60, 70, Flags::Deselect | Flags::Current | Flags::Rows},
         {50, 140, Flags::ToggleCurrent | Flags::Rows},
         {63, 64, Flags::Toggle | Flags::Rows}},
        // a drag (Clear with Current), a click outside the rows, select all
        {{5, 9, Flags::ClearAndSelect | Flags::Rows},
         {20, 30, Flags::Clear | Flags::SelectCurrent | Flags::Rows},
         {20, 25, Flags::Clear | Flags::SelectCurrent | Flags::Rows},
         {-1, -1, Flags::Clear},
         {0, 199, Flags::ClearAndSelect | Flags::Rows}},
    };
    QStandardItemModel cells(200, 3);
    for (size_t c = 0; c < cases.size(); ++c) {
        QItemSelectionModel qt(&cells);
        RowMarks marks(&cells);
        QSignalSpy changed(&marks, &QItemSelectionModel::selectionChanged);
        for (size_t s = 0; s < cases[c].size(); ++s) {
            const Step& step = cases[c][s];
            const QItemSelection rows = step.top < 0 ? QItemSelection()
                                                     : QItemSelection(cells.index(step.top, 0),
                                                                      cells.index(step.bottom, 2));
            qt.select(rows, step.command);
            marks.select(rows, step.command);
            int count = 0;
            for (int row = 0; row < 200; ++row) {
                count += qt.isRowSelected(row) ? 1 : 0;
                ASSERT_EQ(marks.Has(row), qt.isRowSelected(row))
                    << "case " << c << ", step " << s << ", row " << row;
            }
            EXPECT_EQ(marks.Count(), count) << "case " << c << ", step " << s;
        }
        EXPECT_GT(changed.count(), 0);
        std::vector<int> walked;
        for (int row = marks.Next(-1); row >= 0; row = marks.Next(row))
            walked.push_back(row);
        EXPECT_EQ(int(walked.size()), marks.Count());
    }
}

class Rows : public ListRowSource
{
public:
    int RowCount() const override { return 1'000'000; }
    QString CellText(int row, int column) const override
    {
        return QStringLiteral("%1/%2").arg(row).arg(column);
    }
};

class MarkedGrid : public testing::Test
{
protected:
    void SetUp() override
    {
        grid.SetRowSource(&rows, {QStringLiteral("Name"), QStringLiteral("Ort")});
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        grid.MarkWholeRows();
        ASSERT_NE(grid.Marks(), nullptr);
        grid.resize(400, 400);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    QPoint Cell(int row) const
    {
        return QPoint(grid.columnViewportPosition(1) + 10,
                      grid.rowViewportPosition(row) + grid.rowHeight(row) / 2);
    }
    void Click(int row, Qt::KeyboardModifiers keys = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(grid.viewport(), button, keys, Cell(row));
    }
    Rows rows;
    LGridCtrl grid;
};

} // namespace

// Every way of marking with the mouse and the keys, and the marks drawn in the highlight colour.
TEST_F(MarkedGrid, ClicksKeysAndDragsMarkAsBefore)
{
    Click(4);
    Click(1, Qt::ControlModifier);
    Click(2, Qt::ShiftModifier);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{1, 2, 4}));

    // Ctrl+click takes a marked row out; a right click on a marked row keeps the marks (for the
    // menu), a plain click marks that row alone.
    Click(4, Qt::ControlModifier);
    EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{1, 2}));
    Click(1, {}, Qt::RightButton);
    EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{1, 2}));
    Click(2);
    EXPECT_EQ(grid.MarkedRows(), std::vector<int>{2});

    // Shift+arrows extend from the row clicked, Shift+Up takes back.
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(grid.GetSelectedRowCount(), 3);

    QTest::keyClick(&grid, Qt::Key_PageDown, Qt::ShiftModifier);
    const std::vector<int> paged = grid.MarkedRows();
    EXPECT_GT(paged.size(), 4u);
    EXPECT_EQ(paged.front(), 2);
    EXPECT_EQ(paged.back() - paged.front() + 1, int(paged.size()));
    EXPECT_EQ(paged.back(), grid.currentIndex().row());

    // A drag marks the rows passed, and only those.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, Cell(5));
    QTest::mouseMove(grid.viewport(), Cell(7));
    QTest::mouseMove(grid.viewport(), Cell(9));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, Cell(9));
    EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{5, 6, 7, 8, 9}));
    Click(2);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);

    // Row headings mark as the cells do.
    const auto heading = [&](int row) {
        return QPoint(5, grid.rowViewportPosition(row) + grid.rowHeight(row) / 2);
    };
    QTest::mouseClick(grid.verticalHeader()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      heading(6));
    EXPECT_EQ(grid.MarkedRows(), (std::vector<int>{2, 3, 4, 6}));

    // Drawn at one pixel per point, whatever the screen's scale, so that a point is a pixel.
    QImage shown(grid.viewport()->size(), QImage::Format_ARGB32);
    grid.viewport()->render(&shown);
    const QColor highlight = grid.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor base = grid.palette().color(QPalette::Active, QPalette::Base);
    EXPECT_EQ(shown.pixelColor(Cell(3) + QPoint(40, -3)), highlight);
    EXPECT_EQ(shown.pixelColor(Cell(5) + QPoint(40, -3)), base);

    // Ctrl+A marks all million, the first after row 999'998 is the last.
    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid.GetSelectedRowCount(), 1'000'000);
    EXPECT_EQ(grid.GetNextSelectedRow(999'998), 999'999);
    EXPECT_EQ(grid.GetNextSelectedRow(999'999), -1);
}

TEST_F(MarkedGrid, AResetOfTheRowsClearsTheMarks)
{
    grid.selectAll();
    ASSERT_EQ(grid.GetSelectedRowCount(), 1'000'000);
    grid.SetRowSource(&rows, {QStringLiteral("Name")});
    EXPECT_EQ(grid.GetSelectedRowCount(), 0);
    EXPECT_EQ(grid.GetFirstSelectedRow(), -1);
    Click(8);
    EXPECT_EQ(grid.MarkedRows(), std::vector<int>{8});
}
