/*
 * Checks the searches of the address window, from the terms they are written in to the records,
 * panes and lists they leave behind. PlainLoop reads the records in sort order and gives the hits
 * to expect, which are compared with the document's FoundRecords(), order included. SearchWorkflow
 * adds steps shared by its tests, such as saving a filter and loading it again. The command
 * SearchFilter depends on the state: it switches off a filter in force and otherwise starts
 * criteria entry, so the order of triggers matters. Handlers for modal dialogs are set with
 * WhenShown before the command that opens them.
 */
#include "resources/texts/Search.h"

#include "addressfile/FeldSuche.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/KontrollFeld.h"
#include "addresswindow/lists/AdressAuswahlListe.h"
#include "addresswindow/table/FensterTabelle.h"
#include "appointments/TerminplanerDoc.h"
#include "foundation/GermanText.h"
#include "platform/DiskSpace.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "search/FilterBefehle.h"
#include "search/Filterdatei.h"
#include "search/NebenSuche.h"
#include "search/SchnellsucheDialog.h"
#include "search/SearchCommands.h"
#include "search/SuchAusdruck.h"
#include "search/SuchLauf.h"
#include "shell/CMainFrame.h"
#include "shell/Session.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/keywords/StichwortFenster.h"
#include "sidewindows/notes/NotizEdit.h"
#include "sidewindows/notes/NotizFenster.h"
#include "sidewindows/secondary/NebenadresseDialog.h"
#include "sidewindows/secondary/NebenadresseFenster.h"
#include "support/DamagedIndex.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTest>

#include <functional>
#include <set>

namespace {

// The record structure against which terms and descriptions are checked without opening a file. It
// holds each type that the criteria below are written for. Keyword terms refer to MEMO2, so that
// field must stay.
const std::vector<dbase::Field> kFields = {
    {"NACHNAME", dbase::FieldType::Character, 30, 0, 0},
    {"ORT", dbase::FieldType::Character, 30, 0, 0},
    {"GEBURT", dbase::FieldType::Date, 8, 0, 0},
    {"UMSATZ", dbase::FieldType::Numeric, 12, 2, 0},
    {"AKTIV", dbase::FieldType::Logical, 1, 0, 0},
    {"MEMO1", dbase::FieldType::Memo, 10, 0, 0},
    {"MEMO2", dbase::FieldType::Memo, 10, 0, 0},
};

// `name` must be one of kFields, as the result of the search is used without a check for the end.
const dbase::Field& FieldNamed(const char* name)
{
    return *std::find_if(kFields.begin(), kFields.end(),
                         [&](const dbase::Field& f) { return f.name == name; });
}

// The records of the sort in use for which the test holds, read one by one.
std::vector<std::uint32_t> PlainLoop(AdressTabelle& table,
                                     const std::function<bool(dbase::RecordBuffer&)>& test)
{
    std::vector<std::uint32_t> order;
    // Collects the numbers first and reads the records afterwards, so the walk through the index
    // is over before Go moves the table.
    EXPECT_FALSE(
        table.Index()->Walk(*table.SortTag(), false, [&](std::string_view, std::uint32_t recNo) {
            order.push_back(recNo);
            return true;
        }));
    std::vector<std::uint32_t> expected;
    for (std::uint32_t recNo : order) {
        EXPECT_FALSE(table.Table().Go(recNo));
        // Go has just put the record into the buffer that Record() returns, so `test` sees the
        // record of this number.
        if (test(table.Record()))
            expected.push_back(recNo);
    }
    return expected;
}

// Decodes before changing case, so that umlauts are folded as letters: the byte \xFC becomes ü and
// then Ü.
QString Upper(const std::string& bytes)
{
    return MakeUpperGerman(cp1252::Decode(bytes));
}

} // namespace

// Turns what a user types into a criteria field into a term of the query language and checks that
// the term is a condition on its own.
TEST(SuchAusdruck, WritesEachCriterionAsATermOfItsType)
{
    struct Case
    {
        const char* field;
        QString criterion;
        // Empty for 31.2.1960: a date that doesn't exist gives no term, yet the criterion is not
        // marked as refused.
        QString term;
    };
    // The value stands on the left, so the comparison is turned round: ">4" becomes
    // '4'<UPPER(ORT). Without an operator a text is searched for anywhere in the field, while a
    // number must be equal. "<1.000,50" is read the German way, as 1000.50. A value with both
    // kinds of quotes is put together from two literals: =a'b"c gives "A'B"+'"C'.
    const Case cases[] = {
        {"NACHNAME", QStringLiteral("müller"), QStringLiteral("'MÜLLER'$UPPER(NACHNAME)")},
        {"NACHNAME", QStringLiteral("<>Berlin"), QStringLiteral("'BERLIN'<>UPPER(NACHNAME)")},
        {"NACHNAME", QStringLiteral("O'Brien"), QStringLiteral("\"O'BRIEN\"$UPPER(NACHNAME)")},
        {"NACHNAME", QStringLiteral("=a'b\"c"), QStringLiteral("\"A'B\"+'\"C'=UPPER(NACHNAME)")},
        {"ORT", QStringLiteral(">4"), QStringLiteral("'4'<UPPER(ORT)")},
        {"GEBURT", QStringLiteral(">=1.1.1960"), QStringLiteral("'19600101'<=DTOS(GEBURT)")},
        {"GEBURT", QStringLiteral("0"), QStringLiteral("0=VAL(DTOS(GEBURT))")},
        {"GEBURT", QStringLiteral("31.2.1960"), QString()},
        {"UMSATZ", QStringLiteral("<1.000,50"), QStringLiteral("1000.50>UMSATZ")},
        {"UMSATZ", QStringLiteral("250"), QStringLiteral("250=UMSATZ")},
        {"AKTIV", QStringLiteral("Y"), QStringLiteral("AKTIV")},
        {"AKTIV", QStringLiteral("N"), QStringLiteral(".NOT.AKTIV")},
    };
    for (const Case& c : cases) {
        const KriteriumTerm term =
            CriterionTerm(FieldNamed(c.field), QString::fromLatin1(c.field), c.criterion);
        EXPECT_FALSE(term.refused) << c.criterion.toStdString();
        EXPECT_EQ(term.term, c.term) << c.criterion.toStdString();
        // The empty term of the impossible date is no condition, so it is left out of this check.
        if (!term.term.isEmpty()) {
            EXPECT_TRUE(IsCondition(term.term, kFields)) << term.term.toStdString();
        }
    }
}

using SuchAusdruckRefusal = AppFixture;

// Needs the application fixture, unlike the test above, because a refused criterion shows a
// message.
TEST_F(SuchAusdruckRefusal, RefusesCriteriaThatAreNoComparison)
{
    // "=>" is no operator, "=" has no value, "1).OR.(.T." would close the query's parenthesis, and
    // "$" is accepted for neither the number nor the date.
    for (const auto& [field, criterion] :
         {std::pair{"NACHNAME", QStringLiteral("=>5")}, std::pair{"NACHNAME", QStringLiteral("=")},
          std::pair{"UMSATZ", QStringLiteral("1).OR.(.T.")},
          std::pair{"UMSATZ", QStringLiteral("$5")},
          std::pair{"GEBURT", QStringLiteral("$1.1.1990")}}) {
        Messages().Expect(text::InvalidSearchCriterion);
        const KriteriumTerm term =
            CriterionTerm(FieldNamed(field), QString::fromLatin1(field), criterion);
        EXPECT_TRUE(term.refused) << criterion.toStdString();
        // A refused criterion must leave no term that could still get into a query.
        EXPECT_TRUE(term.term.isEmpty());
    }
}

