/*
 * Checks replacing at three levels: on one string, on the typed value of a field, and in whole
 * address files through the replace dialog. The dialog tests write a sample file, start the
 * program on it, register the messages they expect and a handler that operates the dialog, and
 * then trigger the command. The handler has to be registered first, because it acts while the
 * command has the dialog open. Results are read back from the table, which has one current record:
 * a read through Record() concerns the record of the last Go().
 */
#include "search/Ersetzen.h"

#include "addressfile/FieldValue.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/mask/MaskTable.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/fields/RollenText.h"
#include "foundation/GermanText.h"
#include "foundation/Numbers.h"
#include "foundation/controls/combos/LHistoryCombo.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Search.h"
#include "search/ErsetzenDialog.h"
#include "search/FelderTabelle.h"
#include "search/NebenSuche.h"
#include "search/VolltextDialog.h"
#include "support/ModalDriver.h"
#include "support/ReplaceDialog.h"
#include "support/app/AppFixture.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace {

// One row of the table below: a text, the search with its three options, and what must come out.
// The strings are UTF-8 and are decoded before use.
struct Fall
{
    const char* text;
    const char* search;
    const char* replacement;
    bool matchCase;
    bool wholeWord;
    bool wholeField;
    const char* expected;
    // Matches replaced, not texts changed: "aa" with each "a" removed counts 2.
    int count;
};

} // namespace

TEST(Ersetzen, ReplacesEveryMatchAsTheOptionsSay)
{
    // "ab ab ab" counts 3 because the inserted "abab" is not searched again. A whole word ends at
    // the dot of "Str. 5" but not inside "Strasse". An empty search with the whole-field option
    // matches an empty text and nothing else, so "x" stays.
    const Fall faelle[] = {
        // Removing a match does not skip the character after it.
        {"aa", "a", "", false, false, false, "", 2},
        {"Müller, MÜLLER", "müller", "Meier", false, false, false, "Meier, Meier", 2},
        {"Müller, MÜLLER", "Müller", "Meier", true, false, false, "Meier, MÜLLER", 1},
        {"Str. 5", "Str", "Straße", false, true, false, "Straße. 5", 1},
        {"Strasse", "Str", "Straße", false, true, false, "Strasse", 0},
        {"Müller", "M", "X", false, true, false, "Müller", 0},
        {"ab ab ab", "ab", "abab", false, false, false, "abab abab abab", 3},
        {"", "", "leer", false, false, true, "leer", 1},
        {"x", "", "leer", false, false, true, "x", 0},
        {"berlin", "BERLIN", "Bonn", false, false, true, "Bonn", 1},
        {"Berlin-Mitte", "Berlin", "Bonn", false, false, true, "Berlin-Mitte", 0},
    };
    for (const Fall& f : faelle) {
        // Each row gets an object of its own, so that Count() tells the matches of this row's
        // single InText() call.
        Ersetzen ersetzen({QString::fromUtf8(f.search), QString::fromUtf8(f.replacement),
                           f.matchCase, f.wholeWord, f.wholeField});
        EXPECT_EQ(ersetzen.InText(QString::fromUtf8(f.text)), QString::fromUtf8(f.expected))
            << f.text << " / " << f.search;
        EXPECT_EQ(ersetzen.Count(), f.count) << f.text << " / " << f.search;
    }
}

