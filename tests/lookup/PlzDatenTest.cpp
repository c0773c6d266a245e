// The directory tables and the address assistant's look-ups, on the small test tables.

#include "lookup/directory/PlzDaten.h"

#include "lookup/directory/BlzDaten.h"
#include "platform/Settings.h"
#include "resources/texts/Directory.h"
#include "support/AuskunftTestdaten.h"
#include "support/MessageScript.h"

#include <QFile>
#include <QTemporaryDir>

#include <deque>
#include <gtest/gtest.h>

namespace {

// Answers pick lists in order and keeps what they showed and the status texts.
class Antworten : public AuskunftRueckfrage
{
public:
    // Keeps the list before looking for an answer, so a test can inspect a list that it cancels,
    // too. With no answer queued it returns nullopt, the same as a scripted cancel.
    std::optional<int> Pick(const Liste& list) override
    {
        lists.push_back(list);
        if (picks.empty())
            return std::nullopt;
        const std::optional<int> pick = picks.front();
        picks.pop_front();
        return pick;
    }
    void Status(const QString& text) override { status.push_back(text); }

    // Answers still to be given, taken from the front: a number is the row counted from 0, nullopt
    // cancels the list. Assigning a new queue drops what an earlier step left over.
    std::deque<std::optional<int>> picks;
    // Grows over the whole test unless it is cleared; checks of later lists clear it first or look
    // at back().
    std::vector<Liste> lists;
    QStringList status;
};

// The tests share one folder of small tables, while each test gets closed PlzDaten and BlzDaten
// objects and empty parts to fill. The folder is written and indexed once for the suite, so a test
// must not change its files.
class Directory : public testing::Test
{
protected:
    // Builds the indexes once for all tests, because SetUp expects IsReady to succeed without
    // building anything. The setting has to name the folder before Open is called.
    static void SetUpTestSuite()
    {
        root = new QTemporaryDir;
        ASSERT_TRUE(testdaten::WriteDirectoryTables(root->path()));
        UseRoot(root->path());
        PlzDaten plz;
        plz.Open();
        plz.BuildIndexes();
        BlzDaten blz;
        blz.Open();
        blz.BuildIndexes();
    }
    // Deleting the QTemporaryDir also removes the folder with its tables and indexes.
    static void TearDownTestSuite() { delete root; }
    // The look-ups take their folder from the settings, not from a parameter, so a change holds
    // for whatever opens its tables afterwards, in later tests as well.
    static void UseRoot(const QString& folder)
    {
        Settings settings;
        settings.SetValue(u"AuskunftDatei", u"CDAblauf", 1);
        settings.SetValue(u"AuskunftDatei", u"CDLaufwerk", folder);
    }
    void SetUp() override
    {
        // Set again for each test, as StatusFollowsTheFiles leaves the setting on a folder that no
        // longer exists.
        UseRoot(root->path());
        // Nothing was opened here: IsReady opens the tables itself and finds the indexes that
        // SetUpTestSuite left on the disk.
        ASSERT_TRUE(plz.IsReady());
        ASSERT_TRUE(blz.IsReady());
    }

