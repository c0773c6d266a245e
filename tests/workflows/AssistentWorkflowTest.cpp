// The address assistant in the running program: the first start with directory data builds
// their indexes, and leaving the address fields of a new record completes them.

#include "addressfile/AdressTabelle.h"
#include "addressfile/mask/MaskTable.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/mask/MaskLoader.h"
#include "dbase/Table.h"
#include "lookup/AdressAssistent.h"
#include "lookup/AuskunftDienst.h"
#include "lookup/AuskunftFenster.h"
#include "lookup/AuswahlListeDialog.h"
#include "lookup/EintragsUebernahme.h"
#include "lookup/KartenAnsicht.h"
#include "lookup/KartenFenster.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Directory.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileWork.h"
#include "resources/texts/Lookup.h"
#include "resources/texts/Table.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"
#include "support/AuskunftTestdaten.h"
#include "support/ModalDriver.h"
#include "support/app/DirectoryFixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

// Runs the program against a sample file of three records and small directory tables, and checks
// what the address form holds once the user has moved on. Text typed into a field takes effect
// when that field is left, so a step usually ends by typing into another field, often NACHNAME. A
// message or dialog has to be announced before the action that raises it, because it comes up
// while that action is still running. Settings and the lookup service are shared by the whole
// process, so tests that change them in place put them back at their end.
class Assistent : public DirectoryFixture
{
protected:
    // Starts with the sample and begins a new record; the indexes are built on the way.
    void StartNewRecord()
    {
        const QString path = WriteSample(3);
        // A failed ASSERT leaves only this helper, not the test that called it. The test then goes
        // on without a new record, so read its first failure and not the later ones.
        ASSERT_TRUE(StartIndexed(path));
        // This file stands for the finished index run. The test of the cancelled run checks that
        // the same file is absent.
        EXPECT_TRUE(QFileInfo::exists(m_data.filePath(QStringLiteral("INFO_D/DBCTY_D.MDX"))));
        ASSERT_TRUE(Trigger(command::NewRecord));
    }
};

// The place alone only gets its spelling corrected. It takes street and house number together to
// settle the code: number 7 of Hauptstr. gives 22043, while 22041 belongs to a range that starts
// at number 2.
TEST_F(Assistent, PlaceStreetAndHouseNumberGiveThePostalCode)
{
    StartNewRecord();
    Type(QStringLiteral("ORT"), QStringLiteral("hamburg"));
    Type(QStringLiteral("STRASSE"), QStringLiteral("Hauptstr."));
    Type(QStringLiteral("HAUSNR"), QStringLiteral("7"));
    // Moving on to the name is what leaves HAUSNR, the last part the code depends on.
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    EXPECT_EQ(Shown(QStringLiteral("ORT")), u"Hamburg");
    EXPECT_EQ(Shown(QStringLiteral("PLZ")), u"22043");
    EXPECT_TRUE(Messages().Done());

    // The record keeps where its postal code came from.
    Type(QStringLiteral("FIRMA"), QStringLiteral("Meier & Co."));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    // Browse shows that the save went through and editing ended.
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
}

// Three steps on one record, each starting from what the one before left in the form: a misspelt
// place, a code shared by two places, and a code that is too short.
TEST_F(Assistent, MisspeltPlaceIsOfferedAndAPostalCodeFillsThePlace)
{
    StartNewRecord();
    // Announced before typing, but raised only when ORT is left. Ok takes the offered spelling,
    // and for this place that is enough to fill in 55543 without a street.
    Messages().ExpectContaining(QStringLiteral("»Bad Kreuznach«"), Answer::Ok);
    Type(QStringLiteral("ORT"), QStringLiteral("Bad Kreuzanch"));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    EXPECT_EQ(Shown(QStringLiteral("ORT")), u"Bad Kreuznach");
    EXPECT_EQ(Shown(QStringLiteral("PLZ")), u"55543");
    EXPECT_TRUE(Messages().Done());

    // Two places share 20095: the pick list offers both, and the street comes with Hamburg.
    WhenShown<AuswahlListeDialog>([](AuswahlListeDialog& list) {
        // The handler is registered before the code is typed because the dialog is modal: the call
        // that opens it returns only after accept() has closed it. Rows count from 0, so item 1 is
        // the second of the two places.
        auto* rows = list.findChild<QTreeWidget*>(QStringLiteral("rows"));
        rows->setCurrentItem(rows->topLevelItem(1));
        list.accept();
    });
    // ORT still holds Bad Kreuznach here. The newly typed code wins over it, and the choice from
    // the list replaces the place.
    Type(QStringLiteral("PLZ"), QStringLiteral("20095"));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    EXPECT_EQ(Shown(QStringLiteral("ORT")), u"Hamburg");
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), u"Mönckebergstr.");

    // A German postal code has five digits, so the three of "123" are refused. The focus goes back
    // to PLZ although the name was already being typed into.
    Messages().Expect(text::InvalidPostalCode);
    Type(QStringLiteral("PLZ"), QStringLiteral("123"));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Focused(), u"PLZ");
}