// ReplaceableText turns stored bytes into the text that is searched, and ReplacedValue turns the
// changed text back into bytes, or gives no value where the field cannot hold it. A stored
// 20030201 is searched as 01.02.2003; changed to 02.02.2003 it is stored as 20030202.
TEST(Ersetzen, StoresOnlyValidValuesOfDatesNumbersAndLogicals)
{
    const dbase::Field date{"GEBURT", dbase::FieldType::Date, 8, 0, 0};
    const dbase::Field number{"UMSATZ", dbase::FieldType::Numeric, 12, 2, 0};
    const dbase::Field logical{"AKTIV", dbase::FieldType::Logical, 1, 0, 0};
    EXPECT_EQ(ReplaceableText(date, "20030201"), QStringLiteral("01.02.2003"));
    EXPECT_EQ(ReplacedValue(date, QStringLiteral("02.02.2003")), std::string("20030202"));
    // An emptied date is valid and is stored as eight blanks, the width of the field; only a text
    // that is no date is refused.
    EXPECT_EQ(ReplacedValue(date, QString()), std::string(8, ' '));
    EXPECT_FALSE(ReplacedValue(date, QStringLiteral("keins")));
    // The point groups thousands and the comma starts the decimals. The value is written with the
    // field's two decimals and set to the right: seven characters after five blanks fill the width
    // of 12.
    EXPECT_EQ(ReplacedValue(number, QStringLiteral("1.234,5")), std::string("     1234.50"));
    EXPECT_FALSE(ReplacedValue(number, QStringLiteral("zwölf")));
    EXPECT_FALSE(ReplacedValue(number, QStringLiteral("1,2,3")));
    // A stored T is searched as Y, so a search for "T" would not meet it.
    EXPECT_EQ(ReplaceableText(logical, "T"), QStringLiteral("Y"));
    EXPECT_EQ(ReplacedValue(logical, QStringLiteral("N")), std::string("N"));
    EXPECT_FALSE(ReplacedValue(logical, QStringLiteral("Vielleicht")));
    const dbase::Field name{"NAME", dbase::FieldType::Character, 5, 0, 0};
    EXPECT_EQ(ReplacedValue(name, QStringLiteral("Meier")), std::string("Meier"));
    // Eight letters do not fit the width of 5. The value is refused whole instead of being cut to
    // "Meier", which would lose data unnoticed.
    EXPECT_FALSE(ReplacedValue(name, QStringLiteral("Meierhof")));
}

// The grid of the replace dialog and of the full-text search shows the fields as every list of
// fields does, and gives back their own names.
TEST(FelderTabelle, ShowsTheFieldsAsGermanSpellsThemAndGivesTheirNames)
{
    FelderTabelle fields;
    fields.SetFields(
        {QStringLiteral("NACHNAME"), QStringLiteral("STRASSE"), QStringLiteral("ORT")});
    // The second field given stands in the first row, second column. Only the shown text has the
    // "ß".
    EXPECT_EQ(fields.item(0, 1)->text(), u"Straße");
    fields.SelectField(QStringLiteral("STRASSE"));
    fields.SelectField(QStringLiteral("ORT"));
    // The selection returns STRASSE, not the spelling shown, since callers look fields up by their
    // own names.
    EXPECT_EQ(fields.SelectedFields(),
              QStringList({QStringLiteral("STRASSE"), QStringLiteral("ORT")}));
}

using ErsetzenWorkflow = AppFixture;