// Puts a stored description together into a query and checks that one bad part is enough to get no
// query at all.
TEST(SuchAusdruck, ChecksEachPartOfAStoredDescriptionAlone)
{
    const Verknuepfung joins;
    Suchbeschreibung description;
    description.felder = QStringLiteral("'A'$UPPER(NACHNAME)\r\n.AND.'B'$UPPER(ORT)");
    // Entries are divided by \x1E, a keyword and its number by \x1F. The literals are split
    // because a hex escape takes in the hex digits that follow: "\x1F1" or "\x1EA" in one literal
    // would be a single character.
    description.stichwoerter = QStringLiteral("VIP\x1F"
                                              "1\x1EPresse\x1F"
                                              "2\x1E"
                                              "Alt\x1F"
                                              "3");
    // Number 1 asks for the keyword, 2 excludes it, and 3 leaves it out of the query, so "Alt"
    // doesn't appear. The line break in the fields part is gone, each part has its own
    // parentheses, and deleted records are shut out in front.
    EXPECT_EQ(DescriptionQuery(description, joins, kFields, std::nullopt),
              QStringLiteral(".NOT.DELETED().AND.(('A'$UPPER(NACHNAME).AND.'B'$UPPER(ORT)).AND."
                             "('VIP'$MEMO2.AND..NOT.'Presse'$MEMO2))"));

    // A fields part that would close the guard's parenthesis is no condition of its own.
    description.stichwoerter.clear();
    description.felder = QStringLiteral("'A'$NACHNAME).OR.(.T.");
    EXPECT_FALSE(DescriptionQuery(description, joins, kFields, std::nullopt));
    // A text field by itself is neither true nor false, so it can't be a condition.
    description.felder = QStringLiteral("NACHNAME");
    EXPECT_FALSE(DescriptionQuery(description, joins, kFields, std::nullopt));
    // A description without any criterion gives no query, rather than one that finds all records.
    EXPECT_FALSE(DescriptionQuery({}, joins, kFields, std::nullopt));

    // Keywords with quotes stay literals.
    description = {};
    description.stichwoerter = QStringLiteral("O'Neil\x1F"
                                              "1");
    // Keywords keep their case and are compared without UPPER(), unlike the texts of the fields
    // part.
    EXPECT_EQ(DescriptionQuery(description, joins, kFields, std::nullopt),
              QStringLiteral(".NOT.DELETED().AND.((\"O'Neil\"$MEMO2))"));
}

// Writes a description, compares the bytes and reads them back; then tries two files with a wrong
// shape.
TEST(Filterdatei, WritesAndReadsTheFourOrFiveParts)
{
    Suchbeschreibung description{.felder = QStringLiteral("'MÜLLER'$UPPER(NAME)"),
                                 .stichwoerter = QStringLiteral("VIP\x1F"
                                                                "1"),
                                 .dokumente = {},
                                 .nebenadressen = {}};
    const auto bytes = Filterdatei::Write(QStringLiteral("/daten/kunden.tvn"), description);
    ASSERT_TRUE(bytes);
    // The parts are divided by \x1C: address file, fields, keywords, documents. The path is
    // written in capitals and the text in Windows-1252, where Ü is \xDC. The documents are empty,
    // so the last separator ends the file, and the empty secondary part is left out.
    EXPECT_EQ(*bytes, QByteArray("/DATEN/KUNDEN.TVN\x1C'M\xDCLLER'$UPPER(NAME)\x1CVIP\x1F"
                                 "1\x1C"));
    // A line break after the last part must not become part of it.
    const auto read = Filterdatei::Parse(*bytes + "\r\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->adressdatei, QStringLiteral("/DATEN/KUNDEN.TVN"));
    EXPECT_EQ(read->beschreibung.felder, description.felder);
    EXPECT_EQ(read->beschreibung.stichwoerter, description.stichwoerter);
    EXPECT_FALSE(read->fuenfTeile);
    // Two separators make three parts, one too few. The next file has all four, but no address
    // file in the first.
    EXPECT_FALSE(Filterdatei::Parse("/A.TVN\x1Cx\x1Cy"));
    EXPECT_FALSE(Filterdatei::Parse("\x1Cx\x1Cy\x1C"));
}

// Steps shared by the search tests. Each test calls Start with a sample file before it uses Doc().
class SearchWorkflow : public AppFixture
{
protected:
    // Saves the filter in force, switches it off and loads it again: it finds what it found.
    void ExpectFilterFileFindsTheSame(const QString& name)
    {
        // Expects a filter to be in force: the trigger below would otherwise start criteria entry
        // instead of switching off.
        FensterDoc& doc = Doc();
        const std::vector<std::uint32_t> found = doc.FoundRecords();
        const QString path = Folder() + u'/' + name;
        {
            // The block closes the file, which writes out its buffer, before the filter is loaded
            // from it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*Filterdatei::Write(doc.Path(), doc.Description()));
        }
        ASSERT_TRUE(Trigger(command::SearchFilter));
        EXPECT_FALSE(doc.FilterOn());
        LoadSearchFilter(doc, path);
        ASSERT_TRUE(doc.FilterOn());
        // Compares with the copy taken before switching off, so a filter that loads but finds
        // other records, or finds them in another order, fails.
        EXPECT_EQ(doc.FoundRecords(), found);
    }

    // Asks the quick search for `text` in the field listed as `field`.
    static void FillQuickSearch(SchnellsucheDialog& dialog, const QString& field,
                                const QString& text)
    {
        auto* fields = dialog.findChild<QListWidget*>();
        const auto rows = fields->findItems(field, Qt::MatchExactly);
        // In a helper an ASSERT leaves the helper alone; the calling test goes on.
        ASSERT_EQ(rows.size(), 1);
        fields->setCurrentItem(rows.front());
        dialog.findChild<QComboBox*>()->setCurrentText(text);
    }
};

// The found count in the pane is written as every count of the program: four digits plain.
TEST_F(SearchWorkflow, TheFoundCountInThePaneIsWrittenAsEveryCount)
{
    // Large enough for the hits to reach four digits, which the check for 1000 below makes sure
    // of.
    ASSERT_TRUE(Start({WriteSample(1200)}));
    ASSERT_TRUE(Trigger(command::SearchFilter));
    Type(QStringLiteral("LKZ"), QStringLiteral("D"));
    ASSERT_TRUE(Trigger(command::StartSearch));
    ASSERT_TRUE(Doc().FilterOn());
    const std::size_t found = Doc().FoundRecords().size();
    ASSERT_GE(found, 1000u);
    // Position and count, divided by a colon: with 1100 hits the pane reads "1:1100", without a
    // thousands point.
    EXPECT_EQ(Pane(3), QStringLiteral("1:%1").arg(found));
}

// Follows a criteria search from typing to browsing the hits, then through its filter file, and
// ends with a search that finds nothing.
TEST_F(SearchWorkflow, CriteriaSearchFindsWhatALoopFindsAlsoFromItsFilterFile)
{
    ASSERT_TRUE(Start({WriteSample(300)}));
    FensterDoc& doc = Doc();
    AdressTabelle& table = *doc.Table();
    const int name = *table.FieldIndex(QStringLiteral("NACHNAME"));
    const std::vector<std::uint32_t> expected = PlainLoop(
        table, [&](dbase::RecordBuffer& r) { return Upper(r.Text(name)).contains(u"ER"); });
    ASSERT_FALSE(expected.empty());
    // Some records must be left out, or a search that ignored its criterion would pass too.
    ASSERT_LT(expected.size(), 300u);

    ASSERT_TRUE(Trigger(command::SearchFilter));
    EXPECT_EQ(doc.OperationMode(), FensterDoc::Mode::Criteria);
    Type(QStringLiteral("NACHNAME"), QStringLiteral("er"));
    ASSERT_TRUE(Trigger(command::StartSearch));
    ASSERT_TRUE(doc.FilterOn());
    EXPECT_EQ(doc.FoundRecords(), expected);
    // The search shows its first hit, so the position is 1.
    EXPECT_EQ(Pane(3), QStringLiteral("1:%1").arg(expected.size()));
    ASSERT_TRUE(Trigger(command::NextRecord));
    EXPECT_EQ(Pane(3), QStringLiteral("2:%1").arg(expected.size()));
    EXPECT_EQ(Pane(0), text::NextFoundRecord.Str());
    // The table itself must stand on the second hit, not just the pane say so.
    EXPECT_EQ(table.RecNo(), expected[1]);
    ASSERT_TRUE(Trigger(command::PreviousRecord));
    EXPECT_EQ(Pane(0), text::PreviousFoundRecord.Str());
    // Already on the first hit: the command stays there and says so again. The same is tried at
    // the other end after LastRecord.
    ASSERT_TRUE(Trigger(command::PreviousRecord));
    EXPECT_EQ(Pane(0), text::FirstFoundRecord.Str());
    EXPECT_EQ(table.RecNo(), expected.front());
    ASSERT_TRUE(Trigger(command::LastRecord));
    EXPECT_EQ(Pane(0), text::LastFoundRecord.Str());
    EXPECT_EQ(table.RecNo(), expected.back());
    ASSERT_TRUE(Trigger(command::NextRecord));
    EXPECT_EQ(Pane(0), text::LastFoundRecord.Str());

    // Saved and loaded again, the filter finds the same records.
    ExpectFilterFileFindsTheSame(QStringLiteral("er.flt"));
    EXPECT_EQ(doc.FoundRecords(), expected);

    // A search that finds nothing keeps the filter in force.
    Messages().Expect(text::NothingMatches);
    // The query is given as text, past the form, and asks for a name that doesn't occur.
    EXPECT_EQ(RunSearch(doc, QStringLiteral(".NOT.DELETED().AND.('QQQQ'$NACHNAME)"), {}),
              SuchErgebnis::Nothing);
    EXPECT_TRUE(doc.FilterOn());
    EXPECT_EQ(doc.FoundRecords(), expected);
}

// The search's own room checks say how much room they need and how much there is, as every
// other room message does: the criteria search and saving a search filter.
TEST_F(SearchWorkflow, TheSearchsRoomChecksGiveTheFigures)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    FensterDoc& doc = Doc();
    // The free room is set for the whole process, so it has to be given back also when an ASSERT
    // leaves the test early.
    const auto restoreRoom = qScopeGuard([] { disk::SetFreeBytes(std::nullopt); });
    // The 4096 bytes set below are the 4 KB named as free. The needed 13 KB are part of the
    // expected text and change with the room check.
    const QString noRoom = u"Zu wenig Platz auf dem Datenträger!\n"_qs +
                           QDir::toNativeSeparators(doc.Path()) +
                           u"\nNötig sind mindestens 13 KB, "
                           u"frei sind 4 KB."_qs;
    ASSERT_TRUE(Trigger(command::SearchFilter));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("er"));
    // Set after the criteria are typed, so that the search's own check is the one that meets the
    // lack of room.
    disk::SetFreeBytes(4096);
    Messages().ExpectContaining(noRoom);
    Trigger(command::StartSearch);
    ASSERT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    disk::SetFreeBytes(std::nullopt);
    // No criterion is typed again: the refused search has kept the entry, and with room it runs.
    ASSERT_TRUE(Trigger(command::StartSearch));
    ASSERT_TRUE(doc.FilterOn());

    disk::SetFreeBytes(4096);
    // Saving the filter gives the same figures as the search did.
    Messages().ExpectContaining(noRoom);
    Trigger(command::SaveFilter);
    ASSERT_TRUE(Messages().Done());
}

