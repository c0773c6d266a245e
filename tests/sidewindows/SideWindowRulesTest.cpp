// The rules of the side windows apart from their windows: moving rows, keywords fit to be
// stored, the hyperlink dialog's addresses, text modules kept as typed, and the entry dialog's
// size.
#include "addressfile/memo/EintragsListe.h"
#include "foundation/MoveRows.h"
#include "sidewindows/catalogue/EintragEingabeDialog.h"
#include "sidewindows/catalogue/TextTabelle.h"
#include "sidewindows/hyperlink/HyperlinkRegeln.h"
#include "sidewindows/keywords/StichwortAenderung.h"
#include "sidewindows/secondary/NebenadressTransfer.h"
#include "sidewindows/textmodules/TextbausteinDialog.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

QStringList Rows(const char* letters)
{
    QStringList rows;
    for (const char* c = letters; *c; ++c)
        rows << QString(QChar(*c));
    return rows;
}

// The entries of a catalogue, written apart by blanks.
QStringList Words(const char* text)
{
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

TEST(SideWindowRules, MoveRowsPutsTheMovedRowsBeforeTheRowLeftAtTheDropAndNeverLosesThem)
{
    struct Case
    {
        std::vector<int> moved;
        int dropRow;
        const char* result;
    } cases[] = {
        {{0}, 2, "BCAD"},    {{3}, 1, "ADBC"},       {{0}, 3, "BCDA"}, {{1}, 999, "ACDB"},
        {{3}, 3, "ABCD"},    {{0, 1, 2}, 2, "DABC"}, // dropped beyond the rows left: appended
        {{2, 0}, 0, "ACBD"}, {{5, -1}, 0, "ABCD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveRows(Rows("ABCD"), c.moved, c.dropRow), Rows(c.result)) << c.result;
}

namespace {

// A merge of the list as read, mine and his as stored: the rows when his version wins, and when
// mine does.
struct MergeCase
{
    const char* what;
    std::vector<ListRow> mine;
    const char* stored;
    const char* theirsWin;
    const char* mineWins;
};

MergedRows ExpectMerged(const QStringList& loaded, const MergeCase& c)
{
    const MergedRows theirs = MergeRows(loaded, c.mine, Words(c.stored), false);
    EXPECT_EQ(theirs.rows, Words(c.theirsWin));
    EXPECT_EQ(MergeRows(loaded, c.mine, Words(c.stored), true).rows, Words(c.mineWins));
    return theirs;
}

} // namespace

TEST(SideWindowRules, ACatalogueSavedAfterAnotherUsersSaveTakesHisChangesAndNamesTheClashes)
{
    // The list as read is "Kunde Presse Messe" (places 0, 1, 2); mine gives the rows with the
    // places they stem from, -1 for new ones. The result when his version wins, and when mine.
    struct Case : MergeCase
    {
        int clashes;
    } cases[] = {
        {"he renamed in place, I left it",
         {{"Kunde", 0}, {"Presse", 1}, {"Messe", 2}},
         "Kunde PresseA Messe",
         "Kunde PresseA Messe",
         "Kunde PresseA Messe",
         0},
        {"both renamed",
         {{"Kunde", 0}, {"PresseB", 1}, {"Messe", 2}},
         "Kunde PresseA Messe",
         "Kunde PresseA Messe",
         "Kunde PresseB Messe",
         1},
        {"both renamed alike",
         {{"Kunde", 0}, {"PresseA", 1}, {"Messe", 2}},
         "Kunde PresseA Messe",
         "Kunde PresseA Messe",
         "Kunde PresseA Messe",
         0},
        {"he deleted, I renamed",
         {{"Kunde", 0}, {"PresseB", 1}, {"Messe", 2}},
         "Kunde Messe",
         "Kunde Messe",
         "Kunde PresseB Messe",
         1},
        {"he renamed, I deleted",
         {{"Kunde", 0}, {"Messe", 2}},
         "Kunde PresseA Messe",
         "Kunde Messe PresseA",
         "Kunde Messe",
         1},
        {"both deleted",
         {{"Kunde", 0}, {"Messe", 2}},
         "Kunde Messe",
         "Kunde Messe",
         "Kunde Messe",
         0},
        {"the last entry renamed by both",
         {{"Kunde", 0}, {"Presse", 1}, {"MesseB", 2}},
         "Kunde Presse MesseA",
         "Kunde Presse MesseA",
         "Kunde Presse MesseB",
         1},
        {"he deleted one and added two; mine added one",
         {{"Kunde", 0}, {"Presse", 1}, {"Messe", 2}, {"Neu", -1}},
         "Kunde Messe Eins Zwei",
         "Kunde Messe Neu Eins Zwei",
         "Kunde Messe Neu Eins Zwei",
         0},
        {"a case of letters changed by him",
         {{"Kunde", 0}, {"Presse", 1}, {"Messe", 2}},
         "kunde Presse Messe",
         "kunde Presse Messe",
         "kunde Presse Messe",
         0},
        {"his new name is one I added",
         {{"Kunde", 0}, {"Presse", 1}, {"Messe", 2}, {"Blatt", -1}},
         "Kunde blatt Messe",
         "Kunde Messe Blatt",
         "Kunde Messe Blatt",
         0},
        {"his new order is not taken",
         {{"Messe", 2}, {"Kunde", 0}, {"Presse", 1}},
         "Presse Messe Kunde",
         "Messe Kunde Presse",
         "Messe Kunde Presse",
         0},
    };
    const QStringList loaded = Words("Kunde Presse Messe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(int(ExpectMerged(loaded, c).clashes.size()), c.clashes);
    }
    // What the clash names: the entry as both read it and what each made of it.
    const MergedRows merged =
        MergeRows(loaded, {{"Kunde", 0}, {"Messe", 2}}, Words("Kunde PresseA Messe"), false);
    ASSERT_EQ(merged.clashes.size(), 1u);
    EXPECT_EQ(merged.clashes[0].read, u"Presse"_qs);
    EXPECT_EQ(merged.clashes[0].theirs, u"PresseA"_qs);
    EXPECT_FALSE(merged.clashes[0].mine);
}

TEST(SideWindowRules, AnEntryHeMayHaveDeletedOrRenamedIsNamedSoAndNeverLost)
{
    // The list as read is "Kunde MesseB PresseA Zeitung" (places 0 to 3).
    struct Case : MergeCase
    {
        const char* maybe; // what the one clash says he may have renamed it to
    } cases[] = {
        // His new name may be that of the neighbour I left: it stays whatever version wins.
        {"he renamed it and deleted its neighbour, I renamed it",
         {{"Kunde", 0}, {"MesseB2", 1}, {"PresseA", 2}, {"Zeitung", 3}},
         "Kunde MesseA2 Zeitung",
         "Kunde Zeitung MesseA2",
         "Kunde MesseB2 Zeitung MesseA2",
         "MesseA2"},
        {"he renamed it and deleted its neighbour, I left both",
         {{"Kunde", 0}, {"MesseB", 1}, {"PresseA", 2}, {"Zeitung", 3}},
         "Kunde MesseA2 Zeitung",
         "Kunde Zeitung MesseA2",
         "Kunde Zeitung MesseA2",
         nullptr},
        {"he renamed it and deleted its neighbour, I deleted it",
         {{"Kunde", 0}, {"PresseA", 2}, {"Zeitung", 3}},
         "Kunde MesseA2 Zeitung",
         "Kunde Zeitung MesseA2",
         "Kunde Zeitung MesseA2",
         "MesseA2"},
        {"he renamed it as I did and deleted its neighbour",
         {{"Kunde", 0}, {"MesseA2", 1}, {"PresseA", 2}, {"Zeitung", 3}},
         "Kunde MesseA2 Zeitung",
         "Kunde MesseA2 Zeitung",
         "Kunde MesseA2 Zeitung",
         nullptr},
        {"he renamed the last and added one, I renamed the last",
         {{"Kunde", 0}, {"MesseB", 1}, {"PresseA", 2}, {"ZeitungB", 3}},
         "Kunde MesseB PresseA ZeitungA Neu",
         "Kunde MesseB PresseA ZeitungA Neu",
         "Kunde MesseB PresseA ZeitungB Neu",
         "ZeitungA"},
        {"he renamed two side by side, I renamed one of them",
         {{"Kunde", 0}, {"MesseB2", 1}, {"PresseA", 2}, {"Zeitung", 3}},
         "Kunde MesseA2 PresseA2 Zeitung",
         "Kunde MesseA2 PresseA2 Zeitung",
         "Kunde MesseB2 PresseA2 Zeitung",
         ""},
    };
    const QStringList loaded = Words("Kunde MesseB PresseA Zeitung");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MergedRows theirs = ExpectMerged(loaded, c);
        ASSERT_EQ(theirs.clashes.size(), c.maybe ? 1u : 0u);
        if (c.maybe) {
            EXPECT_EQ(theirs.clashes[0].maybe, Words(c.maybe));
        }
    }
}

// An entry he moved is no neighbour of the entries around its old place, nor of those around its
// new one: his renames and deletions there are told apart as where he moved nothing, and no entry
// that neither user deleted is lost, whoever's version wins.
TEST(SideWindowRules, HisNewOrderAroundAGapLosesNoEntry)
{
    // The list as read is "Kunde Presse Messe Zeitung Blatt Ende" (places 0 to 5).
    struct Case : MergeCase
    {
        const char* theirs; // what the one clash says he made of the entry, "?" for not known
        const char* maybe;
    } cases[] = {
        {"he renamed one and moved another to the front, I renamed the same one",
         {{"Kunde", 0}, {"Presse", 1}, {"MesseB", 2}, {"Zeitung", 3}, {"Blatt", 4}, {"Ende", 5}},
         "Zeitung Kunde Presse MesseA Blatt Ende",
         "Kunde Presse MesseA Zeitung Blatt Ende",
         "Kunde Presse MesseB Zeitung Blatt Ende",
         "MesseA",
         ""},
        {"he renamed one, deleted its neighbour and moved a third, I renamed the neighbour",
         {{"Kunde", 0}, {"Presse", 1}, {"Messe", 2}, {"Zeitung", 3}, {"BlattB", 4}, {"Ende", 5}},
         "Zeitung Kunde Presse MesseA Ende",
         "Kunde Presse Zeitung Ende MesseA",
         "Kunde Presse Zeitung BlattB Ende MesseA",
         "?",
         "MesseA"},
        {"he moved one into the gap of one he deleted, I left both",
         {{"Kunde", 0}, {"Presse", 1}, {"Messe", 2}, {"Zeitung", 3}, {"Blatt", 4}, {"Ende", 5}},
         "Kunde Ende Presse Zeitung Blatt",
         "Kunde Presse Zeitung Blatt Ende",
         "Kunde Presse Zeitung Blatt Ende",
         nullptr,
         nullptr},
    };
    const QStringList loaded = Words("Kunde Presse Messe Zeitung Blatt Ende");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MergedRows theirs = ExpectMerged(loaded, c);
        ASSERT_EQ(theirs.clashes.size(), c.theirs ? 1u : 0u);
        if (!c.theirs)
            continue;
        const RowClash& clash = theirs.clashes[0];
        EXPECT_EQ(clash.theirs.value_or(QStringLiteral("?")), QString::fromUtf8(c.theirs));
        EXPECT_EQ(clash.maybe, Words(c.maybe));
    }
}

TEST(SideWindowRules, KeywordChangesFollowTheStoredListAndKeywordsAreMadeStorable)
{
    EintragsListe list(
        QStringList{QStringLiteral("Kunde"), QStringLiteral("Messe"), QStringLiteral("kunde")});
    EXPECT_FALSE(StichwortAenderung{.keywords = {QStringLiteral("Kunde")}}.Apply(list));
    EXPECT_TRUE((StichwortAenderung{.art = StichwortAenderung::Art::Rename,
                                    .keywords = {QStringLiteral("Messe")},
                                    .renameTo = QStringLiteral("Messe 2002")}
                     .Apply(list)));
    EXPECT_TRUE((StichwortAenderung{.art = StichwortAenderung::Art::Reorder,
                                    .keywords = {QStringLiteral("kunde")},
                                    .dropRow = 0}
                     .Apply(list)));
    EXPECT_EQ(list.Entries(), (QStringList{QStringLiteral("kunde"), QStringLiteral("Kunde"),
                                           QStringLiteral("Messe 2002")}));

    EXPECT_EQ(StorableKeyword(QStringLiteral("  Ku\x1fnde\x1e\x1c ")), QStringLiteral("Kunde"));
    EXPECT_EQ(StorableKeyword(QStringLiteral(" \x1f ")), QString());
    EXPECT_EQ(StorableKeyword(QString(60, u'x')).size(), 50);
}

TEST(SideWindowRules, TheBrowserOpensOnlyWebAndMailAddressesAndKeepsTheirCase)
{
    EXPECT_EQ(BrowserAddress(QStringLiteral("www.norvex.de/Seite"))->toString(),
              QStringLiteral("http://www.norvex.de/Seite"));
    EXPECT_EQ(BrowserAddress(QStringLiteral("norvex.de/Seite"))->toString(),
              QStringLiteral("http://www.norvex.de/Seite"));
    EXPECT_EQ(BrowserAddress(QStringLiteral("https://example.org/A"))->toString(),
              QStringLiteral("https://example.org/A"));
    EXPECT_EQ(BrowserAddress(QString())->toString(), QStringLiteral("about:blank"));
    EXPECT_FALSE(BrowserAddress(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(BrowserAddress(QStringLiteral("javascript://alert(1)")));

    const auto dropped = ReadDroppedLink(QStringLiteral("https://example.org"));
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->page, HyperlinkSeite::Internet);
    EXPECT_EQ(dropped->name, QStringLiteral("example.org"));
    EXPECT_FALSE(ReadDroppedLink(QStringLiteral("Kein Link")));
    EXPECT_EQ(FinishedLink(HyperlinkSeite::EMail, QStringLiteral("a@b.de")),
              QStringLiteral("mailto:a@b.de"));
    EXPECT_EQ(FinishedLink(HyperlinkSeite::EMail, QStringLiteral("mailto:a@b.de")),
              QStringLiteral("mailto:a@b.de"));
}

TEST(SideWindowRules, ATextModuleShowsItsBreaksAsSignsButKeepsABackslashAsTyped)
{
    EXPECT_EQ(DisplayedTextModule(QStringLiteral("Zeile 1\r\nZeile\t2")),
              QStringLiteral("Zeile 1\u21b5Zeile\u21922"));
    // The raw text is what is stored and handed over; a typed "\n" shows as typed, unlike a
    // line break.
    EXPECT_EQ(DisplayedTextModule(QStringLiteral("C:\\neu")), QStringLiteral("C:\\neu"));
    EXPECT_NE(DisplayedTextModule(QStringLiteral("a\nb")),
              DisplayedTextModule(QStringLiteral("a\\nb")));
}

TEST(SideWindowRules, AnEntryIsCutToWhatItsFieldStoresWithEachLineBreakAsTwoCharacters)
{
    struct Case
    {
        QString entry;
        int length;
        QString kept;
    } cases[] = {
        {QStringLiteral("abcdef"), 4, QStringLiteral("abcd")},
        {QStringLiteral("ab\ncd"), 5, QStringLiteral("ab\nc")},
        {QStringLiteral("ab\ncd"), 3, QStringLiteral("ab")}, // the break would need two
        {QStringLiteral("ab\r\ncd"), 3, QStringLiteral("ab")},
        {QStringLiteral("ab\r\ncd"), 6, QStringLiteral("ab\r\ncd")},
        {QStringLiteral("C:\\neu"), 6, QStringLiteral("C:\\neu")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitToStoredLength(c.entry, c.length), c.kept) << c.entry.toStdString();
}

// A keyword's or a text module's box holds the longest entry: the dialog that asks for one keeps
// one size, fixed before it shows, and so has no resize strip under its buttons.
TEST(SideWindowRules, TheEntryDialogKeepsOneSize)
{
    for (const bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine ? "text module" : "keyword");
        EintragEingabeDialog dialog({.title = QStringLiteral("Textbaustein anlegen"),
                                     .maxLength = 254,
                                     .multiLine = multiLine},
                                    nullptr);
        dialog.show();
        QApplication::processEvents();
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        EXPECT_EQ(dialog.size(), dialog.maximumSize());
        dialog.hide();
    }
}

TEST(SideWindowRules, PastedSecondaryValuesAreReadInTheirStoredForms)
{
    const dbase::Field number{"UMSATZ", dbase::FieldType::Numeric, 8, 2};
    const dbase::Field date{"SEIT", dbase::FieldType::Date, 8};
    const dbase::Field logical{"AKTIV", dbase::FieldType::Logical, 1};
    const dbase::Field text{"NAME", dbase::FieldType::Character, 4};
    struct Case
    {
        const dbase::Field* field;
        const char* value;
        std::optional<std::string> stored;
    } cases[] = {
        {&number, "   12.50", "   12.50"},
        {&number, "1234567.5", std::nullopt},
        {&number, "12,50", std::nullopt},
        {&date, "20261201", "20261201"},
        {&date, "01.12.2026", std::nullopt},
        {&logical, "T", "Y"},
        {&logical, "N", "N"},
        {&logical, "?", std::nullopt},
        {&text, "Meier", "Meie"},
        {&text, "Al", "Al  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredFromTransfer(*c.field, QString::fromLatin1(c.value)), c.stored) << c.value;
}