TEST_F(ErsetzenWorkflow, ReplacesInEveryRecordOnceAndStampsWhatItChanged)
{
    ASSERT_TRUE(Start({WriteSample(3000)}));
    FensterDoc& doc = Doc();
    AdressTabelle& table = *doc.Table();
    const int name = *table.FieldIndex(QStringLiteral("NACHNAME"));
    const int changedOn = *table.FieldIndex(QString::fromLatin1(SystemFields::kChangedOn));
    // Each A of the surnames, which the sort uses: a run that walked the sort would meet moved
    // records again, or miss some.
    std::vector<QString> before(table.Table().RecCount() + 1);
    int expected = 0;
    // Record numbers start at 1. The vector has one element more than there are records, so that
    // the number is the index and element 0 stays unused.
    for (std::uint32_t recNo = 1; recNo < before.size(); ++recNo) {
        // Go() yields something that tests true when it fails, hence the inverted check.
        ASSERT_FALSE(table.Table().Go(recNo));
        before[recNo] = cp1252::Decode(table.Record().Text(name));
        // Upper case brings "a" and "A" into one count, as the run is expected to ignore case.
        expected += int(MakeUpperGerman(before[recNo]).count(u'A'));
    }
    // The count in the closing message is grouped as every count of the program.
    ASSERT_GE(expected, 1000);

    // With at least 1000 matches the number is long enough to show its grouping.
    Messages().ExpectContaining(text::ReplacedFound.Str() + GroupedNumber(expected) +
                                text::ReplacedTimes.Str());
    WhenShown<ErsetzenDialog>([](ErsetzenDialog& dialog) {
        ReplaceInOneField(dialog, QStringLiteral("a"), QStringLiteral("zz"),
                          QStringLiteral("NACHNAME"));
        // A second selected field would add its own matches to the count and change data that the
        // test does not compare.
        EXPECT_EQ(dialog.findChild<FelderTabelle*>()->SelectedFields(),
                  QStringList{QStringLiteral("NACHNAME")});
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::Replace));
    EXPECT_TRUE(Messages().Done());

    // The stamp is compared as the table stores it, year first and without separators.
    const std::string today = QDate::currentDate().toString(u"yyyyMMdd").toStdString();
    for (std::uint32_t recNo = 1; recNo < before.size(); ++recNo) {
        ASSERT_FALSE(table.Table().Go(recNo));
        QString want = before[recNo];
        want.replace(u'a', QStringLiteral("zz"), Qt::CaseInsensitive);
        // Each match makes the name one character longer: "Adam" becomes "zzdzzm". A name that
        // would pass 30 characters is expected to keep its old text whole, with none of its
        // matches replaced.
        if (want.size() > 30)
            want = before[recNo];
        EXPECT_EQ(cp1252::Decode(table.Record().Text(name)), want);
        if (want != before[recNo]) {
            EXPECT_EQ(table.Record().Text(changedOn), today);
        }
    }
}

TEST_F(ErsetzenWorkflow, RefusesASearchThatChangesNothing)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    // One message for each refused attempt, in the order of the two accept() calls below.
    Messages().Expect(text::NoReplaceTerm).Expect(text::ReplacementUnchanged);
    WhenShown<ErsetzenDialog>([](ErsetzenDialog& dialog) {
        const auto combos = dialog.findChildren<LHistoryCombo*>();
        // The whole-field option has to be off, because with it an empty search is a valid one
        // that finds empty fields.
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            box->setChecked(false);
        combos[0]->setCurrentText(QString());
        combos[1]->setCurrentText(QStringLiteral("x"));
        dialog.accept();
        // The refused accept() leaves the dialog open, so the same dialog serves for the second
        // attempt. The first combo holds the search, the second the replacement.
        combos[0]->setCurrentText(QStringLiteral("Berlin"));
        combos[1]->setCurrentText(QStringLiteral("Berlin"));
        dialog.accept();
        // Both attempts were refused, so the dialog must be closed here for the command to return.
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::Replace));
    EXPECT_TRUE(Messages().Done());
}

