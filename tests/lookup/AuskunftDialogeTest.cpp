// The foreign dialling codes and the route settings of the lookup window.

#include "lookup/AuslandsvorwahlenDialog.h"
#include "lookup/Luftlinie.h"
#include "lookup/NationNr.h"
#include "lookup/RoutingEinstellungenDialog.h"
#include "platform/ProgramFolder.h"
#include "support/ModalDriver.h"
#include "support/WrittenFile.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <map>

// A name at the start of its line opens a country, and a name behind blanks is a place of the
// country above it. The rows mix both line endings, padded and bare fields, and empty ones, so the
// reader has to cut the blanks and tell the two kinds of row apart.
TEST(ForeignDialCodes, CountriesCarryTheirPlaces)
{
    // The bytes are Windows-1252, where \xd6 is "Ö"; read as UTF-8, the name "Österreich" expected
    // below would not come out.
    QByteArray text = "Frankreich; 0; ; 0033; \r\n"
                      "   ; 0; Paris; 0033; 1\r\n"
                      ";;;\r\n" // separators only: no row
                      "   ; ; Lyon; ; 4\n"
                      "\xd6sterreich;0;;0043;\n"
                      " ;0;Wien;0043;1\n";
    QBuffer file(&text);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<VorwahlLand> countries = ReadNationNr(file);
    // Two countries also show that the row of separators made no entry. The check is an ASSERT
    // because the lines below index the vector, which does not check its bounds.
    ASSERT_EQ(countries.size(), 2u);
    EXPECT_EQ(countries[0].country.name, u"Frankreich");
    EXPECT_EQ(countries[0].country.countryCode, u"0033");
    ASSERT_EQ(countries[0].places.size(), 2u);
    // Lyon's row leaves its time difference and country code empty and still counts as a place;
    // its area code " 4" comes out as "4".
    EXPECT_EQ(countries[0].places[1].name, u"Lyon");
    EXPECT_EQ(countries[0].places[1].areaCode, u"4");
    EXPECT_EQ(countries[1].country.name, u"Österreich");
    // Its line is short: Lyon's area code does not carry over.
    EXPECT_EQ(countries[1].country.areaCode, u"");
    EXPECT_EQ(countries[1].places.at(0).name, u"Wien");
}

// The program comes with its table: every country with its code, its places with theirs.
TEST(ForeignDialCodes, TheShippedTableIsRead)
{
    // The table is read from the folder of installed data, so this test needs the real file in
    // place, not one it writes itself.
    QFile file(ProgramFolder::InstalledData() + QStringLiteral("/NATIONNR.TXT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const std::vector<VorwahlLand> countries = ReadNationNr(file);
    // A lower bound lets the table grow, while a reader that stops early or takes countries for
    // places still shows.
    ASSERT_GE(countries.size(), 40u);
    std::map<QString, VorwahlLand> byName;
    for (const VorwahlLand& land : countries) {
        EXPECT_TRUE(land.country.countryCode.startsWith(u"00")) << land.country.name.toStdString();
        EXPECT_FALSE(land.country.timeDifference.isEmpty()) << land.country.name.toStdString();
        // A place repeats its country's code in full. A place filed under the wrong country would
        // give itself away here by a differing code.
        for (const VorwahlZeile& place : land.places) {
            EXPECT_EQ(place.countryCode, land.country.countryCode) << place.name.toStdString();
            EXPECT_FALSE(place.areaCode.isEmpty()) << place.name.toStdString();
        }
        byName[land.country.name] = land;
    }
    // at() throws on a missing key, so the name is looked for first to fail with a plain message.
    ASSERT_TRUE(byName.count(u"Österreich"_qs));
    const VorwahlLand& austria = byName.at(u"Österreich"_qs);
    EXPECT_EQ(austria.country.countryCode, u"0043");
    ASSERT_FALSE(austria.places.empty());
    EXPECT_EQ(austria.places.front().name, u"Wien");
    EXPECT_EQ(austria.places.front().areaCode, u"1");
    EXPECT_EQ(byName.at(u"Vereinigtes Königreich"_qs).country.timeDifference, u"-1");
}

// QDialog answers an Enter that its focused child leaves unhandled by clicking the default button,
// which could close the window. So the list gets the focus and the key itself.
TEST(ForeignDialCodes, EnterDoesNotCloseTheList)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("NATIONNR.TXT"));
    ASSERT_TRUE(WriteBytes(path, "Italien;0;;0039;\n ;0;Rom;0039;06\n"));
    AuslandsvorwahlenDialog dialog(path, nullptr);
    dialog.show();
    QTreeWidget* list = dialog.List();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // The countries sit one level down, beneath a top-level item; their places are children of the
    // countries in turn.
    EXPECT_EQ(list->topLevelItem(0)->child(0)->text(0), u"Italien");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
}