TEST_F(Assistent, ABankCodeFillsInTheBank)
{
    // The sample has no bank connection: two of its fields take the roles of one.
    const QString path = WriteSample(3);
    // The changed mask must be on disk before the program starts with the file. Role 25 makes
    // TITEL the field that takes the bank code, and role 24 makes VORNAME the one that receives
    // the bank's name.
    std::vector<MaskObject> objects = MaskLoader::Load(path).objects;
    for (MaskObject& object : objects) {
        if (object.field == u"TITEL")
            object.role = 25;
        else if (object.field == u"VORNAME")
            object.role = 24;
    }
    ASSERT_TRUE(WriteMaskTable(path, objects));
    ASSERT_TRUE(StartIndexed(path));
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("TITEL"), QStringLiteral("20050550"));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    EXPECT_EQ(Shown(QStringLiteral("VORNAME")), u"Hamburger Sparkasse");

    // One digit short: 2005055 has seven where the accepted 20050550 has eight. As with a postal
    // code, the message is followed by a return to the faulty field.
    Messages().Expect(text::InvalidBankCode);
    Type(QStringLiteral("TITEL"), QStringLiteral("2005055"));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Focused(), u"TITEL");
}

TEST_F(Assistent, CancelledIndexingLeavesTheAssistantOff)
{
    const QString path = WriteSample(3);
    // The question comes up during the start itself, so the answer has to be ready before Start is
    // called.
    Messages().Expect(text::DirectoryIndexQuestion, Answer::Cancel);
    ASSERT_TRUE(Start({path}));
    EXPECT_FALSE(QFileInfo::exists(m_data.filePath(QStringLiteral("INFO_D/DBCTY_D.MDX"))));
    ASSERT_TRUE(Trigger(command::NewRecord));
    // Without indexes the form still takes records, but nothing is looked up: "hamburg" keeps its
    // small letter, where the tests with indexes get "Hamburg".
    Type(QStringLiteral("ORT"), QStringLiteral("hamburg"));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    EXPECT_EQ(Shown(QStringLiteral("ORT")), u"hamburg");
}

TEST_F(Assistent, EmptyingThePlaceEmptiesTheAddressAndStaysInThePlace)
{
    StartNewRecord();
    Type(QStringLiteral("ORT"), QStringLiteral("hamburg"));
    Type(QStringLiteral("STRASSE"), QStringLiteral("Hauptstr."));
    Type(QStringLiteral("HAUSNR"), QStringLiteral("7"));
    // Emptying the field asks nothing yet. The question belongs to leaving it, which is why the
    // expectation can follow here and the Tab comes last.
    Type(QStringLiteral("ORT"), QString());
    Messages().Expect(text::DeletePlaceQuestion, Answer::Ok);
    Press(Qt::Key_Tab);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), u"");
    EXPECT_EQ(Shown(QStringLiteral("HAUSNR")), u"");
    EXPECT_EQ(Shown(QStringLiteral("PLZ")), u"");
    // Tab would normally move on. After the address has been emptied the focus stays in ORT, ready
    // for another place.
    EXPECT_EQ(Focused(), u"ORT");
}