    // Static, because googletest makes a new fixture object for each test and the folder has to
    // outlive them.
    static QTemporaryDir* root;
    PlzDaten plz;
    BlzDaten blz;
    Antworten ask;
    AdressTeile parts;
    BankTeile bank;
};

QTemporaryDir* Directory::root = nullptr;

TEST_F(Directory, StatusFollowsTheFiles)
{
    // A folder of its own, because the steps below overwrite and delete files that the other tests
    // rely on.
    QTemporaryDir other;
    ASSERT_TRUE(testdaten::WriteDirectoryTables(other.path()));
    UseRoot(other.path());
    PlzDaten fresh;
    fresh.Open();
    // The tables exist, but nothing has been indexed in this new folder, so Open reports NoIndex
    // for countries and places alike.
    EXPECT_EQ(fresh.CountryStatus(), DatenStatus::NoIndex);
    EXPECT_EQ(fresh.PlaceStatus(), DatenStatus::NoIndex);
    EXPECT_FALSE(fresh.IsReady()); // status 4 is not retried
    fresh.BuildIndexes();
    EXPECT_EQ(fresh.PlaceStatus(), DatenStatus::Ready);
    fresh.Close();
    EXPECT_EQ(fresh.PlaceStatus(), DatenStatus::Closed);
    // A closed object is opened again by IsReady, unlike one without an index; the indexes built
    // above are still on the disk, so no second BuildIndexes is needed.
    EXPECT_TRUE(fresh.IsReady());
    EXPECT_EQ(fresh.CountryStatus(), DatenStatus::Ready);
    fresh.Close();

    // A damaged index file is built anew; the table itself stays.
    QFile mdx(other.filePath(QStringLiteral("INFO_D/DBSTR_D.MDX")));
    // WriteOnly empties the file first, so the text written here is all that is left of the index.
    ASSERT_TRUE(mdx.open(QIODevice::WriteOnly));
    mdx.write("not an index");
    mdx.close();
    PlzDaten damaged;
    damaged.Open();
    EXPECT_EQ(damaged.PlaceStatus(), DatenStatus::NoIndex);
    damaged.BuildIndexes();
    EXPECT_EQ(damaged.PlaceStatus(), DatenStatus::Ready);
    // Closed before the table is deleted below: Windows does not normally let a file go that is
    // still open.
    damaged.Close();

    // A missing streets table: status 3, and the tables after it are not looked at.
    ASSERT_TRUE(QFile::remove(other.filePath(QStringLiteral("INFO_D/DBSTR_D.DAT"))));
    PlzDaten missing;
    missing.Open();
    EXPECT_EQ(missing.PlaceStatus(), DatenStatus::Missing);
    // A user of PostBoxes has to expect a null pointer in this state.
    EXPECT_EQ(missing.PostBoxes(), nullptr);
    EXPECT_FALSE(missing.IsReady());

    // No tables at all: nothing is ready, and nothing is said.
    QTemporaryDir empty;
    UseRoot(empty.path());
    PlzDaten none;
    none.Open();
    BlzDaten noBanks;
    EXPECT_FALSE(none.IsReady());
    EXPECT_FALSE(noBanks.IsReady());
    // Open was not called for noBanks; the IsReady call above made the attempt, so the status is
    // already Missing and not Closed.
    EXPECT_EQ(noBanks.Status(), DatenStatus::Missing);
}

TEST_F(Directory, PlaceTypedExactlyFillsItsParts)
{
    // A name that fits apart from its case is taken without a question, and the parts get the
    // table's spelling.
    ASSERT_TRUE(plz.FindCity(ask, parts, QStringLiteral("bad kreuznach")));
    // Nr ties streets and post boxes to their place; tests further down set it by hand instead of
    // looking the place up.
    EXPECT_EQ(parts[AdressTeile::Nr], u"3");
    EXPECT_EQ(parts[AdressTeile::Ort1], u"Bad Kreuznach");
    EXPECT_EQ(parts[AdressTeile::PlzNeu], u"55543");
    // PlzKnz tells where the code came from: O from the place, and in the tests below S from a
    // street, H from a range of house numbers and G from a large recipient.
    EXPECT_EQ(parts[AdressTeile::PlzKnz], u"O");
    EXPECT_EQ(parts[AdressTeile::Vorwahl], u"0671");
    EXPECT_TRUE(ask.lists.empty());
}

TEST_F(Directory, BeginningOfSeveralPlacesListsThem)
{
    // "Bad" is taken as a beginning, so the title ends in dots; the list of equal names below has
    // none. Pick 1 is the second of the two rows.
    ask.picks = {1};
    ASSERT_TRUE(plz.FindCity(ask, parts, QStringLiteral("Bad")));
    ASSERT_EQ(ask.lists.size(), 1u);
    EXPECT_EQ(ask.lists[0].title, u"Orte (Bad ...)");
    ASSERT_EQ(ask.lists[0].rows.size(), 2u);
    EXPECT_EQ(parts[AdressTeile::Ort1], u"Bad Kreuznach");
    // A place look-up brings no post box, so the post box mark stays empty.
    EXPECT_EQ(parts[AdressTeile::PfKnz], u"");

    // Two places of one name: the list of exactly those.
    ask.lists.clear();
    ask.picks = {1};
    ASSERT_TRUE(plz.FindCity(ask, parts, QStringLiteral("Neustadt")));
    ASSERT_EQ(ask.lists.size(), 1u);
    EXPECT_EQ(ask.lists[0].title, u"Ort (Neustadt)");
    EXPECT_EQ(ask.lists[0].rows.size(), 2u);
    // parts still held Bad Kreuznach from the pick above; the new place has to replace it.
    EXPECT_EQ(parts[AdressTeile::PlzNeu], u"23730");

    // Cancelled: nothing taken over.
    AdressTeile untouched;
    ask.picks = {std::nullopt};
    EXPECT_FALSE(plz.FindCity(ask, untouched, QStringLiteral("Neustadt")));
    EXPECT_TRUE(untouched[AdressTeile::Ort1].isEmpty());
}

TEST_F(Directory, MisspeltPlaceIsOffered)
{
    // Answers the message boxes in place of a user. An answer has to be queued before the call
    // that shows the box.
    MessageScript script;
    script.ExpectContaining(QStringLiteral("»Hamburg«"), Answer::Ok);
    ASSERT_TRUE(plz.FindCity(ask, parts, QStringLiteral("Hambrug")));
    EXPECT_TRUE(script.Done());
    // ExpectContaining checks the name only, so the whole message is compared once: two fixed
    // texts with the place between them on a line of its own.
    EXPECT_EQ(script.Shown().at(0).text, text::PlaceUniquelyAssigned.Str() +
                                             QStringLiteral("\n»Hamburg«\n") +
                                             text::TakePlace.Str());
    EXPECT_EQ(parts[AdressTeile::Ort1], u"Hamburg");
    EXPECT_TRUE(parts[AdressTeile::PlzNeu].isEmpty()); // Hamburg has many codes

    AdressTeile declined;
    script.ExpectContaining(QStringLiteral("»Hamburg«"), Answer::Cancel);
    EXPECT_FALSE(plz.FindCity(ask, declined, QStringLiteral("Hambrug")));
    EXPECT_EQ(ask.status.back(), text::PlaceUnchanged.Str());

    // Nothing resembles this name, so there is no offer to confirm and the status text alone
    // reports the result.
    EXPECT_FALSE(plz.FindCity(ask, declined, QStringLiteral("Xanten")));
    EXPECT_EQ(ask.status.back(), text::NoPlaceFound.Str());
}

TEST_F(Directory, StreetAndHouseNumberGiveThePostalCode)
{
    // FindStreet searches the place whose number stands in parts, so FindCity comes first and
    // leaves Nr 1 there.
    ASSERT_TRUE(plz.FindCity(ask, parts, QStringLiteral("Hamburg")));
    EXPECT_EQ(parts[AdressTeile::Nr], u"1");
    ASSERT_TRUE(plz.FindStreet(ask, parts, QStringLiteral("mönckebergstr.")));
    EXPECT_EQ(parts[AdressTeile::Str], u"Mönckebergstr.");
    EXPECT_EQ(parts[AdressTeile::PlzNeu], u"20095");
    EXPECT_EQ(parts[AdressTeile::PlzKnz], u"S");

    // A street with several codes asks for the house number, which finds the range.
    ASSERT_TRUE(plz.FindStreet(ask, parts, QStringLiteral("Hauptstr.")));
    // 20095 from the street before must not survive: the call succeeds, yet it empties the code
    // until a house number settles it.
    EXPECT_TRUE(parts[AdressTeile::PlzNeu].isEmpty());
    EXPECT_EQ(ask.status.back(), text::HouseNumberNeeded.Str());
    // One number for each code of the street: 7 gives 22043, 150 gives 22045, and 12a gives 22041
    // although it carries a letter.
    const struct
    {
        const char16_t* number;
        const char16_t* code;
    } cases[] = {{u"7", u"22043"}, {u"12a", u"22041"}, {u"150", u"22045"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(plz.FindStreetPlz(ask, parts, QStringLiteral("Hauptstr."),
                                      QString::fromUtf16(c.number)))
            << QString::fromUtf16(c.number).toStdString();
        EXPECT_EQ(parts[AdressTeile::PlzNeu], QString::fromUtf16(c.code));
        // The number stays as typed, so 12a keeps its letter.
        EXPECT_EQ(parts[AdressTeile::Hnr], QString::fromUtf16(c.number));
        EXPECT_EQ(parts[AdressTeile::PlzKnz], u"H");
    }
    // A letter alone holds no number to compare with the ranges, so no code can be assigned.
    EXPECT_FALSE(plz.FindStreetPlz(ask, parts, QStringLiteral("Hauptstr."), QStringLiteral("a")));
    EXPECT_EQ(ask.status.back(), text::PostalCodeNotAssigned.Str());
}

TEST_F(Directory, StreetWalksStayInTheirPlace)
{
    // Zollweg 7 is odd: Hamburg has only even numbers there; München's odd range is not ours.
    parts[AdressTeile::Nr] = QStringLiteral("1");
    // Nr 1 is Hamburg, and 6 further down is München; setting the number is enough, no FindCity
    // call is needed.
    EXPECT_FALSE(plz.FindStreetPlz(ask, parts, QStringLiteral("Zollweg"), QStringLiteral("7")));
    EXPECT_TRUE(parts[AdressTeile::PlzNeu].isEmpty());
    // Zollweg once in Hamburg: no list, although München follows with the same name.
    ASSERT_TRUE(plz.FindStreet(ask, parts, QStringLiteral("Zollweg")));
    EXPECT_TRUE(ask.lists.empty());
    // A misspelt street is sought in its own place only.
    MessageScript script;
    script.ExpectContaining(QStringLiteral("»Marienplatz«"), Answer::Ok);
    parts[AdressTeile::Nr] = QStringLiteral("6");
    // "Marienplaz" lacks the t, so it is not even a beginning of "Marienplatz", and the name found
    // has to be confirmed in a message.
    ASSERT_TRUE(plz.FindStreet(ask, parts, QStringLiteral("Marienplaz")));
    EXPECT_EQ(parts[AdressTeile::PlzNeu], u"80331");
    // In Hamburg the key shortens to its own M street, never to München's.
    script.ExpectContaining(QStringLiteral("»Mönckebergstr.«"), Answer::Cancel);
    parts[AdressTeile::Nr] = QStringLiteral("1");
    // The typed name and Mönckebergstr. share just the M; the offer is made all the same, and
    // declining it makes the call fail.
    EXPECT_FALSE(plz.FindStreet(ask, parts, QStringLiteral("Marienplaz")));
    EXPECT_EQ(ask.status.back(), text::StreetUnchanged.Str());
    EXPECT_TRUE(script.Done());
}

TEST_F(Directory, PostalCodeFindsPlaceOrStreet)
{
    // The result tells what the code was found as: 1 is a place, 2 a street or a range of house
    // numbers.
    ASSERT_EQ(plz.FindPlz(ask, parts, QStringLiteral("55543")), 1);
    EXPECT_EQ(parts[AdressTeile::Ort1], u"Bad Kreuznach");
    EXPECT_EQ(parts[AdressTeile::PlzKnz], u"O");

    // 20095 belongs to Kleindorf and to a street of Hamburg: both are listed, Hamburg last;
    // picking it takes the street with its own place.
    ask.picks = {1};
    AdressTeile city;
    ASSERT_EQ(plz.FindPlz(ask, city, QStringLiteral("20095")), 2);
    ASSERT_EQ(ask.lists.size(), 1u);
    EXPECT_EQ(ask.lists[0].rows.size(), 2u);
    EXPECT_EQ(ask.lists[0].rows[1].at(0), u"Hamburg");
    EXPECT_EQ(city[AdressTeile::Ort1], u"Hamburg");
    EXPECT_EQ(city[AdressTeile::Str], u"Mönckebergstr.");
    EXPECT_EQ(city[AdressTeile::PlzKnz], u"S");

    // A range picked for a house number that does not fit presets the range's first number.
    MessageScript script;
    script.Expect(text::OtherHouseNumberNeeded);
    AdressTeile range;
    // 7 belongs to 22043, as the street test shows, while the range picked here has 22041 and
    // begins at 2. Hnr therefore changes from 7 to 2, and a message asks for another number.
    range[AdressTeile::Hnr] = QStringLiteral("7");
    ask.picks = {0};
    ASSERT_EQ(plz.FindPlz(ask, range, QStringLiteral("22041")), 2);
    EXPECT_EQ(range[AdressTeile::Hnr], u"2");
    EXPECT_EQ(range[AdressTeile::PlzKnz], u"H");
    EXPECT_EQ(range[AdressTeile::Ort1], u"Hamburg");

    // A code of streets in two places: the street picked brings its own place.
    AdressTeile shared;
    ask.picks = {1};
    ASSERT_EQ(plz.FindPlz(ask, shared, QStringLiteral("85000")), 2);
    EXPECT_EQ(ask.lists.back().rows.size(), 2u);
    // Nr has to change with the place, or a later FindStreet would search the wrong one.
    EXPECT_EQ(shared[AdressTeile::Nr], u"6");
    EXPECT_EQ(shared[AdressTeile::Ort1], u"München");
    EXPECT_EQ(shared[AdressTeile::Vorwahl], u"089");

    AdressTeile none;
    // 9 is not one answer for all look-ups: FindPlz gives it for this code, and
    // FindLargeRecipientPlz gives it as well although it has filled the parts.
    EXPECT_EQ(plz.FindPlz(ask, none, QStringLiteral("20079")), 9);
    ASSERT_EQ(plz.FindLargeRecipientPlz(ask, none, QStringLiteral("20079")), 9);
    EXPECT_EQ(none[AdressTeile::GeName], u"Nordbank AG");
    // The blank at the end belongs to the expected value: street and house number are separate
    // parts, and the blank between them stays with the street.
    EXPECT_EQ(none[AdressTeile::Str], u"Gerhart-Hauptmann-Platz ");
    EXPECT_EQ(none[AdressTeile::Hnr], u"50A");
    EXPECT_EQ(none[AdressTeile::PlzKnz], u"G");
    // The letter makes this no postal code at all, which gives 0 and not 9.
    EXPECT_EQ(plz.FindPlz(ask, none, QStringLiteral("5554x")), 0);
}

TEST_F(Directory, PostBoxes)
{
    parts[AdressTeile::Nr] = QStringLiteral("1");
    parts[AdressTeile::Str] = QStringLiteral("Hauptstr.");
    // An empty box number right after a postal code leaves street and house number alone.
    EXPECT_FALSE(plz.FindCityPostBoxPlz(ask, parts, QString()));
    EXPECT_EQ(parts[AdressTeile::Str], u"Hauptstr.");
    // A box number that is found replaces the street address: Str is emptied, and the code goes to
    // PlzPf with the mark P, not to PlzNeu.
    ASSERT_TRUE(plz.FindCityPostBoxPlz(ask, parts, QStringLiteral("1500")));
    EXPECT_EQ(parts[AdressTeile::PlzPf], u"20003");
    EXPECT_EQ(parts[AdressTeile::PfKnz], u"P");
    EXPECT_TRUE(parts[AdressTeile::Str].isEmpty());

    AdressTeile box;
    MessageScript script;
    script.Expect(text::PostBoxNumberNeeded);
    // 4 stands for a code of post boxes. The code alone does not settle the box, so a message asks
    // for its number and PfNr is preset with 1.
    ASSERT_EQ(plz.FindPostBoxPlz(ask, box, QStringLiteral("20002")), 4);
    EXPECT_EQ(box[AdressTeile::PfNr], u"1");
    EXPECT_EQ(box[AdressTeile::Ort1], u"Hamburg");
    AdressTeile own;
    ASSERT_EQ(plz.FindPostBoxPlz(ask, own, QStringLiteral("61343")), 4);
    EXPECT_EQ(own[AdressTeile::Ort1], u"Bad Homburg");
    // Here 9 means that the code was not found, unlike the 9 of FindLargeRecipientPlz.
    EXPECT_EQ(plz.FindPostBoxPlz(ask, own, QStringLiteral("99999")), 9);
}

TEST_F(Directory, AreaCodeAndCountries)
{
    MessageScript script;
    // The place is confirmed in a message even though the area code was typed exactly; Ok then
    // fills the parts as a place look-up does.
    script.ExpectContaining(QStringLiteral("»Bad Kreuznach«"), Answer::Ok);
    ASSERT_TRUE(plz.FindAreaCode(ask, parts, QStringLiteral("0671")));
    EXPECT_EQ(parts[AdressTeile::Ort1], u"Bad Kreuznach");
    EXPECT_EQ(parts[AdressTeile::PlzNeu], u"55543");
    EXPECT_FALSE(plz.FindAreaCode(ask, parts, QStringLiteral("0999")));
    EXPECT_EQ(ask.status.back(), text::UnknownAreaCode.Str());

    ASSERT_TRUE(plz.CountriesReady());
    ASSERT_TRUE(plz.FindCountryByCode(ask, parts, QStringLiteral("CH")));
    EXPECT_EQ(parts[AdressTeile::LndLand], u"SCHWEIZ");
    EXPECT_EQ(parts[AdressTeile::LndVorw], u"0041");
    // Case does not matter for the name, and that holds for the umlaut, too.
    ASSERT_TRUE(plz.FindCountryByName(ask, parts, QStringLiteral("österreich")));
    EXPECT_EQ(parts[AdressTeile::LndLkz], u"A");
    // An unknown code offers the list of all countries.
    script.Expect(text::CountryCodeUnknown, Answer::Ok);
    // Row 1 depends on the sorting: if Ö were sorted as O, Österreich would move ahead of Schweiz
    // and this pick would no longer bring CH.
    ask.picks = {1};
    ASSERT_TRUE(plz.FindCountryByCode(ask, parts, QStringLiteral("XY")));
    EXPECT_EQ(ask.lists.back().rows.size(), 3u);
    EXPECT_EQ(parts[AdressTeile::LndLkz], u"CH"); // in the tag's order Ö comes after S
    EXPECT_TRUE(script.Done());
}

TEST_F(Directory, Banks)
{
    // A code of one bank is taken without a list; only the status text tells of it.
    ASSERT_TRUE(blz.FindBankCode(ask, bank, QStringLiteral("20050550")));
    EXPECT_EQ(bank[BankTeile::Bank], u"Hamburger Sparkasse");
    EXPECT_EQ(bank[BankTeile::Ort1], u"Hamburg");
    EXPECT_EQ(ask.status.back(), text::BankUniquelyFound.Str());

    // Two banks share the next code, so the list comes up and pick 1 takes its second row.
    ask.picks = {1};
    ASSERT_TRUE(blz.FindBankCode(ask, bank, QStringLiteral("20070000")));
    EXPECT_EQ(ask.lists.back().title, u"Banken (BLZ=20070000)");
    EXPECT_EQ(ask.lists.back().rows.size(), 2u);
    EXPECT_EQ(bank[BankTeile::Bank], u"Deutsche Bank");

    // bank still holds the bank picked above; the name, typed in small letters, has to replace its
    // code.
    ASSERT_TRUE(blz.FindBankName(ask, bank, QStringLiteral("stadtsparkasse münchen")));
    EXPECT_EQ(bank[BankTeile::Blz], u"70150000");
    EXPECT_FALSE(blz.FindBankCode(ask, bank, QStringLiteral("11111111")));
    EXPECT_EQ(ask.status.back(), text::UnknownBankCode.Str());
}

} // namespace