TEST_F(SearchWorkflow, FullTextSearchFindsTheTextInAnyChosenField)
{
    ASSERT_TRUE(Start({WriteSample(300)}));
    FensterDoc& doc = Doc();
    AdressTabelle& table = *doc.Table();
    const int name = *table.FieldIndex(QStringLiteral("NACHNAME"));
    const int place = *table.FieldIndex(QStringLiteral("ORT"));
    // The loop reads name and place, while the search also takes MEMO1. A note with "berg" at an
    // address that has it in neither field would make the two differ.
    const std::vector<std::uint32_t> expected = PlainLoop(table, [&](dbase::RecordBuffer& r) {
        return Upper(r.Text(name)).contains(u"BERG") || Upper(r.Text(place)).contains(u"BERG");
    });
    ASSERT_FALSE(expected.empty());
    Suchbeschreibung description;
    description.felder = FullTextTerm(
        QStringLiteral("berg"),
        {QStringLiteral("NACHNAME"), QStringLiteral("ORT"), QStringLiteral("MEMO1")}, false);
    SuchAbfrage query(false);
    query.Add(description.felder);
    // Runs the query from its text, with no criteria entry before it; the description goes along
    // so that the filter can be saved.
    ASSERT_EQ(RunSearch(doc, query.Text(), description), SuchErgebnis::Found);
    EXPECT_EQ(doc.FoundRecords(), expected);
    // Like every other search, it lets the filter be saved; loaded, it finds the same.
    EXPECT_TRUE(doc.Flags().filtered);
    ExpectFilterFileFindsTheSame(QStringLiteral("berg.flt"));
    EXPECT_EQ(doc.FoundRecords(), expected);
}

// The full-text search finds a text where the form shows it: within one field, never running
// from the end of one field into the next, and in an address number without the leading zeros
// the form leaves out.
TEST_F(SearchWorkflow, FullTextSearchFindsOnlyWhatOneFieldShows)
{
    ASSERT_TRUE(Start({WriteSample(60)}));
    FensterDoc& doc = Doc();
    AdressTabelle& table = *doc.Table();
    const int customer = *table.FieldIndex(QStringLiteral("KUNDENNR"));
    const int telephone = *table.FieldIndex(QStringLiteral("TELEFON"));
    // The two fields must touch in the record. Otherwise the text made from the end of one and the
    // start of the other could not occur in the stored bytes, and the test would prove nothing.
    ASSERT_EQ(table.Fields()[size_t(customer)].offset + table.Fields()[size_t(customer)].length,
              table.Fields()[size_t(telephone)].offset)
        << "the telephone follows the customer number in the record";
    const QStringList fields{QStringLiteral("KUNDENNR"), QStringLiteral("TELEFON")};
    // Turns the field names into the expressions to search; this is where an address number loses
    // its leading zeros.
    const QStringList operands = FullTextOperands(doc, fields);
    ASSERT_FALSE(table.GoToRecNo(1));
    const QString stored = QString::fromStdString(table.Record().Text(customer));
    // Going through a number drops the zeros in front, as the form does.
    const QString number = QString::number(stored.toLongLong());
    const QString phone = QString::fromStdString(table.Record().Text(telephone)).trimmed();
    ASSERT_TRUE(stored.startsWith(u'0')) << "the sample pads its numbers with zeros";
    ASSERT_GE(phone.size(), 4);
    // What the form shows of a record: the number without its zeros, and nothing for a number of
    // zero, or the telephone. Each is looked at alone, so no text can run from one into the other.
    const auto shownHolds = [&](dbase::RecordBuffer& r, const QString& text) {
        const qlonglong value = QString::fromStdString(r.Text(customer)).toLongLong();
        return (value > 0 && QString::number(value).contains(text)) ||
               QString::fromStdString(r.Text(telephone)).contains(text);
    };
    // For a stored 00012345 and a telephone beginning 0301, `across` is 3450301 and `padding` is
    // 0001. The record holds both as bytes, but the form shows neither.
    const QString across = number.right(3) + phone.left(4);
    const QString padding = stored.left(stored.size() - number.size()) + number.left(1);
    for (const QString& text : {across, padding, number, phone}) {
        SCOPED_TRACE(text.toStdString());
        const auto expected =
            PlainLoop(table, [&](dbase::RecordBuffer& r) { return shownHolds(r, text); });
        Suchbeschreibung description;
        description.felder = FullTextTerm(text, operands, false);
        SuchAbfrage query(false);
        query.Add(description.felder);
        // The message comes just when there are no hits, so it may be expected in that case alone.
        if (expected.empty())
            Messages().Expect(text::NothingMatches);
        EXPECT_EQ(RunSearch(doc, query.Text(), description),
                  expected.empty() ? SuchErgebnis::Nothing : SuchErgebnis::Found);
        EXPECT_TRUE(Messages().Done());
        // After a search without hits no filter is on, which counts as an empty result.
        EXPECT_EQ(doc.FilterOn() ? doc.FoundRecords() : std::vector<std::uint32_t>{}, expected);
        // The texts are taken from record 1, so it must be found by its number and its telephone,
        // but not by the two made-up texts.
        const bool first = std::find(expected.begin(), expected.end(), 1u) != expected.end();
        EXPECT_EQ(first, text == number || text == phone) << "the first record is found by what "
                                                             "it shows alone";
        // A search that finds nothing keeps the filter in force. Left on, the hits of one text
        // would be taken for those of the next.
        doc.SwitchFilterOff();
    }
}

