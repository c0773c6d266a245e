/*
 * Checks sorting in layers: ListSortState turns heading clicks into a plan of sort passes and
 * arrows, ListSortPass reads the number at the start of a text, and LListCtrl applies both to real
 * rows. The passes run from the least to the most significant key, which works only because each
 * pass is stable and keeps equal rows in their order. The last test is about drawing and compares
 * pictures of a heading.
 */
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/controls/lists/LSortHeaderCtrl.h"
#include "foundation/controls/lists/ListSortPass.h"
#include "foundation/controls/lists/ListSortState.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

std::vector<int> Keys(const ListSortState& state)
{
    return state.SortKeys();
}

QStringList Column(const LListCtrl& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.GetItemCount(); ++row)
        texts << list.GetItemText(row, column);
    return texts;
}

} // namespace

TEST(ListSortState, FirstClickDescendsAndTheSecondAscends)
{
    ListSortState state;
    // The second argument says whether Ctrl is held. A plain click makes the column the only key,
    // so the plan has one pass.
    auto plan = state.Click(2, false);
    ASSERT_EQ(plan.passes.size(), 1u);
    EXPECT_FALSE(plan.passes[0].ascending);
    EXPECT_EQ(plan.arrowColumn, 2);
    EXPECT_FALSE(plan.arrowAscending);
    EXPECT_TRUE(plan.clearArrows);
    plan = state.Click(2, false);
    EXPECT_TRUE(plan.passes[0].ascending);
    EXPECT_TRUE(plan.arrowAscending);
}