TEST_F(Assistent, AnotherStreetAfterALargeRecipientGivesBackThePlacesCode)
{
    StartNewRecord();
    // Cancel declines only the recipient's name as the company. The address behind 20079 is filled
    // in all the same, down to house number 50A.
    Messages().Expect(text::LargeRecipientAsCompany, Answer::Cancel);
    Type(QStringLiteral("PLZ"), QStringLiteral("20079"));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    EXPECT_EQ(Shown(QStringLiteral("ORT")), u"Hamburg");
    EXPECT_EQ(Shown(QStringLiteral("HAUSNR")), u"50A");
    EXPECT_TRUE(Messages().Done());

    // Hamburg has no code of its own: the recipient's one goes, the typed street stays.
    Type(QStringLiteral("STRASSE"), QStringLiteral("Xyzweg"));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), u"Xyzweg");
    EXPECT_EQ(Shown(QStringLiteral("PLZ")), u"");
    EXPECT_EQ(Shown(QStringLiteral("ORT")), u"Hamburg");
}

// Needs neither the program nor a sample file, since SplitName works on its arguments alone.
TEST(LargeRecipientName, SplitsAtBlanksOverTheTwoNameLines)
{
    const QString authority =
        QStringLiteral("Landesbetrieb Straßen, Brücken und Gewässer der Freien und Hansestadt");
    const struct
    {
        QString name;
        // Widths in characters of the two name lines. In the long name the first line ends after
        // 34 characters, because "Gewässer" would bring it to 43 of 40. A width of 0 stands for a
        // form without room for a second line.
        int first, second;
        // The overlong word shows that a cut loses the rest of the word: of "Überlangeswort" only
        // "Überl" remains, and the second line starts with the next word. The double blank between
        // them adds nothing, and "und mehr" fills its 8 characters exactly.
        QString line1, line2;
    } cases[] = {
        {QStringLiteral("Nordbank AG"), 40, 0, QStringLiteral("Nordbank AG"), QString()},
        {authority, 40, 40, QStringLiteral("Landesbetrieb Straßen, Brücken und"),
         QStringLiteral("Gewässer der Freien und Hansestadt")},
        // The first word always goes into a line, cut to its width where it is longer.
        {QStringLiteral("Ein Wort"), 3, 10, QStringLiteral("Ein"), QStringLiteral("Wort")},
        {QStringLiteral("Überlangeswort  und mehr"), 5, 8, QStringLiteral("Überl"),
         QStringLiteral("und mehr")},
        // What fits in neither line is left out.
        {QStringLiteral("a b c"), 1, 1, QStringLiteral("a"), QStringLiteral("b")},
    };
    for (const auto& c : cases) {
        const auto [line1, line2] = AdressAssistent::SplitName(c.name, c.first, c.second);
        // The name is added to the output because all cases run through the same two checks.
        EXPECT_EQ(line1, c.line1) << c.name.toStdString();
        EXPECT_EQ(line2, c.line2) << c.name.toStdString();
    }
}

TEST_F(Assistent, ALargeRecipientsNameFillsTheNameLinesByTheirWidths)
{
    // The first name's field (25 wide) stands in for the second name line.
    const QString path = WriteSample(3);
    std::vector<MaskObject> objects = MaskLoader::Load(path).objects;
    for (MaskObject& object : objects)
        if (object.field == u"VORNAME")
            object.role = 2;
    // Written before the start, so that the program opens the file with the second name line in
    // place.
    ASSERT_TRUE(WriteMaskTable(path, objects));
    ASSERT_TRUE(StartIndexed(path));
    ASSERT_TRUE(Trigger(command::NewRecord));
    Messages().Expect(text::LargeRecipientAsCompany, Answer::Ok);
    Type(QStringLiteral("PLZ"), QStringLiteral("20097"));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Shown(QStringLiteral("FIRMA")), u"Landesbetrieb Straßen, Brücken und");
    // "Gewässer der Freien und" takes 23 of the 25 characters. "Hansestadt" would make it 34, and
    // as there is no third line it is dropped.
    EXPECT_EQ(Shown(QStringLiteral("VORNAME")), u"Gewässer der Freien und");
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), u"Sachsenfeld");
    EXPECT_EQ(Shown(QStringLiteral("HAUSNR")), u"3");

    // The name is there already: the same code again asks nothing.
    Type(QStringLiteral("PLZ"), QStringLiteral("20079"));
    // Still in time, as 20079 is only checked when PLZ is left in the next step. Cancel keeps the
    // first recipient's name in FIRMA, and that is the condition for the silent return to 20097
    // below.
    Messages().Expect(text::LargeRecipientAsCompany, Answer::Cancel);
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    Type(QStringLiteral("PLZ"), QStringLiteral("20097"));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Shown(QStringLiteral("FIRMA")), u"Landesbetrieb Straßen, Brücken und");
}