// Goes through the states of the filter command: a refused entry, a search, switching off,
// entering again, cancelling, and deleting from the found set.
TEST_F(SearchWorkflow, F3SwitchesOffAndBackIntoTheLastCriteria)
{
    ASSERT_TRUE(Start({WriteSample(120)}));
    FensterDoc& doc = Doc();
    ASSERT_TRUE(Trigger(command::SearchFilter));
    // A refused criterion keeps criteria entry, with the focus in its field.
    Type(QStringLiteral("UMSATZ"), QStringLiteral("viel"));
    Messages().Expect(text::InvalidSearchCriterion);
    // The command itself is carried out although the criterion is refused, so the trigger still
    // succeeds.
    ASSERT_TRUE(Trigger(command::StartSearch));
    EXPECT_EQ(doc.OperationMode(), FensterDoc::Mode::Criteria);
    EXPECT_EQ(Focused(), QStringLiteral("UMSATZ"));
    // The refused text has to go, or the next search would stop at it again.
    Type(QStringLiteral("UMSATZ"), QString());
    Type(QStringLiteral("NACHNAME"), QStringLiteral("er"));
    ASSERT_TRUE(Trigger(command::StartSearch));
    ASSERT_TRUE(doc.FilterOn());
    const std::vector<std::uint32_t> found = doc.FoundRecords();

    ASSERT_TRUE(Trigger(command::SearchFilter));
    EXPECT_FALSE(doc.FilterOn());
    EXPECT_EQ(Pane(0), text::FilterSwitchedOff.Str());
    // With the filter off, the same command starts criteria entry and brings back what was
    // searched for last.
    ASSERT_TRUE(Trigger(command::SearchFilter));
    EXPECT_EQ(doc.OperationMode(), FensterDoc::Mode::Criteria);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), QStringLiteral("er"));
    // Cancelling the entry browses the whole file again.
    ASSERT_TRUE(Trigger(command::RevertRecord));
    EXPECT_EQ(doc.OperationMode(), FensterDoc::Mode::Browse);
    EXPECT_EQ(Pane(0), text::SearchCancelled.Str());

    // A record deleted from the found set leaves it; its neighbour there is shown.
    ASSERT_TRUE(Trigger(command::SearchFilter));
    // Nothing is typed here: the search runs on the criteria brought back, which is why it must
    // find the same set.
    ASSERT_TRUE(Trigger(command::StartSearch));
    ASSERT_EQ(doc.FoundRecords(), found);
    Messages().Expect(text::ReallyDeleteRecord);
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    // The first hit was shown and is deleted, so the rest of the set stays in its order and the
    // second hit moves up to position 1.
    EXPECT_EQ(doc.FoundRecords(), std::vector<std::uint32_t>(found.begin() + 1, found.end()));
    EXPECT_EQ(doc.Table()->RecNo(), found[1]);
    EXPECT_EQ(Pane(3), QStringLiteral("1:%1").arg(found.size() - 1));
}

// Searches the secondary addresses, of which an address can have several, and expects the address
// as soon as one of them holds the text.
TEST_F(SearchWorkflow, FullTextSearchTriesEverySecondaryAddressOfAnAddress)
{
    ASSERT_TRUE(Start({WriteSample(200)}));
    FensterDoc& doc = Doc();
    ASSERT_TRUE(doc.HasSecondaryAddresses());
    // Empty if the secondary table can't be opened, so it is checked before use.
    std::optional<NebenSuche> secondary = NebenSuche::Open(doc);
    ASSERT_TRUE(secondary);
    EXPECT_EQ(secondary->schema.alias, QStringLiteral("KUNDEN_"));
    const QStringList operands = secondary->TextOperands();
    ASSERT_FALSE(operands.isEmpty());

    // The address numbers whose secondary addresses hold the text, read one by one.
    dbase::Table& related = secondary->table->Table();
    // The number of the address that a secondary address belongs to; it is matched with NUMER of
    // the main table below.
    const int owner = *related.FieldIndex("A_NUMER");
    std::set<int> owners;
    // Record numbers begin at 1 and run up to and including RecCount().
    for (std::uint32_t recNo = 1; recNo <= related.RecCount(); ++recNo) {
        ASSERT_FALSE(related.Go(recNo));
        // A deleted secondary address must not bring its owner into the result.
        if (related.Record().Deleted())
            continue;
        bool holds = false;
        // An operand has the form KUNDEN_->NAME. The part after the arrow is the column to read
        // here.
        for (const QString& operand : operands)
            holds = holds || Upper(related.Record().Text(*related.FieldIndex(
                                       operand.section(QStringLiteral("->"), 1).toStdString())))
                                 .contains(u"ER");
        // A set, because an address whose secondary addresses match several times still appears
        // once among the hits.
        if (holds)
            owners.insert(QString::fromStdString(related.Record().Text(owner)).trimmed().toInt());
    }
    ASSERT_FALSE(owners.empty());
    AdressTabelle& table = *doc.Table();
    const int number = *table.FieldIndex(QStringLiteral("NUMER"));
    // Reads the main table in sort order and keeps the owners, since the set itself is ordered by
    // number and not by the sort.
    const auto expected = PlainLoop(table, [&](dbase::RecordBuffer& r) {
        return owners.count(QString::fromStdString(r.Text(number)).trimmed().toInt()) > 0;
    });
    Suchbeschreibung description;
    description.felder = FullTextTerm(QStringLiteral("er"), operands, false);
    SuchAbfrage query(false);
    query.Add(description.felder);
    ASSERT_EQ(RunSearch(doc, query.Text(), description, &*secondary), SuchErgebnis::Found);
    EXPECT_EQ(doc.FoundRecords(), expected);
    // Read again (the records were refreshed), the set stays; the table stays open for it.
    secondary.reset();
    // Reading the records again repeats the search, now that the test's own NebenSuche has been
    // closed.
    EXPECT_TRUE(doc.RefreshRecords(true));
    EXPECT_EQ(doc.FoundRecords(), expected);

    // Its filter names the secondary fields in the fields part; saved and loaded, it finds
    // the same addresses.
    ExpectFilterFileFindsTheSame(QStringLiteral("neben.flt"));
}

// Compares the table's row count with the found set while the filter is on, after it is switched
// off, and when criteria are entered from the table.
TEST_F(SearchWorkflow, TheTableShowsTheFoundSetWhileTheFilterIsOn)
{
    ASSERT_TRUE(Start({WriteSample(300)}));
    FensterDoc& doc = Doc();
    Suchbeschreibung description;
    description.felder = FullTextTerm(QStringLiteral("berg"), {QStringLiteral("ORT")}, false);
    SuchAbfrage query(false);
    query.Add(description.felder);
    ASSERT_EQ(RunSearch(doc, query.Text(), description), SuchErgebnis::Found);
    const std::size_t found = doc.FoundRecords().size();
    // With no hits, or with all records, the row counts before and after switching off could not
    // be told apart.
    ASSERT_GT(found, 0u);
    ASSERT_LT(found, 300u);

    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_TRUE(doc.InTableMode());
    EXPECT_EQ(std::size_t(doc.Grid()->RowCount()), found);
    // Switched off in the table, the filter gives the table all its rows back.
    ASSERT_TRUE(Trigger(command::SearchFilter));
    EXPECT_FALSE(doc.FilterOn());
    EXPECT_GT(std::size_t(doc.Grid()->RowCount()), found);
    // Criteria are typed into the form, which comes back in place of the table.
    ASSERT_TRUE(Trigger(command::SearchFilter));
    EXPECT_EQ(doc.OperationMode(), FensterDoc::Mode::Criteria);
    // Starting the entry has to leave the table, because the criterion typed next needs the form's
    // field.
    EXPECT_FALSE(doc.InTableMode());
    Type(QStringLiteral("ORT"), QStringLiteral("berg"));
    ASSERT_TRUE(Trigger(command::StartSearch));
    EXPECT_EQ(doc.FoundRecords().size(), found);
}