TEST(ListSortState, CtrlClicksAddAndMoveKeys)
{
    ListSortState state;
    state.Click(0, false); // A descending
    state.Click(1, true);  // B descending
    auto plan = state.Click(2, true);
    EXPECT_EQ(Keys(state), (std::vector<int>{0, 1, 2}));
    // Least significant first; A and B keep the direction of their last sort.
    ASSERT_EQ(plan.passes.size(), 3u);
    // The passes run opposite to the keys: keys 0, 1, 2 give passes 2, 1, 0, and the last pass
    // decides the final order.
    EXPECT_EQ(plan.passes[0].column, 2);
    EXPECT_FALSE(plan.passes[0].ascending);
    EXPECT_EQ(plan.passes[1].column, 1);
    EXPECT_FALSE(plan.passes[1].ascending);
    EXPECT_EQ(plan.passes[2].column, 0);
    EXPECT_FALSE(plan.passes[2].ascending);
    EXPECT_FALSE(plan.clearArrows);

    // A Ctrl+click on a column that is already a key moves it to the end, from {0, 1, 2} to {1, 2,
    // 0}, and reverses its direction. As the least significant key it now runs first.
    plan = state.Click(0, true);
    EXPECT_EQ(Keys(state), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(plan.passes[0].column, 0);
    EXPECT_TRUE(plan.passes[0].ascending); // A reversed
    EXPECT_EQ(plan.passes[2].column, 1);

    // With several columns switched off, a Ctrl+click acts as a plain one and drops the other
    // keys.
    state.severalColumns = false;
    state.Click(2, true);
    EXPECT_EQ(Keys(state), (std::vector<int>{2}));
}

TEST(ListSortPass, NumbersCompareByTheirLeadingInteger)
{
    struct Case
    {
        const char16_t* text;
        long long value;
    };
    // Reading stops at the first character that is no digit, so "1.234" gives 1. Leading spaces
    // and a sign are accepted, and a text without a number gives 0, which makes it equal to an
    // empty cell.
    for (const Case& c : {Case{u"007", 7}, Case{u"7", 7}, Case{u"1.234", 1}, Case{u"  -12x", -12},
                          Case{u"abc", 0}, Case{u"", 0}, Case{u"+3", 3}})
        EXPECT_EQ(ListSortPass::LeadingInteger(QString::fromUtf16(c.text)), c.value)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(LListCtrl, SortsByHeadingClicksWithStableGermanTextOrder)
{
    LListCtrl list;
    list.InsertColumn(0, QStringLiteral("Name"));
    list.InsertColumn(1, QStringLiteral("Nr."), Qt::AlignRight);
    list.AddNumericColumn(1);
    list.AddItem({QStringLiteral("Ärger"), QStringLiteral("10")});
    list.AddItem({QStringLiteral("zander"), QStringLiteral("007")});
    list.AddItem({QStringLiteral("ärger"), QStringLiteral("2")});
    list.AddItem({QStringLiteral("Adler"), QStringLiteral("7")});
    list.SetItemData(1, 42);

    list.SortByColumn(0, false); // descending
    // "Ärger" and "ärger" compare as equal and keep the order of insertion, so descending is not
    // simply ascending read backwards.
    EXPECT_EQ(Column(list, 0), (QStringList{QStringLiteral("zander"), QStringLiteral("Ärger"),
                                            QStringLiteral("ärger"), QStringLiteral("Adler")}));
    // SortArrow gives -1 for descending, 1 for ascending and 0 for no arrow.
    EXPECT_EQ(list.SortHeader()->SortArrow(0), -1);
    list.SortByColumn(0, false); // ascending; ä and Ä stay in their order
    EXPECT_EQ(Column(list, 0), (QStringList{QStringLiteral("Adler"), QStringLiteral("Ärger"),
                                            QStringLiteral("ärger"), QStringLiteral("zander")}));
    // The number was set on row 1, "zander", which the ascending sort has moved to row 3.
    EXPECT_EQ(list.GetItemData(3), 42); // the owner's number travels with its row

    list.SortByColumn(1, false); // numeric, descending: 007 and 7 equal, kept in order
    // The sort before left the numbers as 7, 10, 2, 007, so 7 stays ahead of 007 although it was
    // inserted later.
    EXPECT_EQ(Column(list, 1), (QStringList{QStringLiteral("10"), QStringLiteral("7"),
                                            QStringLiteral("007"), QStringLiteral("2")}));
    EXPECT_EQ(list.SortHeader()->SortArrow(0), 0);
    EXPECT_EQ(list.SortHeader()->SortArrow(1), -1);
}

TEST(LListCtrl, SortsBySeveralColumnsAndKeepsTheSelection)
{
    LListCtrl list;
    list.InsertColumn(0, QStringLiteral("Ort"));
    list.InsertColumn(1, QStringLiteral("Name"));
    list.AddItem({QStringLiteral("Köln"), QStringLiteral("Meier")});
    list.AddItem({QStringLiteral("Bonn"), QStringLiteral("Zorn")});
    list.AddItem({QStringLiteral("Köln"), QStringLiteral("Abel")});
    list.AddItem({QStringLiteral("Bonn"), QStringLiteral("Abel")});
    list.SelectRow(1); // Bonn, Zorn

    list.SortByColumn(0, false);
    list.SortByColumn(0, false); // Ort ascending
    list.SortByColumn(1, true);  // then Name, descending on its first sort
    list.SortByColumn(1, true);  // then Name ascending
    EXPECT_EQ(Column(list, 0), (QStringList{QStringLiteral("Bonn"), QStringLiteral("Bonn"),
                                            QStringLiteral("Köln"), QStringLiteral("Köln")}));
    EXPECT_EQ(Column(list, 1), (QStringList{QStringLiteral("Abel"), QStringLiteral("Zorn"),
                                            QStringLiteral("Abel"), QStringLiteral("Meier")}));
    EXPECT_EQ(list.SortHeader()->SortArrow(0), 1);
    EXPECT_EQ(list.SortHeader()->SortArrow(1), 1);
    // The selected row Bonn, Zorn starts at 1, moves to 2 and 0 with the two sorts by Ort, stays
    // at 0 and ends at 1 again. The selection has to follow the row through each sort.
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{1}));
}

// A heading wider than its column ends in "…", as a cell does: the contacts' "Funktion" showed
// as "Funktior".
TEST(LListCtrl, AHeadingCutByItsColumnEndsInAnEllipsis)
{
    const auto drawn = [](const QString& heading) {
        LListCtrl list;
        list.InsertColumn(0, heading);
        list.InsertColumn(1, QStringLiteral("Telefon"));
        list.resize(300, 120);
        list.show();
        // Set after showing the list, so that the heading is 60 wide when the same 60 pixels are
        // grabbed below.
        list.setColumnWidth(0, 60);
        QCoreApplication::processEvents();
        QHeaderView* header = list.horizontalHeader();
        return header->grab(QRect(0, 0, 60, header->height())).toImage();
    };
    LListCtrl probe;
    const int margin = probe.style()->pixelMetric(QStyle::PM_HeaderMargin);
    const QString cut = probe.horizontalHeader()->fontMetrics().elidedText(
        QStringLiteral("Funktion und Abteilung"), Qt::ElideRight, 60 - 2 * margin);
    // The heading must really be too long, or the comparison would hold without any cutting.
    ASSERT_TRUE(cut.endsWith(QChar(0x2026)));
    // A heading cut by the control has to look the same, pixel for pixel, as one whose text was
    // already shortened to fit.
    EXPECT_EQ(drawn(QStringLiteral("Funktion und Abteilung")), drawn(cut));
}