TEST_F(ErsetzenWorkflow, WhileTheMaskIsLockedOffersNoProtectedField)
{
    const QString path = WriteSample(20);
    std::vector<MaskObject> objects;
    {
        // The block ends the life of the open mask table before the same mask is written again
        // below.
        auto mask = MaskTable::Open(path);
        ASSERT_TRUE(mask);
        objects = *mask->Read();
    }
    bool owned = false;
    for (MaskObject& object : objects) {
        // Only the first card gets an owner; the others stay as the sample has them.
        if (object.kind == MaskKind::Card && !owned) {
            object.owner = QStringLiteral("Meier");
            owned = true;
        }
        if (object.field == u"NACHNAME")
            object.access = MaskAccess::ReadOnly;
        // TELEFON is hidden in role set 9 alone, so the field keeps its access in other role sets.
        if (object.field == u"ORT" || (object.roleSet == 9 && object.field == u"TELEFON"))
            object.access = MaskAccess::Invisible;
    }
    ASSERT_TRUE(WriteMaskTable(path, objects));
    ASSERT_TRUE(Start({path}));
    // The expectations below hold only while the protection is locked.
    ASSERT_FALSE(Doc().ProtectionUnlocked());
    const QStringList fields = ErsetzenDialog::ReplaceableFields(Doc());
    // A field left open must be offered; otherwise an empty list would pass the checks that
    // follow.
    EXPECT_TRUE(fields.contains(u"VORNAME"));
    // NACHNAME is read-only and ORT invisible. KUNDENNR has no access set by this test, which
    // besides access changes only the owner of the first card.
    for (const char* hidden : {"NACHNAME", "ORT", "KUNDENNR"}) {
        EXPECT_FALSE(fields.contains(QString::fromLatin1(hidden))) << hidden;
    }
    // A hidden field of the secondary addresses is no operand of the full-text search.
    const std::optional<NebenSuche> secondary = NebenSuche::Open(Doc());
    ASSERT_TRUE(secondary);
    // NAME shows that the list is filled, so that the missing TELEFON means something.
    EXPECT_TRUE(secondary->TextOperands().contains(u"KUNDEN_->NAME"));
    EXPECT_FALSE(secondary->TextOperands().contains(u"KUNDEN_->TELEFON"));
}

// Folding the field table out and in again gives the dialog back the size it opened with, with
// the layout's own margin under its lowest controls; the dialog keeps its place as it folds out
// and in, so that the button just clicked stays under the mouse. Folded or not, it
// keeps that one size: no resize strip, no room to drag into. The full-text search shares the
// field table and its fold.
TEST_F(ErsetzenWorkflow, FoldingTheFieldsOutAndInKeepsTheSizeItOpenedWith)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const auto foldOutAndIn = [](QDialog& dialog) {
        // Pending layout and resize events must be handled before the geometry is read, here and
        // after each click.
        QApplication::processEvents();
        const QRect opened = dialog.geometry();
        // Equal minimum and maximum sizes are what makes the window's size fixed.
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "folded";
        QPushButton* toggle = nullptr;
        // The button is found by the label it has while folded, so the dialog must open folded.
        // The pointer is kept for the later clicks.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == text::FieldsExpand.Str())
                toggle = button;
        ASSERT_TRUE(toggle);
        const QRect grownAt = [&] {
            toggle->click();
            QApplication::processEvents();
            return dialog.geometry();
        }();
        EXPECT_GT(grownAt.height(), opened.height());
        EXPECT_EQ(grownAt.topLeft(), opened.topLeft()) << "unfolded";
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "unfolded";
        EXPECT_EQ(dialog.size(), dialog.minimumSize()) << "unfolded";
        toggle->click();
        QApplication::processEvents();
        EXPECT_EQ(dialog.geometry(), opened) << grownAt.height();
        EXPECT_EQ(dialog.maximumSize(), opened.size());
        // A second round finds a size that creeps with each fold, which a single round could miss.
        toggle->click();
        QApplication::processEvents();
        EXPECT_EQ(dialog.geometry(), grownAt);
        toggle->click();
        QApplication::processEvents();
        EXPECT_EQ(dialog.geometry(), opened);
        // Under the lowest control the layout's bottom margin is left.
        int lowest = 0;
        // Only direct children count, since geometry() is relative to the parent, and only visible
        // ones, since the folded table takes no room.
        for (QWidget* child : dialog.findChildren<QWidget*>())
            if (child->isVisible() && child->parentWidget() == &dialog)
                lowest = std::max(lowest, child->geometry().bottom());
        // QRect::bottom() is the last row inside the rectangle, so the dialog's own last row is
        // height() - 1. At a height of 200 and a lowest row of 188, 11 rows are left.
        EXPECT_GE(dialog.height() - 1 - lowest, dialog.layout()->contentsMargins().bottom());
        dialog.reject();
    };
    WhenShown<ErsetzenDialog>([&](ErsetzenDialog& dialog) { foldOutAndIn(dialog); });
    ASSERT_TRUE(Trigger(command::Replace));
    WhenShown<VolltextDialog>([&](VolltextDialog& dialog) { foldOutAndIn(dialog); });
    ASSERT_TRUE(Trigger(command::FullTextSearch));
}