// Saving a change checks the record against the filter again: the new name no longer contains
// "er".
TEST_F(SearchWorkflow, ARecordChangedOutOfTheFoundSetLeavesItAtTheSave)
{
    ASSERT_TRUE(Start({WriteSample(100)}));
    FensterDoc& doc = Doc();
    ASSERT_TRUE(Trigger(command::SearchFilter));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("er"));
    ASSERT_TRUE(Trigger(command::StartSearch));
    ASSERT_TRUE(doc.FilterOn());
    const std::vector<std::uint32_t> before = doc.FoundRecords();
    // At least one hit must remain after the change, so that the filter has something to stay on
    // for.
    ASSERT_GT(before.size(), 1u);
    // Noted before the change, as the record shown may be another once this one has left the set.
    const std::uint32_t changed = doc.Table()->RecNo();

    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Quast"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    ASSERT_TRUE(doc.FilterOn());
    EXPECT_EQ(doc.FoundRecords().size(), before.size() - 1);
    // The count alone would also fit if the wrong record had been taken out.
    EXPECT_EQ(std::count(doc.FoundRecords().begin(), doc.FoundRecords().end(), changed), 0);
}

// Joins four kinds of criteria in one search: notes, a keyword, and two fields of a secondary
// address. It then follows them through refusal, search, filter file, entering again and a change
// of window.
TEST_F(SearchWorkflow, CriteriaTakeTheNotesAKeywordAndASecondaryAddressAsALoopFindsThem)
{
    ASSERT_TRUE(Start({WriteSample(600)}));
    FensterDoc& doc = Doc();
    AdressTabelle& table = *doc.Table();
    auto* notes = doc.Frame().findChild<NotizFenster*>();
    auto* keywords = doc.Frame().findChild<StichwortFenster*>();
    auto* bar = doc.Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(notes && keywords && bar);
    // The bar of the secondary addresses must be open, since its criteria dialog is looked for
    // once the entry starts.
    if (!bar->isVisible())
        doc.Frame().ToggleSideBar(bar);

    // The owners of a secondary address whose function holds "einkauf" and name "e".
    dbase::Table& related = bar->Table().Table();
    std::set<int> owners;
    for (std::uint32_t recNo = 1; recNo <= related.RecCount(); ++recNo) {
        ASSERT_FALSE(related.Go(recNo));
        const dbase::RecordBuffer& r = related.Record();
        // Both texts must be in the same secondary address. An address with "einkauf" in one and
        // an "e" name in another is not to be found.
        if (!r.Deleted() && Upper(r.Text(*related.FieldIndex("FUNKTION"))).contains(u"EINKAUF") &&
            Upper(r.Text(*related.FieldIndex("NAME"))).contains(u"E"))
            owners.insert(QString::fromStdString(r.Text(*related.FieldIndex("A_NUMER"))).toInt());
    }
    const int number = *table.FieldIndex(QStringLiteral("NUMER"));
    const int memo1 = *table.FieldIndex(QStringLiteral("MEMO1"));
    const int memo2 = *table.FieldIndex(QStringLiteral("MEMO2"));
    // The first keyword of the catalogue that some of these addresses carry.
    QString keyword;
    std::vector<std::uint32_t> expected;
    // Takes the first keyword that yields hits together with the other criteria, so the test
    // doesn't depend on which addresses the sample gives which keyword.
    for (const QString& candidate : {QStringLiteral("Stammkunde"), QStringLiteral("Presse"),
                                     QStringLiteral("Rückruf"), QStringLiteral("Vorstand")}) {
        keyword = candidate;
        // The notes are compared without regard to case. The keyword is looked for with the
        // separator, character 31, on both sides, so that it doesn't match inside a longer one.
        expected = PlainLoop(table, [&](dbase::RecordBuffer& r) {
            return owners.count(QString::fromStdString(r.Text(number)).toInt()) > 0 &&
                   Upper(*r.ReadMemo(memo1)).contains(u"ANGEBOT") &&
                   cp1252::Decode(*r.ReadMemo(memo2)).contains(QChar(31) + keyword + QChar(31));
        });
        if (!expected.empty())
            break;
    }
    ASSERT_FALSE(expected.empty());

    ASSERT_TRUE(Trigger(command::SearchFilter));
    // The keyword bar offers the whole catalogue; the criteria dialog stands beside the form.
    EXPECT_EQ(keywords->List().GetItemCount(), 6);
    auto* criteria = doc.Frame().findChild<NebenadresseDialog*>();
    ASSERT_TRUE(criteria);
    EXPECT_TRUE(criteria->isVisible());
    // Given in small letters, the keyword must still be found in the catalogue; it comes back
    // below in the catalogue's spelling.
    keywords->SelectKeywords({keyword.toLower()});
    notes->Edit().setPlainText(QStringLiteral("angebot"));
    qobject_cast<QLineEdit*>(criteria->Control(QStringLiteral("FUNKTION")))
        ->setText(QStringLiteral("einkauf"));
    qobject_cast<QLineEdit*>(criteria->Control(QStringLiteral("NAME")))
        ->setText(QStringLiteral("e"));
    // A refused secondary criterion keeps everything, with the focus in the dialog.
    qobject_cast<QLineEdit*>(criteria->Control(QStringLiteral("TELEFON")))
        ->setText(QStringLiteral("=>5"));
    Messages().Expect(text::InvalidSearchCriterion);
    // One refused criterion stops the whole search. Mode and keyword are checked to be as before,
    // so the entry can go on.
    ASSERT_TRUE(Trigger(command::StartSearch));
    EXPECT_EQ(doc.OperationMode(), FensterDoc::Mode::Criteria);
    EXPECT_EQ(keywords->SelectedKeywords(), QStringList{keyword});
    // Just the refused field is emptied; the search below has to run with the four criteria that
    // are left.
    qobject_cast<QLineEdit*>(criteria->Control(QStringLiteral("TELEFON")))->clear();

    ASSERT_TRUE(Trigger(command::StartSearch));
    ASSERT_TRUE(doc.FilterOn());
    EXPECT_EQ(doc.FoundRecords(), expected);
    // The stored form of one chosen keyword: its name, character 31, and 1 for "must be carried".
    EXPECT_EQ(doc.Description().stichwoerter, keyword + QChar(31) + u'1');
    // Delivers pending deferred deletions, so that a dialog given up with deleteLater is really
    // gone before it is looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(doc.Frame().findChild<NebenadresseDialog*>());

    // Saved and loaded, the filter holds all four.
    const QString path = Folder() + QStringLiteral("/vier.flt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*Filterdatei::Write(doc.Path(), doc.Description()));
    }
    // Switches the filter off, so that the hits below come from the loaded file and not from the
    // search before.
    ASSERT_TRUE(Trigger(command::SearchFilter));
    LoadSearchFilter(doc, path);
    ASSERT_TRUE(doc.FilterOn());
    EXPECT_EQ(doc.FoundRecords(), expected);

    // Entered again, the last criteria come back in the bars and the dialog.
    ASSERT_TRUE(Trigger(command::ChangeCriteria));
    EXPECT_EQ(notes->Edit().toPlainText(), QStringLiteral("angebot"));
    EXPECT_EQ(keywords->SelectedKeywords(), QStringList{keyword});
    // The dialog of the first entry has been deleted, so the pointer has to be fetched anew.
    criteria = doc.Frame().findChild<NebenadresseDialog*>();
    ASSERT_TRUE(criteria);
    EXPECT_EQ(qobject_cast<QLineEdit*>(criteria->Control(QStringLiteral("FUNKTION")))->text(),
              QStringLiteral("einkauf"));

    // It comes and goes with its address window.
    // A second file: the sample's files under another name.
    const QFileInfo sample(doc.Path());
    const QString other = sample.dir().filePath(QStringLiteral("Zweite.tvn"));
    // Copies all files that begin with the sample's base name and exchanges just that part, so the
    // files that belong to the address file keep their endings and go along.
    for (const QString& name : sample.dir().entryList({sample.completeBaseName() + u'*'}))
        ASSERT_TRUE(QFile::copy(sample.dir().filePath(name),
                                sample.dir().filePath(QStringLiteral("Zweite") +
                                                      name.mid(sample.completeBaseName().size()))));
    ASSERT_TRUE(FensterDoc::OpenInWindow(other));
    // Opening the second file makes its window the active one, which must hide the dialog;
    // activating the first brings it back.
    EXPECT_FALSE(criteria->isVisible());
    CMainFrame::Instance()->Activate(doc);
    EXPECT_TRUE(criteria->isVisible());
}