TEST_F(Assistent, FieldsLeftEmptyInANewRecordStayEmpty)
{
    StartNewRecord();
    // Nothing is known of the new record yet: leaving its empty fields asks nothing and shows
    // no marker of what is unknown.
    for (const char* field : {"ORT", "STRASSE", "HAUSNR", "PLZ", "NACHNAME"})
        Type(QString::fromLatin1(field), QString());
    // A field can come without an edit, hence the test of the pointer first. The field name in the
    // output is read only when the check fails, and then the edit is there.
    for (const FensterView::Field& field : Doc().View().Fields())
        EXPECT_FALSE(field.edit && field.edit->Text().contains(u'@'))
            << field.edit->FieldName().toStdString();
    Type(QStringLiteral("ORT"), QStringLiteral("münchen"));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    EXPECT_EQ(Shown(QStringLiteral("ORT")), u"München");
    // München is recognised and its spelling corrected, but the place alone does not determine a
    // code, so PLZ stays empty rather than being guessed.
    EXPECT_EQ(Shown(QStringLiteral("PLZ")), u"");
    EXPECT_TRUE(Messages().Done());
}

TEST_F(Assistent, APostalCodeOfAHouseNumberRangeAsksForTheHouseNumberNotYetTyped)
{
    StartNewRecord();
    // The house number is still unknown: the range's first one is offered, not another one.
    WhenShown<AuswahlListeDialog>([](AuswahlListeDialog& list) { list.accept(); });
    // Leaving PLZ brings up both the pick list and this message, so both are set up before the
    // Tab. The list is accepted with the row it preselects, which gives number 2.
    Messages().Expect(text::HouseNumberMissing);
    Type(QStringLiteral("PLZ"), QStringLiteral("22041"));
    Press(Qt::Key_Tab);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Shown(QStringLiteral("ORT")), u"Hamburg");
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), u"Hauptstr.");
    EXPECT_EQ(Shown(QStringLiteral("HAUSNR")), u"2");
}

TEST_F(Assistent, AnEntryFoundInTheLookupBecomesARecord)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(StartIndexed(path));
    ASSERT_TRUE(Trigger(command::Lookup));
    AuskunftFenster* window = AuskunftFenster::Show();
    window->SetMode(AuskunftModus::LargeRecipients);
    window->Search(QStringLiteral("nord"));
    // An ASSERT, because the next steps take the first row of the list and would have none without
    // a hit.
    ASSERT_EQ(window->Hits().size(), 1u);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("status"))->text(), u"1 Eintrag gefunden.");
    window->HitList()->setCurrentItem(window->HitList()->topLevelItem(0));
    Messages().ExpectContaining(QStringLiteral(" Es wurde ein Datensatz importiert."));
    window->Adopt();
    EXPECT_TRUE(Messages().Done());
    // The sample holds three records, so the adopted entry becomes number 4, and the main window
    // has moved to it.
    EXPECT_EQ(Doc().CurrentNumber(), 4);
    EXPECT_EQ(Shown(QStringLiteral("FIRMA")), u"Nordbank AG");
    EXPECT_EQ(Shown(QStringLiteral("PLZ")), u"20079");
    EXPECT_EQ(Shown(QStringLiteral("ORT")), u"Hamburg");
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), u"Gerhart-Hauptmann-Platz");
    EXPECT_EQ(Shown(QStringLiteral("HAUSNR")), u"50A");

    // Postal codes by their beginning, places by theirs; the telephone directory is not there.
    window->SetMode(AuskunftModus::Postal);
    // Digits are compared with the beginning of the code: 22041 and 22043 exist, but neither
    // starts with 2209.
    window->Search(QStringLiteral("2209"));
    EXPECT_EQ(window->Hits().size(), 0u);
    window->Search(QStringLiteral("200"));
    // The large recipients' codes 20079 and 20097 also start with 200. They are not counted here
    // because this mode searches only the ordinary postal data.
    EXPECT_EQ(window->Hits().size(), 2u); // Kleindorf and the Mönckebergstr.
    window->Search(QStringLiteral("neu"));
    EXPECT_EQ(window->Hits().size(), 2u);
    // A new mode starts without the count of the old one's hits.
    window->SetMode(AuskunftModus::Banks);
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("status"))->text().isEmpty());
    EXPECT_EQ(window->HitList()->columnCount(), 3);
    // Bank codes match by their beginning too: 20050550 starts with 2005 and is not among the two
    // hits.
    window->Search(QStringLiteral("2007"));
    EXPECT_EQ(window->Hits().size(), 2u);
    window->close();
}