// A record whose notes, keywords or documents cannot be read (the memo file cut short) takes no
// change: the run passes over it, changes every other record, and its closing message is a
// warning that names the first record passed over, how many, and the memo file.
TEST_F(ErsetzenWorkflow, PassesOverRecordsWhoseMemoCannotBeReadAndNamesThem)
{
    const QString path = StartOverACutMemoFile(60);
    ASSERT_FALSE(path.isEmpty());
    const QString memo = QFileInfo(path).path() + QStringLiteral("/Kunden.dbt");
    FensterDoc& doc = Doc();
    AdressTabelle& table = *doc.Table();
    const int name = *table.FieldIndex(QStringLiteral("NACHNAME"));
    std::vector<QString> before(table.Table().RecCount() + 1);
    std::vector<bool> unreadable(before.size());
    int left = 0;
    int changed = 0;
    int readableAfterFirst = 0;
    QStringList names; // of those passed over; the range runs in the order of the sort
    for (std::uint32_t recNo = 1; recNo < before.size(); ++recNo) {
        ASSERT_FALSE(table.Table().Go(recNo));
        before[recNo] = cp1252::Decode(table.Record().Text(name));
        // The search is for a small "e" with matching case, so other records count neither as
        // changed nor as passed over.
        if (!before[recNo].contains(u'e'))
            continue;
        unreadable[recNo] = UnreadableMemo(table.Record()).has_value();
        // The increment yields at least 1 and so never stops the condition; it counts the record
        // as its name is noted.
        if (unreadable[recNo] && ++left)
            names << RecordDisplayName(table.Table(), doc.Mask());
        if (!unreadable[recNo]) {
            ++changed;
            // Counts records to be changed that follow an unreadable one by number. At least one
            // is required, so that a run that stopped at the first fault would be noticed.
            readableAfterFirst += left > 0 ? 1 : 0;
        }
    }
    ASSERT_GE(left, 2);
    ASSERT_GE(readableAfterFirst, 1);
    const QString leftOut = text::RecordsLeftOut.Str().arg(QString::number(left));
    // The expected text is cut before the second placeholder, whose value is not worked out
    // beforehand.
    Messages().ExpectContaining(text::RecordsChangedCount.Str().arg(changed) +
                                leftOut.left(leftOut.indexOf(u"%2")));
    WhenShown<ErsetzenDialog>([](ErsetzenDialog& dialog) {
        ReplaceInOneField(dialog, QStringLiteral("e"), QStringLiteral("E"),
                          QStringLiteral("NACHNAME"));
        // Matching case must be on, as the counts above were taken from small "e" alone.
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
            if (box->text() == text::MatchCase.Str())
                box->setChecked(true);
        }
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::Replace));
    EXPECT_TRUE(Messages().Done());
    const Message& said = Messages().Shown().back();
    EXPECT_EQ(said.icon, Icon::Warning);
    EXPECT_TRUE(said.text.endsWith(memo));
    // Takes what stands between the first German quotes: from "a „Meier“ b" the first step leaves
    // "Meier“ b", the second "Meier".
    const QString first = said.text.section(u'„', 1).section(u'“', 0, 0);
    // Any of the collected names will do: they were gathered by record number, while the run
    // follows the sort and may meet another one first.
    EXPECT_TRUE(names.contains(first)) << first.toStdString();
    for (std::uint32_t recNo = 1; recNo < before.size(); ++recNo) {
        ASSERT_FALSE(table.Table().Go(recNo));
        QString want = before[recNo];
        // "E" is as long as "e", so no name can outgrow its field here; only an unreadable memo
        // keeps a name from changing.
        if (!unreadable[recNo])
            want.replace(u'e', u'E');
        EXPECT_EQ(cp1252::Decode(table.Record().Text(name)), want) << recNo;
    }
}