// Accepting the quick search with a text that nothing matches must leave the dialog open and the
// record shown unchanged.
TEST_F(SearchWorkflow, QuickSearchStaysOpenUntilItsTextFindsSomething)
{
    ASSERT_TRUE(Start({WriteSample(50)}));
    const std::uint32_t shown = Doc().Table()->RecNo();
    // Shows that the handler ran to its checks. Without it, the test would pass if the dialog
    // didn't appear or an ASSERT left the lambda early.
    bool checked = false;
    WhenShown<SchnellsucheDialog>([&](SchnellsucheDialog& dialog) {
        auto* fields = dialog.findChild<QListWidget*>();
        const auto rows = fields->findItems(QStringLiteral("Nachname"), Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        fields->setCurrentItem(rows.front());
        dialog.findChild<QComboBox*>()->setCurrentText(QStringLiteral("#nobody"));
        // Announced inside the handler, right before the accept that raises it.
        Messages().Expect(text::SearchTermNotFoundMessage);
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        // No result may be set yet, as accept() was turned down.
        EXPECT_EQ(dialog.result(), 0);
        checked = true;
        // Ends the dialog; Trigger below waits until it is closed.
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::QuickSearch));
    EXPECT_TRUE(checked);
    EXPECT_EQ(Doc().Table()->RecNo(), shown);
}

// The street is listed, and named by the typed search's prompt, as German spells it, and the
// field the user chose last, kept under the name it always had, is chosen again.
TEST_F(SearchWorkflow, QuickSearchListsTheStreetAsGermanSpellsItAndKeepsTheLastChoice)
{
    const QString path = WriteSample(5);
    // Changes the mask on disk before the program opens the file, so that the street is offered by
    // the quick search from the start.
    std::optional<std::vector<MaskObject>> objects = MaskTable::Open(path)->Read();
    ASSERT_TRUE(objects);
    // Adds the street to the search fields and leaves those already marked.
    for (MaskObject& object : *objects)
        object.quickSearch = object.quickSearch || object.field == u"STRASSE";
    ASSERT_TRUE(WriteMaskTable(path, *objects));
    // The index gets the tag of the new search field as the file opens.
    Messages().ExpectContaining(IndexRebuiltMessage(path));
    ASSERT_TRUE(Start({path}));
    // The last choice is stored for each user and file, under the spelling "Strasse". It is
    // written after Start, because user name and path come from the running session.
    Settings().SetValue(Session::Current().UserName(), Doc().Path() + u":SpeedFieldSearch"_qs,
                        u"Strasse"_qs);
    bool checked = false;
    WhenShown<SchnellsucheDialog>([&](SchnellsucheDialog& dialog) {
        auto* fields = dialog.findChild<QListWidget*>();
        EXPECT_TRUE(fields->findItems(QStringLiteral("Strasse"), Qt::MatchExactly).isEmpty());
        // An unknown stored name would leave no row chosen, so this is checked before the text is
        // read.
        ASSERT_TRUE(fields->currentItem());
        EXPECT_EQ(fields->currentItem()->text(), u"Straße");
        checked = true;
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::QuickSearch));
    EXPECT_TRUE(checked);
    // Typed into, the field is named as German spells it too.
    Type(QStringLiteral("STRASSE"), QStringLiteral("Zwiebel"));
    ASSERT_TRUE(Doc().InTypedSearch());
    // Typing in the form starts the typed search, whose prompt has to use the same spelling as the
    // list.
    EXPECT_EQ(Pane(0), text::SearchingFor.Str() + QStringLiteral("Straße ..."))
        << Pane(0).toStdString();
    // Ends the typed search before the fixture is taken down.
    Press(Qt::Key_Escape);
}

// Measures work instead of results: the index counts its page visits, and the dialog together with
// the window may cost little more than one search.
TEST_F(SearchWorkflow, QuickSearchSearchesOnceForTheDialogAndTheWindow)
{
    ASSERT_TRUE(Start({WriteSample(3000)}));
    dbase::ProductionIndex& index = *Doc().Table()->Index();
    // What one search for a common family name costs in index pages.
    const std::uint64_t before = index.PageVisits();
    // The measure: the same search made directly, without any window.
    const FeldSuchErgebnis alone =
        SucheNachFeldwert(*Doc().Table(), QStringLiteral("NACHNAME"), QStringLiteral("müller"));
    const std::uint64_t once = index.PageVisits() - before;
    // More than one hit is needed, or the list of hits would not open below.
    ASSERT_EQ(alone.art, FeldSuchErgebnis::Art::Mehrere);

    std::size_t listed = 0;
    WhenShown<SchnellsucheDialog>([&](SchnellsucheDialog& dialog) {
        auto* fields = dialog.findChild<QListWidget*>();
        fields->setCurrentItem(fields->findItems(QStringLiteral("Nachname"), Qt::MatchExactly)[0]);
        dialog.findChild<QComboBox*>()->setCurrentText(QStringLiteral("müller"));
        // Set before accept(), because the list opens while the dialog is being accepted.
        WhenShown<AdressAuswahlListe>([&](AdressAuswahlListe& list) {
            listed = std::size_t(list.findChild<QTableView*>()->model()->rowCount());
            list.reject();
        });
        dialog.accept();
    });
    // Read right before the command, so that the visits of the direct search above don't count.
    const std::uint64_t start = index.PageVisits();
    ASSERT_TRUE(Trigger(command::QuickSearch));
    EXPECT_EQ(listed, alone.recNos.size());
    // The dialog's search and the window's list are one search, and finding the record shown
    // before again costs a few pages more.
    EXPECT_LT(index.PageVisits() - start, once + once / 4) << once << " pages for one search";
}

TEST_F(SearchWorkflow, QuickSearchHitsShowEveryColumnWholeOrFairlyShared)
{
    ASSERT_TRUE(Start({WriteSample(1000)}));
    bool checked = false;
    WhenShown<SchnellsucheDialog>([&](SchnellsucheDialog& dialog) {
        auto* fields = dialog.findChild<QListWidget*>();
        fields->setCurrentItem(fields->findItems(QStringLiteral("Nachname"), Qt::MatchExactly)[0]);
        dialog.findChild<QComboBox*>()->setCurrentText(QStringLiteral("Me"));
        WhenShown<AdressAuswahlListe>([&](AdressAuswahlListe& list) {
            auto* view = list.findChild<QTableView*>();
            const int columns = view->model()->columnCount();
            ASSERT_GE(columns, 2);
            ASSERT_GE(view->model()->rowCount(), 2);
            int wanted = 0;
            std::vector<int> needs;
            for (int column = 0; column < columns; ++column) {
                // A column needs the wider of its heading and its contents. The cast is there
                // because QTableView makes sizeHintForColumn protected, while its base class has
                // it public.
                needs.push_back(
                    std::max(view->horizontalHeader()->sectionSizeHint(column),
                             static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column)));
                wanted += needs.back();
            }
            const int room = view->viewport()->width();
            for (int column = 0; column < columns; ++column) {
                // If all columns fit, each must be whole. If not, each gets at least an equal
                // share or what it needs, whichever is less: with 700 pixels for 7 columns, one
                // that needs 60 gets 60 and one that needs 300 gets at least 100.
                const int least = wanted <= room ? needs[size_t(column)]
                                                 : std::min(needs[size_t(column)], room / columns);
                EXPECT_GE(view->columnWidth(column), least)
                    << view->model()->headerData(column, Qt::Horizontal).toString().toStdString();
            }
            checked = true;
            list.reject();
        });
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::QuickSearch));
    EXPECT_TRUE(checked);
}