// A long country name and a place below it show whole in the first column.
TEST(ForeignDialCodes, ALongNameIsNotCut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("NATIONNR.TXT"));
    // The name with "ü" is split into several literals because a hex escape takes in each hex
    // digit that follows: "\xfcd" would be read as one number, not as "ü" and "d".
    ASSERT_TRUE(WriteBytes(
        path, "Vereinigte Staaten von Amerika;-6;x;001;\n ;-6;Salt Lake City (Utah);001;801\n"
              "S\xfc"
              "dgeorgien und die S\xfc"
              "dlichen Sandwichinseln;-2;x;00500;\n"));
    AuslandsvorwahlenDialog dialog(path, nullptr);
    dialog.show();
    QTreeWidget* list = dialog.List();
    QTreeWidgetItem* country = list->topLevelItem(0)->child(0);
    ASSERT_TRUE(country);
    // An item below a closed parent has an empty rectangle, so the list must be open before the
    // place is measured.
    list->expandAll();
    for (const QTreeWidgetItem* item : {country, country->child(0)}) {
        const QRect shown = list->visualItemRect(item);
        const int needed = list->fontMetrics().horizontalAdvance(item->text(0));
        // The text has what is left of the column after the indentation and the icon. With a
        // column 300 pixels wide, an item starting 40 pixels in and a 16-pixel icon, 244 pixels
        // remain for the name.
        EXPECT_GE(list->columnWidth(0) - (shown.left() - list->header()->sectionPosition(0)) -
                      list->iconSize().width(),
                  needed)
            << item->text(0).toStdString();
    }
    // All four columns show side by side, with no scroll bar beneath them.
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

// The shipped list, as it opens and with every country open: the four columns fit the list,
// "Ortsvorwahl" whole and no scroll bar beneath them.
TEST(ForeignDialCodes, TheShippedListsColumnsFitTheList)
{
    AuslandsvorwahlenDialog dialog(ProgramFolder::InstalledData() + u"/NATIONNR.TXT"_qs, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* list = dialog.List();
    // The closed list comes first, since nothing folds it up again after expandAll().
    for (const bool open : {false, true}) {
        if (open)
            list->expandAll();
        // Opening the items may bring a vertical scroll bar that narrows the viewport; the pending
        // layout work has to run before the widths are read.
        QApplication::processEvents();
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << open;
        const QHeaderView* header = list->header();
        // Position plus size is the right edge of the last column: one that starts at 430 and is
        // 90 wide needs a viewport of 520 pixels.
        EXPECT_LE(header->sectionPosition(3) + header->sectionSize(3), list->viewport()->width())
            << open;
        // Squeezing the last column would satisfy the check above too, so it must also keep the
        // width its heading asks for.
        EXPECT_GE(header->sectionSize(3), header->sectionSizeHint(3)) << open;
    }
}

TEST(RouteSettings, OkTakesAndCancelKeeps)
{
    RoutenEinstellung route;
    EXPECT_TRUE(route.departure);
    // The steps are set up before Run() opens the dialog they act on.
    WhenShown<RoutingEinstellungenDialog>([](RoutingEinstellungenDialog& dialog) {
        dialog.Optimisation()->setCurrentIndex(1);
        dialog.Vehicle()->setCurrentIndex(3);
        dialog.Arrival()->setChecked(true);
        dialog.accept();
    });
    RoutingEinstellungenDialog::Run(route, nullptr);
    EXPECT_EQ(route.vehicle, 3);
    EXPECT_FALSE(route.departure);
    // The value sent is not the index in the box: entry 1 was picked, and 2 is sent.
    EXPECT_EQ(route.SentOptimisation(), 2); // an optimised route is sent as 2
    ASSERT_TRUE(route.time.has_value());

    // The vehicle is changed before the dialog is rejected; otherwise a Cancel that stored the
    // entries would go unnoticed. The 3 from the first round must remain.
    WhenShown<RoutingEinstellungenDialog>([](RoutingEinstellungenDialog& dialog) {
        dialog.Vehicle()->setCurrentIndex(0);
        dialog.reject();
    });
    RoutingEinstellungenDialog::Run(route, nullptr);
    EXPECT_EQ(route.vehicle, 3);
}

TEST(RouteSettings, TheLegIsTimedByVehicleAndKindOfTime)
{
    // 120 km straight: a fast car takes 72 minutes, a slow lorry two hours.
    const QPoint hamburg(3566000, 5935000), elsewhere(3566000 + 72000, 5935000 + 96000);
    RoutenEinstellung settings;
    settings.time = QTime(14, 0);
    // The offsets are in metres: 72000 and 96000 are the short sides of a right triangle whose
    // long side is 120000, so 120 km. At 72 minutes the default vehicle does 100 km/h. The 9:00
    // passed as the present time has no effect, as the settings hold a time.
    Luftlinie leg = Luftlinie::Between(hamburg, elsewhere, settings, QTime(9, 0));
    EXPECT_DOUBLE_EQ(leg.kilometres, 120.0);
    EXPECT_EQ(leg.minutes, 72);
    EXPECT_EQ(leg.departure, QTime(14, 0));
    EXPECT_EQ(leg.arrival, QTime(15, 12));

    settings.vehicle = 3;
    settings.departure = false;
    // Now 14:00 is the arrival, and the departure is counted back from it: 120 km at 60 km/h take
    // 120 minutes, which gives 12:00.
    leg = Luftlinie::Between(hamburg, elsewhere, settings, QTime(9, 0));
    EXPECT_EQ(leg.minutes, 120);
    EXPECT_EQ(leg.departure, QTime(12, 0));
    EXPECT_EQ(leg.arrival, QTime(14, 0));

    // Without a time of its own the route starts now.
    settings = RoutenEinstellung();
    // Both ends are the same point, so the distance is zero and the leg takes no time.
    leg = Luftlinie::Between(hamburg, hamburg, settings, QTime(9, 30));
    EXPECT_EQ(leg.minutes, 0);
    EXPECT_EQ(leg.departure, QTime(9, 30));
}
