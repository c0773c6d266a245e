#include "foundation/controls/grid/LGridCtrl.h"

#include "foundation/Messages.h"
#include "foundation/controls/lists/ListRowSource.h"
#include "foundation/progress/BusyState.h"

#include <QElapsedTimer>
#include <QHeaderView>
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