// The lookup's columns share the list's width by what they show, and Strg+F4 closes the window
// as it closes the program's others.
TEST_F(Assistent, TheLookupsColumnsShareTheListAndStrgF4ClosesIt)
{
    ASSERT_TRUE(StartIndexed(WriteSample(3)));
    ASSERT_TRUE(Trigger(command::Lookup));
    // A guarded pointer, since closing may delete the window. It then turns null, and the last
    // check accepts that as well as a window that is only hidden.
    const QPointer<AuskunftFenster> window = AuskunftFenster::Current();
    ASSERT_TRUE(window);
    window->resize(1000, 460);
    window->Search(QStringLiteral("200"));
    // The new size and the filled list reach the columns through the event loop, so the widths can
    // be measured only after this.
    QApplication::processEvents();
    ASSERT_EQ(window->Hits().size(), 2u);
    QTreeWidget& list = *window->HitList();
    int total = 0;
    for (int c = 0; c < list.columnCount(); ++c) {
        total += list.columnWidth(c);
        // No column may take half the list, and each must still be wider than its longest text.
        EXPECT_LT(list.columnWidth(c), list.viewport()->width() / 2) << c;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            EXPECT_GT(list.columnWidth(c),
                      list.fontMetrics().horizontalAdvance(list.topLevelItem(row)->text(c)))
                << c;
    }
    // Dividing the width into whole pixels can lose up to one per column, so the sum may fall
    // short by the number of columns. It must not exceed the viewport, or the list would have to
    // scroll sideways.
    EXPECT_GE(total, list.viewport()->width() - list.columnCount());
    EXPECT_LE(total, list.viewport()->width());

    // The key should reach an active window, as it would when a user presses it.
    window->activateWindow();
    QTest::keyClick(window->HitList(), Qt::Key_F4, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(!window || !window->isVisible());
}

TEST_F(Assistent, AnAddressShowsOnTheMap)
{
    // The place names must be in the program folder before the start. The check of MapReady below
    // confirms that they were found.
    ASSERT_TRUE(
        testdaten::WritePlaceNameDatabase(ProgramFolder::Path() + QStringLiteral("/Vindrel")));
    const QString path = WriteSample(3);
    ASSERT_TRUE(StartIndexed(path));
    ASSERT_TRUE(AuskunftDienst::Current() && AuskunftDienst::Current()->MapReady());
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("FIRMA"), QStringLiteral("Kontor am Markt"));
    Type(QStringLiteral("ORT"), QStringLiteral("München"));
    // The code is typed by hand, because München alone does not give one.
    Type(QStringLiteral("PLZ"), QStringLiteral("80331"));
    Type(QStringLiteral("STRASSE"), QStringLiteral("Marienplatz"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    ASSERT_TRUE(Trigger(command::ShowOnMap));
    KartenFenster* map = KartenFenster::Open();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->Map().HasMarker(5));
    EXPECT_TRUE(map->Map().View().contains(QPointF(4468050, 5334050)));

    // The straight leg needs the own location, with its coordinates.
    Messages().Expect(text::NoRouteStart);
    EXPECT_FALSE(map->ComputeRoute());
    // The conditions are met one at a time: without a city there is no start, with a city but no
    // coordinates there is a start that cannot be placed, and only with both is a route computed.
    ProgramSettings::Current().location.city = QStringLiteral("Hamburg");
    Messages().Expect(text::StartWithoutCoordinates);
    EXPECT_FALSE(map->ComputeRoute());
    ProgramSettings::Current().location.x = 3566000;
    ProgramSettings::Current().location.y = 5935000;
    EXPECT_TRUE(map->ComputeRoute());
    EXPECT_TRUE(AuskunftDienst::Current()->HasRoute());
    EXPECT_TRUE(map->RouteText().startsWith(u"Luftlinie ")) << map->RouteText().toStdString();
    EXPECT_TRUE(map->RouteText().contains(u"Abfahrt"));
    // The same address again: the earlier route goes when the user says so.
    Messages().Expect(text::ClearEarlierRoute, Answer::Yes);
    ASSERT_TRUE(Trigger(command::ShowOnMap));
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(map->HasRoute());
    EXPECT_TRUE(map->Map().HasMarker(5));
    map->close();
    // The service and the own location outlive this test. Left in place, they would give later
    // tests a map and a route start they did not set up.
    AuskunftDienst::Install(nullptr);
    ProgramSettings::Current().location = {};
}

TEST_F(Assistent, TakingOverStopsAtARecordThatCannotBeStored)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(StartIndexed(path));
    Teilnehmer first, unstorable, last;
    first.name = QStringLiteral("Meier");
    first.firstName = QStringLiteral("Hans");
    unstorable.name = QStringLiteral("Łukasz GmbH"); // Ł is not in the stored code page
    last.name = QStringLiteral("Schulz AG");

    // The entries go in under one lock of the whole file: a record another user holds refuses
    // the run before the first entry.
    {
        // A second table on the same file plays the other user. Its lock lasts until the end of
        // this block, so the run that follows finds the file free.
        const auto mask = MaskLoader::Load(path);
        AdressTabelle::Problem problem{};
        auto other = AdressTabelle::Open(path, mask.objects, problem);
        ASSERT_TRUE(other);
        // LockRecord gives a false value when the lock was obtained, and so does LockAll further
        // down.
        ASSERT_FALSE(other->Table().LockRecord(1));
        Messages().Expect(text::TableLockFailed);
        EXPECT_FALSE(AdoptLookupEntries(Doc(), {first, last}, false));
        EXPECT_TRUE(Messages().Done());
        // Not even the first entry, which could have been stored, has been added.
        EXPECT_EQ(Doc().Table()->Table().RecCount(), 3u);
    }

    // In the order they appear: the question with the count of 3, the message naming the character
    // that cannot be stored, and the summary. The last entry is never reached, so one record is
    // reported.
    Messages()
        .ExpectContaining(text::PasteCountStart.Str() + u'3' + text::AdoptCountEnd.Str(),
                          Answer::Yes)
        .ExpectContaining(QStringLiteral("Ł"))
        .ExpectContaining(QStringLiteral("Aktion abgebrochen. Es wurde ein Datensatz importiert."));
    // True although the run was broken off, because one record did come in. The result is false
    // where none did, as with the declined question below.
    EXPECT_TRUE(AdoptLookupEntries(Doc(), {first, unstorable, last}, true));
    EXPECT_TRUE(Messages().Done());
    // Many entries are counted as every count is written, with a thousands point from five
    // digits on.
    Messages().ExpectContaining(text::PasteCountStart.Str() + QStringLiteral("12.345") +
                                    text::AdoptCountEnd.Str(),
                                Answer::No);
    EXPECT_FALSE(AdoptLookupEntries(Doc(), std::vector<Teilnehmer>(12345, last), true));
    EXPECT_TRUE(Messages().Done());
    // Still the record of the stopped run: declining the 12,345 entries changed neither the file
    // nor the position.
    EXPECT_EQ(Doc().CurrentNumber(), 4);
    EXPECT_EQ(Shown(QStringLiteral("FIRMA")), u"Hans Meier");
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Meier");
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);

    // The run that stopped halfway gave the file free again.
    const auto mask = MaskLoader::Load(path);
    AdressTabelle::Problem problem{};
    auto other = AdressTabelle::Open(path, mask.objects, problem);
    ASSERT_TRUE(other);
    // A lock on the whole file can be had only if nobody else holds one, so this shows that the
    // broken-off run released its own.
    EXPECT_FALSE(other->Table().LockAll());
    other->Table().Unlock();
}

