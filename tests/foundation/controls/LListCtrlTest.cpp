#include "foundation/controls/lists/LListCtrl.h"

#include "foundation/Messages.h"
#include "foundation/controls/lists/ColumnProportions.h"
#include "foundation/controls/lists/ColumnShare.h"
#include "foundation/controls/lists/LSortHeaderCtrl.h"
#include "foundation/controls/lists/ListCellDelegate.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A million rows that count how often they are read.
class MillionRows : public ListRowSource
{
public:
    int RowCount() const override { return 1'000'000; }
    QString CellText(int row, int column) const override
    {
        ++reads;
        return column == 0 ? QStringLiteral("Name %1").arg(row) : QString::number(row * 7 % 1000);
    }
    mutable long long reads = 0;
};

struct Refusals
{
    Refusals()
    {
        SetRefusalHook([this](Refusal) { ++count; });
    }
    ~Refusals() { SetRefusalHook({}); }
    int count = 0;
};

class ShownList : public testing::Test
{
protected:
    void SetUp() override
    {
        list.InsertColumn(0, QStringLiteral("Name"), Qt::AlignLeft, 230);
        list.InsertColumn(1, QStringLiteral("Ort"), Qt::AlignLeft, 60);
        for (int i = 0; i < 5; ++i)
            list.AddItem(
                {QStringLiteral("Müller %1").arg(i), QStringLiteral("Mönchengladbach-Rheydt")});
        list.resize(300, 200);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    QPoint CellCentre(int row, int column) const
    {
        return list.visualRect(list.model()->index(row, column)).center();
    }
    LListCtrl list;
};

} // namespace

TEST_F(ShownList, RefusesClicksAndKeysWhileBusy)
{
    list.SelectRow(0);
    Refusals refusals;
    {
        BusyScope busy;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CellCentre(2, 0));
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::mouseClick(list.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    }
    EXPECT_EQ(refusals.count, 3);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{0}));
    EXPECT_EQ(list.SortState().SortKeys().size(), 0u);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CellCentre(2, 0));
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{2}));
    // Below the last row the selection stays.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      QPoint(20, list.viewport()->height() - 3));
    EXPECT_EQ(list.SelectedRows(), (std::vector<int>{2}));
}

TEST_F(ShownList, ShowsATipOnlyForACutCell)
{
    const auto tipAt = [&](int row, int column) { return list.CellTip(CellCentre(row, column)); };
    EXPECT_EQ(tipAt(1, 1), QStringLiteral("Mönchengladbach-Rheydt"));
    EXPECT_EQ(tipAt(1, 0), QString());
}

// A cell too narrow for a letter beside the ellipsis shows the ellipsis, never a blank that reads
// as an empty field.
TEST_F(ShownList, ACellTooNarrowForALetterShowsTheEllipsis)
{
    const int mark = list.fontMetrics().horizontalAdvance(u"..."_qs);
    list.horizontalHeader()->resizeSection(0, 2 * ListCellDelegate::kTextMargin + mark + 2);
    QTest::qWait(10);
    const QRect cell = list.visualRect(list.model()->index(0, 0));
    const QImage shot = list.viewport()
                            ->grab(cell.adjusted(ListCellDelegate::kTextMargin, 1,
                                                 -ListCellDelegate::kTextMargin, -2))
                            .toImage();
    int ink = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ink += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(ink, 0);
}