// The width of a column is first set from the rows in sight. This puts a long text far down and
// checks that scrolling to it widens the column, until the user sets a width.
TEST_F(SearchWorkflow, HitListWidensAColumnForALongerTextScrolledIntoView)
{
    ASSERT_TRUE(Start({WriteSample(3000)}));
    FensterDoc& doc = Doc();
    AdressTabelle& table = *doc.Table();
    // The list's first column is a text field; a record far down holds its widest text.
    int key = -1;
    // `key` is the position among the form's fields, which the list takes; `field` is the column
    // in the table, which is written to.
    int field = -1;
    // Takes the first text field of at least 20 characters that is no address number, wide enough
    // for its filled text to outgrow the opening width.
    for (size_t i = 0; i < doc.View().Fields().size() && key < 0; ++i) {
        const EingabeFeld& edit = *doc.View().Fields()[i].edit;
        const auto index = table.FieldIndex(edit.FieldName());
        if (index && !edit.IsAddressNumber() &&
            table.Fields()[size_t(*index)].type == dbase::FieldType::Character &&
            table.Fields()[size_t(*index)].length >= 20) {
            key = int(i);
            field = *index;
        }
    }
    ASSERT_GE(key, 0);
    const std::uint32_t count = table.Table().RecCount();
    ASSERT_GE(count, 3000u);
    // Far from the top, so that the row is out of sight when the list opens: with 3000 records it
    // is number 2980.
    const std::uint32_t far = count - 20;
    ASSERT_FALSE(table.Table().Go(far));
    // Fills the whole field with W, a wide letter, so that no other record needs more room.
    ASSERT_FALSE(table.Record().SetText(
        field, std::string(size_t(table.Fields()[size_t(field)].length), 'W')));
    ASSERT_FALSE(table.Table().Change());
    std::vector<std::uint32_t> recNos;
    // All records in the order of their numbers, so record `far` stands in row far - 1.
    for (std::uint32_t recNo = 1; recNo <= count; ++recNo)
        recNos.push_back(recNo);

    AdressAuswahlListe list(doc.View(), table, key, QStringLiteral("Liste"), recNos);
    list.resize(1400, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    auto* view = list.findChild<QTableView*>();
    const QModelIndex longest = view->model()->index(int(far - 1), 0);
    const int need = view->sizeHintForIndex(longest).width();
    // Noted before scrolling, to show afterwards that the column has grown.
    const int opened = view->columnWidth(0);
    view->scrollTo(longest);
    // Lets the view handle the scrolling before the widths are read.
    QApplication::processEvents();
    // Whole, or the widest column's fair share of the list when the others leave less.
    int wanted = 0;
    // Adds the full need of the first column to the present widths of the others, to see whether
    // everything fits.
    for (int column = 0; column < view->model()->columnCount(); ++column)
        wanted += column == 0 ? need : view->columnWidth(column);
    const int room = view->viewport()->width();
    EXPECT_GE(view->columnWidth(0),
              wanted <= room ? need : std::min(need, room / view->model()->columnCount()))
        << "opened at " << opened;
    EXPECT_GT(view->columnWidth(0), opened);
    // Once the user has set a width, scrolling leaves it.
    view->horizontalHeader()->resizeSection(0, need / 2);
    // Leaves the long text and comes back to it, so that it scrolls into view a second time.
    view->scrollToTop();
    view->scrollTo(longest);
    QApplication::processEvents();
    EXPECT_EQ(view->columnWidth(0), need / 2);

    // A typed letter is refused, not searched for through the rows (which read every record
    // from the current one on).
    view->setCurrentIndex(view->model()->index(0, 0));
    // If the first row began with W, staying on it would not show that the letter was refused.
    ASSERT_FALSE(view->model()->index(0, 0).data().toString().startsWith(u'W'));
    QTest::keyClick(view, Qt::Key_W);
    EXPECT_EQ(view->currentIndex().row(), 0);
}

// The hit list of a customer number shows seven columns: it grows within the screen to show
// them whole rather than cut the company's name.
TEST_F(SearchWorkflow, HitListGrowsWithinTheScreenForItsColumns)
{
    ASSERT_TRUE(Start({WriteSample(40)}));
    FensterDoc& doc = Doc();
    AdressTabelle& table = *doc.Table();
    int key = -1;
    // Looks for the first address number among the form's fields; the list is built for that
    // column.
    for (size_t i = 0; i < doc.View().Fields().size() && key < 0; ++i)
        if (doc.View().Fields()[i].edit->IsAddressNumber())
            key = int(i);
    ASSERT_GE(key, 0);
    const auto company = table.FieldIndex(u"FIRMA"_qs);
    ASSERT_TRUE(company);
    ASSERT_FALSE(table.Table().Go(1));
    // Record 1 becomes the first row, whose cells are measured below, so the long name must be
    // there.
    ASSERT_FALSE(table.Record().SetText(*company, "Steuerbuero Schroeder GmbH"));
    ASSERT_FALSE(table.Table().Change());
    std::vector<std::uint32_t> recNos;
    for (std::uint32_t recNo = 1; recNo <= table.Table().RecCount(); ++recNo)
        recNos.push_back(recNo);

    AdressAuswahlListe list(doc.View(), table, key, u"Kundennr (1 ...)"_qs, recNos);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QApplication::processEvents();
    auto* view = list.findChild<QTableView*>();
    ASSERT_EQ(view->model()->columnCount(), 7);
    const QRect screen = list.screen()->availableGeometry();
    // Growing has a limit: the list must lie wholly within the part of the screen that is free for
    // windows.
    EXPECT_TRUE(screen.contains(list.geometry())) << list.width();
    for (int column = 0; column < 7; ++column) {
        SCOPED_TRACE(view->model()->headerData(column, Qt::Horizontal).toString().toStdString());
        // Each cell of the first row must fit its column, with no fair share accepted here.
        EXPECT_GE(view->columnWidth(column),
                  view->sizeHintForIndex(view->model()->index(0, column)).width());
    }
}

// So is the quick search's hit count: four digits plain.
TEST_F(SearchWorkflow, QuickSearchHitCountInThePaneIsWrittenAsEveryCount)
{
    ASSERT_TRUE(Start({WriteSample(3000)}));
    QString count;
    std::size_t listed = 0;
    WhenShown<SchnellsucheDialog>([&](SchnellsucheDialog& dialog) {
        // Every telephone number begins with its area code's 0.
        FillQuickSearch(dialog, QStringLiteral("Telefon"), QStringLiteral("0"));
        WhenShown<AdressAuswahlListe>([&](AdressAuswahlListe& list) {
            // Read while the list is open, as the pane shows the count of hits at that moment.
            count = Pane(3);
            listed = std::size_t(list.findChild<QTableView*>()->model()->rowCount());
            list.reject();
        });
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::QuickSearch));
    ASSERT_GE(listed, 1000u);
    // QString::number writes no thousands point, which is the form asked for.
    EXPECT_EQ(count, QString::number(listed));
}

// When no number begins with the digits given, digits are dropped from the end until some do, and
// the title of the list names the beginning used.
TEST_F(SearchWorkflow, AnAddressNumberFindsTheNumbersItsDigitsBeginAndTheNearestBeginningWhenNone)
{
    ASSERT_TRUE(Start({WriteSample(1000)}));
    // Customer number 10015 is gone: the numbers from 10010 to 10019 are offered for it.
    ASSERT_TRUE(Doc().ShowAddress(15));
    ASSERT_EQ(Shown(QStringLiteral("KUNDENNR")), QStringLiteral("10015"));
    Messages().Expect(text::ReallyDeleteRecord);
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    // The address shown after the deletion. Lists that are cancelled must leave it in place.
    const int shown = Doc().CurrentNumber();
    QString title;
    int rows = 0;
    WhenShown<SchnellsucheDialog>([&](SchnellsucheDialog& dialog) {
        // The letters, the point and the blank are passed over; the digits alone are searched for.
        FillQuickSearch(dialog, QStringLiteral("Kundennr"), QStringLiteral("Nr. 10015"));
        WhenShown<AdressAuswahlListe>([&](AdressAuswahlListe& list) {
            title = list.windowTitle();
            // Its numbers too are listed as the form shows them.
            auto* view = list.findChild<QTableView*>();
            rows = view->model()->rowCount();
            ASSERT_GE(rows, 2);
            const QString first = view->model()->index(0, 0).data().toString();
            EXPECT_EQ(first, QStringLiteral("10010"));
            list.reject();
        });
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::QuickSearch));
    // 10015 is gone, so its last digit is dropped and 1001 is used. That fits 10010 to 10019
    // without 10015, which makes the nine rows checked next.
    EXPECT_EQ(title, QStringLiteral("Kundennr (1001 ...)"));
    EXPECT_EQ(rows, 9);

    // A number that no number begins with is shortened to its zeros, which begin every number,
    // in the dialog and typed in the field; so does a text typed that makes no number.
    const auto listed = [&](const std::function<void()>& search) {
        QString shownTitle;
        WhenShown<AdressAuswahlListe>([&](AdressAuswahlListe& list) {
            shownTitle = list.windowTitle();
            rows = list.findChild<QTableView*>()->model()->rowCount();
            list.reject();
        });
        // Set back first, so that a list which doesn't open leaves 0 and not the count of the
        // search before.
        rows = 0;
        search();
        EXPECT_EQ(Doc().CurrentNumber(), shown);
        return shownTitle;
    };
    const auto typed = [&](const QString& text) {
        // Captures by value, because the returned function runs after the parameter `text` has
        // gone.
        return [=, this] {
            Type(QStringLiteral("KUNDENNR"), text);
            // Leaving the field with Tab starts the search for the number typed.
            Press(Qt::Key_Tab);
        };
    };
    EXPECT_EQ(listed([&] {
                  WhenShown<SchnellsucheDialog>([&](SchnellsucheDialog& dialog) {
                      FillQuickSearch(dialog, QStringLiteral("Kundennr"), QStringLiteral("2000"));
                      dialog.accept();
                  });
                  ASSERT_TRUE(Trigger(command::QuickSearch));
              }),
              QStringLiteral("Kundennr (0000 ...)"));
    // All 1000 sample addresses without the one deleted.
    EXPECT_EQ(rows, 999);
    EXPECT_EQ(listed(typed(QStringLiteral("2000"))), QStringLiteral("Kundennr (0000 ...)"));
    EXPECT_EQ(rows, 999);
    // A zero typed alone stays as it is, so the title has one zero and not four.
    EXPECT_EQ(listed(typed(QStringLiteral("0"))), QStringLiteral("Kundennr (0 ...)"));
    EXPECT_EQ(rows, 999);
}

// In criteria entry a check box has a third state for "no criterion". The test goes round all
// three, searches, and tries again with the box already ticked.
TEST_F(SearchWorkflow, ACriteriaCheckBoxReturnsToNoCriterionAlsoWhenPreset)
{
    ASSERT_TRUE(Start({WriteSample(60)}));
    FensterDoc& doc = Doc();
    ASSERT_TRUE(Trigger(command::SearchFilter));
    KontrollFeld* box = nullptr;
    for (FensterView::Field& field : doc.View().Fields()) {
        if (field.checkBox && field.edit->FieldName() == QStringLiteral("NEWSLETTER"))
            box = field.checkBox;
    }
    ASSERT_TRUE(box);
    // Each click moves on to the next of the three states, the third being "no criterion".
    const auto clicked = [&] {
        // Clicks near the left edge at half height, where the box itself is drawn.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        return box->checkState();
    };
    // The entry starts without a criterion, so the box must not begin as unticked, which would be
    // one.
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(clicked(), Qt::Checked);
    EXPECT_EQ(clicked(), Qt::Unchecked);
    EXPECT_EQ(clicked(), Qt::PartiallyChecked);
    EXPECT_EQ(clicked(), Qt::Checked);
    ASSERT_TRUE(Trigger(command::StartSearch));
    ASSERT_TRUE(doc.FilterOn());
    // With the search over, the box shows a record's value again and has just two states.
    EXPECT_FALSE(box->isTristate());

    // Preset with the tick of the last search, the box still reaches "no criterion", and then
    // the search has no criterion left.
    ASSERT_TRUE(Trigger(command::SearchFilter));
    // The first trigger switches the filter off, the second starts the entry with the last
    // criteria.
    ASSERT_TRUE(Trigger(command::SearchFilter));
    ASSERT_EQ(doc.OperationMode(), FensterDoc::Mode::Criteria);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_EQ(clicked(), Qt::Unchecked);
    EXPECT_EQ(clicked(), Qt::PartiallyChecked);
    // The tick was the last criterion. Without it the search is refused and the entry stays open.
    Messages().Expect(text::NoCriteria);
    ASSERT_TRUE(Trigger(command::StartSearch));
    EXPECT_EQ(doc.OperationMode(), FensterDoc::Mode::Criteria);
}

// Pane 0 tells of a search only until the next prompt: once the tip of a menu entry or tool
// button has come and gone, it shows the idle text, also when the window's panes are written
// again (no "Suchen abgebrochen." under a dialog opened afterwards, nor when the window is
// active again after another). A search that finds nothing, by a filter file, the filter
// assistant or the full-text search, leaves no "Suchvorgang läuft. Bitte warten." behind, and
// neither does one cancelled. The prompts of criteria entry and of a typed search come back
// once the tip has gone, for as long as they go on.
TEST_F(SearchWorkflow, PaneZeroGoesBackToItsIdleTextOnceTheSearchIsOver)
{
    ASSERT_TRUE(Start({WriteSample(30)}));
    // Sends the main window a tip and then an empty one, as Qt does when the pointer moves onto a
    // menu entry and off it again.
    const auto prompt = [] {
        QStatusTipEvent tip(QStringLiteral("Datei öffnen"));
        QApplication::sendEvent(CMainFrame::Instance(), &tip);
        // The braces matter: with parentheses, this line would declare a function instead of an
        // event.
        QStatusTipEvent gone{QString()};
        QApplication::sendEvent(CMainFrame::Instance(), &gone);
    };
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Mül"));
    ASSERT_TRUE(Doc().InTypedSearch());
    const QString typed = Pane(0);
    EXPECT_TRUE(typed.startsWith(text::SearchingFor.Str())) << typed.toStdString();
    // While the typed search goes on, its prompt, and not the idle text, must come back after the
    // tip.
    prompt();
    EXPECT_EQ(Pane(0).toStdString(), typed.toStdString()) << "the typed search goes on";
    // The typed search has to end before criteria entry is started.
    Press(Qt::Key_Escape);
    ASSERT_FALSE(Doc().InTypedSearch());

    ASSERT_TRUE(Trigger(command::SearchFilter));
    EXPECT_EQ(Pane(0), text::EnterCriteria.Str());
    prompt();
    EXPECT_EQ(Pane(0).toStdString(), text::EnterCriteria.Str().toStdString())
        << "criteria entry goes on";
    // Writes the panes again without a tip before it; the prompt of a running entry must survive
    // that too.
    Doc().RefreshStatusAndSortMenu();
    EXPECT_EQ(Pane(0).toStdString(), text::EnterCriteria.Str().toStdString());
    ASSERT_TRUE(Trigger(command::RevertRecord));
    EXPECT_EQ(Pane(0), text::SearchCancelled.Str());
    // The entry is over, so the tip takes the result with it, and neither it nor the rewritten
    // panes may bring it back.
    prompt();
    EXPECT_EQ(Pane(0).toStdString(), text::IdleStatus.Str().toStdString());
    Doc().RefreshStatusAndSortMenu();
    EXPECT_EQ(Pane(0).toStdString(), text::IdleStatus.Str().toStdString());

    // A result shown once is not shown again when the window is active again after another.
    ASSERT_TRUE(Trigger(command::SearchFilter));
    // Cancels once more and this time sends no tip, so that the change of window alone has to
    // clear the result.
    ASSERT_TRUE(Trigger(command::RevertRecord));
    EXPECT_EQ(Pane(0), text::SearchCancelled.Str());
    ASSERT_TRUE(Trigger(command::Planner));
    TerminplanerDoc* planner = TerminplanerDoc::Open();
    ASSERT_TRUE(planner);
    EXPECT_TRUE(planner->CloseFile(true));
    // Lets the address window become active again before this is checked.
    QApplication::processEvents();
    ASSERT_EQ(CMainFrame::Instance()->ActiveDocument(), &Doc());
    EXPECT_EQ(Pane(0).toStdString(), text::IdleStatus.Str().toStdString());

    Suchbeschreibung description;
    // A text that doesn't occur in the sample, so the search ends without hits.
    description.felder = QStringLiteral("'ZZQQXX'$UPPER(NACHNAME)");
    Messages().Expect(text::NothingMatches);
    EXPECT_EQ(RunDescription(Doc(), description, true), SuchErgebnis::Nothing);
    EXPECT_TRUE(Messages().Done());
    // No tip is sent here: the pane must already be back at its idle text when the search returns.
    EXPECT_EQ(Pane(0).toStdString(), text::IdleStatus.Str().toStdString());
    Doc().RefreshStatusAndSortMenu();
    EXPECT_EQ(Pane(0).toStdString(), text::IdleStatus.Str().toStdString());
}