TEST_F(Assistent, WithoutDirectoryDataTheSalutationIsStillComposed)
{
    // Has to be set before the start, which is when the directory data is looked for.
    Settings().SetValue(u"AuskunftDatei", u"CDLaufwerk", QStringLiteral("/nonexistent"));
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path})); // no data: nothing is asked
    ASSERT_TRUE(Trigger(command::NewRecord));
    for (const FensterView::Field& field : Doc().View().Fields()) {
        if (field.edit && field.edit->FieldName() == u"ANREDE" && field.selector)
            field.selector->SetText(QStringLiteral("Herr"));
    }
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    Type(QStringLiteral("VORNAME"), QStringLiteral("Hans"));
    // VORNAME has been typed into but not left, so the salutation was composed on leaving
    // NACHNAME.
    EXPECT_EQ(Shown(QStringLiteral("BRIEFANR")), u"Sehr geehrter Herr Meier,");
    // The form changed after the salutation was composed: the salutation follows it.
    const auto choose = [&](const QString& form) {
        for (const FensterView::Field& field : Doc().View().Fields()) {
            if (!field.edit || field.edit->FieldName() != u"ANREDE" || !field.selector)
                continue;
            field.selector->setFocus();
            const int index = field.selector->findText(form);
            field.selector->setCurrentIndex(index);
            emit field.selector->activated(index);
        }
        Type(QStringLiteral("VORNAME"), QStringLiteral("Hanna"));
        // Also catches a form missing from the list: findText would then give -1 and the field
        // would not show it.
        EXPECT_EQ(Shown(QStringLiteral("ANREDE")), form);
    };
    choose(QStringLiteral("Frau"));
    EXPECT_EQ(Shown(QStringLiteral("BRIEFANR")), u"Sehr geehrte Frau Meier,");
    choose(QStringLiteral("Firma"));
    // "Firma" addresses nobody in person, so the surname disappears from the salutation even
    // though NACHNAME is still filled.
    EXPECT_EQ(Shown(QStringLiteral("BRIEFANR")), u"Sehr geehrte Damen und Herren,");
    Type(QStringLiteral("ORT"), QStringLiteral("hamburg"));
    Type(QStringLiteral("VORNAME"), QStringLiteral("Hans"));
    // Composing the salutation needs no directory, correcting a place does: "hamburg" stays as
    // typed.
    EXPECT_EQ(Shown(QStringLiteral("ORT")), u"hamburg");
}