TEST_F(ShownList, HeadingClickSortsAndIgnoresAListOfOneRow)
{
    QTest::mouseClick(list.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(list.GetItemText(0, 0), QStringLiteral("Müller 4"));
    QTest::mouseClick(list.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(list.GetItemText(0, 0), QStringLiteral("Müller 0"));

    LListCtrl single;
    single.InsertColumn(0, QStringLiteral("Name"));
    single.AddItem({QStringLiteral("Meier")});
    single.show();
    QTest::mouseClick(single.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(single.SortState().SortKeys().empty());
}

// A column sized to what it shows is never narrower than its heading with the sort arrow beside
// it: "Beginn" over times stays whole when the list is sorted by it.
TEST(LListCtrl, AFittedColumnShowsItsHeadingWholeBesideTheSortArrow)
{
    LListCtrl list;
    list.InsertColumn(0, QStringLiteral("Beginn"));
    list.InsertColumn(1, QStringLiteral("Betreff"));
    for (int i = 0; i < 3; ++i)
        list.AddItem({QStringLiteral("09:00"), QStringLiteral("Besprechung")});
    list.resize(400, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.FitColumnsToWidth({0}, 1);
    QTest::mouseClick(list.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_NE(list.SortHeader()->SortArrow(0), 0);
    QHeaderView& header = *list.horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.state |= QStyle::State_Horizontal;
    option.orientation = Qt::Horizontal;
    option.sortIndicator = QStyleOptionHeader::SortUp;
    option.text = QStringLiteral("Beginn");
    option.rect = QRect(0, 0, header.sectionSize(0), header.height());
    const QRect label = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
    EXPECT_GE(label.width(), header.fontMetrics().horizontalAdvance(option.text))
        << header.sectionSize(0);
}

TEST(LListCtrl, AMillionRowsCostWhatAHundredDo)
{
    MillionRows rows;
    LListCtrl list;
    list.InsertColumn(0, QStringLiteral("Name"), Qt::AlignLeft, 150);
    list.InsertColumn(1, QStringLiteral("Zahl"), Qt::AlignRight, 80);
    QElapsedTimer clock;
    clock.start();
    list.SetRowSource(&rows);
    list.resize(400, 600);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.repaint();
    list.scrollToBottom();
    list.repaint();
    list.SelectRow(999'999);
    list.repaint();
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_LT(rows.reads, 5000);
    EXPECT_EQ(list.GetItemText(999'999, 0), QStringLiteral("Name 999999"));
}

TEST(LListCtrl, RedrawLockIsCounted)
{
    LListCtrl list;
    list.EnableRedraw(false);
    list.EnableRedraw(false);
    list.EnableRedraw(true);
    EXPECT_FALSE(list.updatesEnabled());
    list.EnableRedraw(true);
    EXPECT_TRUE(list.updatesEnabled());
    list.EnableRedraw(true); // never below zero
    list.EnableRedraw(false);
    EXPECT_FALSE(list.updatesEnabled());
    list.EnableRedraw(true);
    EXPECT_TRUE(list.updatesEnabled());
}

TEST(LListCtrl, OwnersKeepTheirColumnWidths)
{
    Settings settings;
    // Lists narrower than their columns: the last has no room to fill.
    {
        LListCtrl list;
        list.resize(60, 60);
        list.InsertColumn(0, QStringLiteral("Name"), Qt::AlignLeft, 140);
        list.InsertColumn(1, QStringLiteral("Ort"), Qt::AlignLeft, 90);
        list.SaveColumnWidths(settings, u"Nebenadressen");
    }
    EXPECT_EQ(settings.Int(u"Nebenadressen", u"ListeSpalte2"), 90);
    settings.SetValue(u"Nebenadressen", u"ListeSpalte1", 3);
    LListCtrl list;
    list.InsertColumn(0, QStringLiteral("Name"));
    list.InsertColumn(1, QStringLiteral("Ort"));
    list.resize(60, 60);
    list.RestoreColumnWidths(settings, u"Nebenadressen");
    EXPECT_EQ(list.columnWidth(0), 12);
    EXPECT_EQ(list.columnWidth(1), 90);
}

// Widths kept with the list's width keep their share of a list of another width, as a bar or a
// dialog at 200 % after 100 % has: only the first columns showed, behind a scroll bar.
TEST(LListCtrl, KeptColumnsKeepTheirShareOfTheListsWidth)
{
    Settings settings;
    settings.RemoveSection(u"Nebenadressen");
    const auto list = [] {
        auto made = std::make_unique<LListCtrl>();
        for (const char* heading : {"Name", "Funktion", "Telefon"})
            made->InsertColumn(made->ColumnCount(), QString::fromLatin1(heading));
        return made;
    };
    {
        auto wide = list();
        wide->resize(602, 200);
        wide->show();
        for (const auto& [column, width] : {std::pair{0, 300}, {1, 200}, {2, 100}})
            wide->setColumnWidth(column, width);
        wide->SaveColumnWidths(settings, u"Nebenadressen");
    }
    EXPECT_EQ(settings.Int(u"Nebenadressen", u"ListeSpalte1"), 300);
    EXPECT_EQ(settings.Int(u"Nebenadressen", u"ListeBreite"), 600);
    auto narrow = list();
    narrow->RestoreColumnWidths(settings, u"Nebenadressen");
    narrow->resize(302, 200);
    narrow->show();
    const auto widths = [&] {
        return std::vector<int>{narrow->columnWidth(0), narrow->columnWidth(1),
                                narrow->columnWidth(2)};
    };
    // "Telefon" keeps what its heading needs (AKeptShareLeavesEveryHeadingWhole...).
    const int telefon = std::max(50, narrow->horizontalHeader()->sectionSizeHint(2));
    EXPECT_EQ(widths(), (std::vector<int>{150, 100, telefon}));
    narrow->resize(902, 200);
    EXPECT_EQ(widths(), (std::vector<int>{450, 300, 150}));
    // What the user sets holds at the width the list has then.
    narrow->horizontalHeader()->resizeSection(2, 450);
    narrow->resize(602, 200);
    EXPECT_EQ(widths(), (std::vector<int>{300, 200, 300}));

    // Widths kept without the list's width are taken as they stand.
    settings.SetValue(u"Nebenadressen", u"ListeBreite", 0);
    auto old = list();
    old->RestoreColumnWidths(settings, u"Nebenadressen");
    old->resize(302, 200);
    old->show();
    EXPECT_EQ(old->columnWidth(0), 300);
}

// Widths kept in a wide list at 100 % and shown at 200 % in a list less than half as wide: a
// share cut "Erfasst am" and "Geändert am" to 46 pixels. A column keeps what its heading needs,
// a hidden one stays hidden, and back in the wide list every column is as it was kept.
TEST(LListCtrl, AKeptShareLeavesEveryHeadingWholeAndComesBackAsKept)
{
    Settings settings;
    settings.RemoveSection(u"Anlagen");
    const std::vector<int> kept = {200, 150, 100, 100, 0};
    for (std::size_t column = 0; column < kept.size(); ++column)
        settings.SetValue(u"Anlagen", QStringLiteral("ListeSpalte%1").arg(column + 1),
                          kept[column]);
    settings.SetValue(u"Anlagen", u"ListeBreite", 1500);
    const auto list = [&](int width) {
        auto made = std::make_unique<LListCtrl>();
        for (const char* heading : {"Dateiname", "Typ", "Erfasst am", "Geändert am", ""})
            made->InsertColumn(made->ColumnCount(), QString::fromUtf8(heading));
        made->setColumnHidden(4, true);
        made->RestoreColumnWidths(settings, u"Anlagen");
        made->resize(width + 2, 150);
        made->show();
        return made;
    };
    {
        auto narrow = list(700);
        EXPECT_EQ(narrow->columnWidth(0), 93); // its share: 200 * 700 / 1500
        EXPECT_LT(narrow->columnWidth(2), 100);
        for (const int column : {2, 3})
            EXPECT_GE(narrow->columnWidth(column), narrow->ColumnNeed(column)) << column;
        // The last shown column reaches the list's edge.
        EXPECT_EQ(narrow->horizontalHeader()->length(), narrow->viewport()->width());
        EXPECT_TRUE(narrow->isColumnHidden(4));
        narrow->SaveColumnWidths(settings, u"Anlagen");
    }
    auto wide = list(1500);
    for (std::size_t column = 0; column < 3; ++column)
        EXPECT_EQ(wide->columnWidth(int(column)), kept[column]) << column;
    EXPECT_EQ(wide->horizontalHeader()->length(), wide->viewport()->width());
    EXPECT_EQ(settings.Int(u"Anlagen", u"ListeSpalte5", -1), 0);

    // A column the user sets in the narrow list holds there; the others keep what was kept.
    auto narrow = list(700);
    narrow->horizontalHeader()->resizeSection(1, 140);
    narrow->SaveColumnWidths(settings, u"Anlagen");
    EXPECT_EQ(settings.Int(u"Anlagen", u"ListeSpalte2"), 300);
    EXPECT_EQ(settings.Int(u"Anlagen", u"ListeSpalte3"), 100);
    EXPECT_EQ(settings.Int(u"Anlagen", u"ListeBreite"), 1500);
}

// An empty list, however wide its columns, shows no horizontal scroll bar; its rows bring it back.
TEST(LListCtrl, AnEmptyListHasNoHorizontalScrollBar)
{
    LListCtrl list;
    list.InsertColumn(0, QStringLiteral("Beginn"), Qt::AlignLeft, 400);
    list.InsertColumn(1, QStringLiteral("Betreff"), Qt::AlignLeft, 400);
    list.resize(200, 150);
    list.show();
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    list.InsertItem(0, {QStringLiteral("01.12.2026"), QStringLiteral("Besuch")});
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    list.DeleteAllItems();
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// An empty list whose columns share it by their content, as the contacts do, keeps its headings
// as wide as the list with rows does: "Name | Fun… | Tel… | Konta…" read as cut entries. Having
// nothing to scroll to, it shows no scroll bar under them, also where they find no room together.
TEST(LListCtrl, AnEmptyListSharedByContentKeepsItsHeadingsWhole)
{
    LListCtrl list;
    for (const QString& heading : {QStringLiteral("Name"), QStringLiteral("Funktion"),
                                   QStringLiteral("Telefon"), QStringLiteral("Kontakt seit")})
        list.InsertColumn(list.ColumnCount(), heading, Qt::AlignLeft, 100);
    ColumnProportions::Proposed(list, *list.horizontalHeader(), {270, 270, 270, 100}, 14);
    list.resize(200, 150);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    for (const int width : {200, 900, 200}) {
        list.resize(width, 150);
        QApplication::processEvents();
        int headings = 0;
        for (int column = 0; column < list.ColumnCount(); ++column) {
            const int heading = list.horizontalHeader()->sectionSizeHint(column);
            headings += heading;
            EXPECT_GE(list.columnWidth(column), heading) << width << " " << column;
        }
        ASSERT_EQ(headings > list.viewport()->width(), width == 200);
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible()) << width;
    }
}

// A list of one column fills its width, narrowed or widened, as a catalogue's "Stichwort" does:
// the column kept its first width and a horizontal scroll bar showed under it.
TEST(LListCtrl, ASingleColumnFillsTheListsWidth)
{
    LListCtrl list;
    list.InsertColumn(0, QStringLiteral("Stichwort"), Qt::AlignLeft, 400);
    for (int row = 0; row < 3; ++row)
        list.AddItem({QStringLiteral("Kunde %1").arg(row)});
    list.resize(450, 150);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    for (const int width : {250, 600, 300}) {
        list.resize(width, 150);
        QApplication::processEvents();
        EXPECT_EQ(list.columnWidth(0), list.viewport()->width()) << width;
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible()) << width;
    }
}

// The last column reaches the list's right edge, empty or not, as the e-mail address book's
// "Telefon": the headings ended short of it. Where the columns are wider than the list it keeps
// its own width, and only its own width is kept, whatever room it filled.
TEST(LListCtrl, TheLastColumnReachesTheListsEdgeAndKeepsItsOwnWidth)
{
    Settings settings;
    settings.RemoveSection(u"Adressbuch");
    LListCtrl list;
    for (const auto& [heading, width] :
         {std::pair{"Lfd.", 37}, {"Name", 180}, {"E-Mail-Adresse", 230}, {"Telefon", 125}})
        list.InsertColumn(list.ColumnCount(), QString::fromLatin1(heading), Qt::AlignLeft, width);
    list.resize(702, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const auto reachesEdge = [&] {
        return list.horizontalHeader()->length() == list.viewport()->width();
    };
    EXPECT_TRUE(reachesEdge());
    EXPECT_EQ(list.columnWidth(3), list.viewport()->width() - 37 - 180 - 230);
    // The user widens a column: the last gives up its room, down to its own width.
    list.horizontalHeader()->resizeSection(1, 250);
    QApplication::processEvents();
    EXPECT_TRUE(reachesEdge());
    list.horizontalHeader()->resizeSection(1, 400);
    QApplication::processEvents();
    EXPECT_EQ(list.columnWidth(3), 125);
    list.horizontalHeader()->resizeSection(1, 180);
    QApplication::processEvents();
    EXPECT_TRUE(reachesEdge());
    // Narrowed, it keeps its own width; widened, it fills again.
    list.resize(402, 200);
    QApplication::processEvents();
    EXPECT_EQ(list.columnWidth(3), 125);
    list.resize(902, 200);
    QApplication::processEvents();
    EXPECT_TRUE(reachesEdge());
    list.SaveColumnWidths(settings, u"Adressbuch");
    EXPECT_EQ(settings.Int(u"Adressbuch", u"ListeSpalte4"), 125);
    // Hiding the last column lets the one before it fill.
    list.setColumnHidden(3, true);
    QApplication::processEvents();
    EXPECT_TRUE(reachesEdge());
    list.setColumnHidden(3, false);
    QApplication::processEvents();
    EXPECT_EQ(list.columnWidth(2), 230);
    EXPECT_TRUE(reachesEdge());
}

// Favoriten verwalten with 301 entries, and the e-mail address book at 200 %, showed a sideways
// scroll bar a few pixels long: the widths were kept while the list had no vertical scroll bar,
// the last column's with the room it filled, which beside the bar is more than the list has. The
// last column keeps its own width, and a list of one column shown (beside hidden ones) is as
// wide as the list.
TEST(LListCtrl, WidthsKeptWithoutAVerticalBarBringNoSidewaysOneBesideIt)
{
    Settings settings;
    for (const bool oneShown : {true, false}) {
        SCOPED_TRACE(oneShown);
        settings.RemoveSection(u"Favoriten");
        const auto made = [&](int rows) {
            auto list = std::make_unique<LListCtrl>();
            list->InsertColumn(0, u"Bezeichnung"_qs, Qt::AlignLeft, 300);
            list->InsertColumn(1, u"Ort"_qs, Qt::AlignLeft, 120);
            list->InsertColumn(2, u"Pfad"_qs, Qt::AlignLeft, 0);
            list->setColumnHidden(2, true);
            list->setColumnHidden(1, oneShown);
            list->RestoreColumnWidths(settings, u"Favoriten");
            for (int row = 0; row < rows; ++row)
                list->AddItem({u"Kunde %1"_qs.arg(row), u"Hannover"_qs, u"/tmp/k.tvn"_qs});
            list->resize(542, 300);
            list->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(list.get()));
            QApplication::processEvents();
            return list;
        };
        {
            auto few = made(3);
            ASSERT_FALSE(few->verticalScrollBar()->isVisible());
            few->SaveColumnWidths(settings, u"Favoriten");
        }
        auto many = made(301);
        ASSERT_TRUE(many->verticalScrollBar()->isVisible());
        EXPECT_EQ(many->horizontalHeader()->length(), many->viewport()->width());
        EXPECT_FALSE(many->horizontalScrollBar()->isVisible());
        // And so it stays when it is kept and shown again.
        many->SaveColumnWidths(settings, u"Favoriten");
        auto again = made(301);
        EXPECT_FALSE(again->horizontalScrollBar()->isVisible());
    }
}

// Columns share a list's room: short needs are met first, the long ones split the rest evenly,
// and room beyond every need goes to the chosen column.
TEST(LListCtrl, ColumnsShareTheRoomByWhatTheyNeed)
{
    struct Case
    {
        std::vector<int> needs;
        int room;
        std::vector<int> widths;
    };
    const Case cases[] = {
        {{80, 300, 40}, 500, {80, 380, 40}},   // room to spare: all of it to the second
        {{80, 300, 40}, 300, {80, 180, 40}},   // only the long one is cut
        {{200, 300, 40}, 300, {130, 130, 40}}, // two long ones share what the short one leaves
        {{200, 300, 40}, 90, {30, 30, 30}},    // less than every need: even thirds
        {{200, 300, 40}, -20, {0, 0, 0}},      {{}, 100, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShareColumnWidths(c.needs, c.room, 1), c.widths) << c.room;
    // With weights 1, 2, 1 the room beyond every need gives each column at least its part of
    // the whole; a need above its part is kept, the others share what it leaves.
    const Case weighted[] = {
        {{80, 300, 40}, 800, {200, 400, 200}}, // every need within its part
        {{80, 500, 40}, 800, {150, 500, 150}}, // the long one keeps its need
        {{80, 300, 40}, 801, {200, 401, 200}}, // rounding goes to the second
        {{80, 300, 40}, 300, {80, 180, 40}},   // a short need is kept, the long one is cut
        // Long texts that don't fit share the room by the weights, the second twice the others.
        {{400, 600, 300}, 800, {200, 400, 200}},
        {{400, 600, 150}, 800, {217, 433, 150}}, // a need below its share gives the rest away
        {{400, 300, 300}, 800, {250, 300, 250}}, // the second's need is below its share
        {{200, 300, 40}, 90, {23, 45, 22}},      // less than every need: still by the weights
    };
    for (const Case& c : weighted)
        EXPECT_EQ(ShareColumnWidths(c.needs, c.room, 1, {1, 2, 1}), c.widths) << c.room;
}

// Widths nobody kept share the room in their proportions; a column whose least (its heading)
// is more than its share keeps that, taken from the others, and no list scrolls sideways; too
// narrow for the headings, a list keeps its first column readable.
TEST(LListCtrl, ProposedWidthsShareTheRoomInProportionAtLeastTheirHeadings)
{
    struct Case
    {
        std::vector<int> widths;
        std::vector<int> least;
        int room;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {{270, 270, 270, 100}, {40, 60, 55, 80}, 910, {270, 270, 270, 100}},
        {{270, 270, 270, 100}, {40, 60, 55, 80}, 455, {125, 125, 125, 80}},
        {{270, 270, 270, 100}, {40, 60, 55, 80}, 240, {45, 60, 55, 80}},
        {{100, 100}, {10, 10}, 301, {150, 151}}, // rounding leaves no pixel over
        {{0, 100}, {10, 10}, 50, {0, 50}},       // a hidden column stays hidden
        // Less than the headings: the first column, the row's name, keeps up to half the room,
        // and the others are cut alike.
        {{100, 100}, {60, 90}, 100, {50, 50}},
        {{120, 100, 100, 100}, {40, 60, 55, 80}, 180, {90, 27, 27, 36}},
        {{0, 120, 100}, {40, 60, 55}, 100, {0, 50, 50}},
        {{}, {}, 100, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShareColumnsInProportion(c.widths, c.least, c.room), c.shown) << c.room;
    // With a floor for a letter and its ellipsis, the first column keeps its width up to what
    // the others' floors leave it, at least up to half the room, and no other column is cut
    // below the floor where the room holds it for all.
    const Case floored[] = {
        {{120, 100, 100, 100}, {40, 60, 55, 80}, 180, {108, 24, 24, 24}},
        {{60, 100, 100, 100}, {40, 60, 55, 80}, 180, {60, 36, 35, 49}},
        {{270, 270, 270, 100}, {40, 60, 55, 80}, 240, {45, 60, 55, 80}},
        {{100, 100, 100, 100}, {90, 90, 90, 90}, 60, {30, 10, 10, 10}}, // half for the name
    };
    for (const Case& c : floored)
        EXPECT_EQ(ShareColumnsInProportion(c.widths, c.least, c.room, 24), c.shown) << c.room;
}

// Columns that share a list by their content show it whole where the room holds every need, the
// room beyond shared by the needs; with less, the first column, the row's name, is whole first,
// and the others grow from their least towards their needs, the shortest whole first, none
// beyond its need while another is cut; below the least together, each keeps its least and the
// list scrolls sideways.
TEST(LListCtrl, ColumnsSharedByContentShowItWholeWhereThereIsRoom)
{
    struct Case
    {
        std::vector<int> needs;
        std::vector<int> least;
        int room;
        std::vector<int> widths;
    };
    const Case cases[] = {
        {{90, 120, 100, 90}, {90, 68, 60, 80}, 400, {90, 120, 100, 90}},
        {{90, 120, 100, 90}, {90, 68, 60, 80}, 800, {180, 240, 200, 180}}, // spare by the needs
        {{100, 100}, {50, 50}, 301, {150, 151}}, // rounding leaves no pixel over
        // Names first, then the shortest need whole, the rest shared alike.
        {{90, 120, 100, 90}, {50, 68, 60, 80}, 350, {90, 89, 81, 90}},
        {{90, 120, 100, 85}, {50, 68, 60, 80}, 370, {90, 102, 93, 85}},
        {{90, 120, 100, 90}, {50, 68, 60, 80}, 260, {52, 68, 60, 80}},
        {{90, 120, 100, 90}, {50, 68, 60, 80}, 150, {50, 68, 60, 80}}, // the list scrolls
        {{0, 90, 120}, {0, 50, 60}, 160, {0, 90, 70}},                 // a hidden column stays
        {{}, {}, 100, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShareColumnsByContent(c.needs, c.least, c.room), c.widths) << c.room;
}