TEST_F(Assistent, AnEntryTheFileHoldsIsLeftOutAndCounted)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(StartIndexed(path));
    Teilnehmer entry;
    entry.name = QStringLiteral("Meier");
    entry.firstName = QStringLiteral("Hans");
    entry.postalCode = QStringLiteral("20095");
    entry.phone = QStringLiteral("4711");
    entry.areaCode = QStringLiteral("040");
    // Applies to the whole process, so it is switched off again after the second attempt.
    ProgramSettings::Current().duplicateCheck = true;
    Messages().ExpectContaining(text::OneRecordImported);
    ASSERT_TRUE(AdoptLookupEntries(Doc(), {entry}, true));
    EXPECT_EQ(Shown(QStringLiteral("TELEFON")), u"(040) 4711"); // the form has no area-code field
    Messages().ExpectContaining(
        QStringLiteral("Import erfolgreich beendet. Keine Datensätze wurden "
                       "importiert.\nEine Dublette wurde ignoriert."));
    // The same entry a second time is counted as a duplicate. Nothing was imported, so the result
    // is false and the file stays at 3 + 1 = 4 records.
    EXPECT_FALSE(AdoptLookupEntries(Doc(), {entry}, true));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().Table()->Table().RecCount(), 4u);
    ProgramSettings::Current().duplicateCheck = false;

    // Without "UebernahmeStart" the window stays on the record it showed.
    Settings().SetValue(Session::Current().UserName(), u"UebernahmeStart", 0);
    // Goes away from the record just adopted, so that staying put can be told apart from moving to
    // the new record 5.
    ASSERT_TRUE(Trigger(command::FirstRecord));
    const int shown = Doc().CurrentNumber();
    entry.name = QStringLiteral("Schulz");
    Messages().ExpectContaining(text::OneRecordImported);
    ASSERT_TRUE(AdoptLookupEntries(Doc(), {entry}, true));
    EXPECT_EQ(Doc().CurrentNumber(), shown);
    // The record was added even though the window did not move to it.
    EXPECT_EQ(Doc().Table()->Table().RecCount(), 5u);
}
