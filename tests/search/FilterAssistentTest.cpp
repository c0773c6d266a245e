/*
 * Drives the filter assistant through its own controls and checks the filter text it writes, the
 * input it refuses, its questions before closing and its template files. Controls finds the
 * widgets and adds conditions through them, and the dialog joins these in its editor. Where a test
 * also runs the finished filter, Loop works out the expected hits by reading the records one by
 * one, so the query is checked against plain C++ and not against itself. Expected messages are
 * announced through Messages() before the step that raises them.
 */
#include "addresswindow/FensterDoc.h"
#include "foundation/GermanText.h"
#include "platform/Windows1252.h"
#include "resources/commands/FilterAssistant.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/Search.h"
#include "search/FilterAssistentDialog.h"
#include "search/NebenSuche.h"
#include "search/SuchAusdruck.h"
#include "search/SuchLauf.h"
#include "support/DiskRoom.h"
#include "support/app/AppFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>

#include <optional>

namespace {

// The assistant's controls, found as a user finds them.
struct Controls
{
    // The constructor goes on from this list's parent, so some list in the dialog must hold the
    // name passed as `offered`.
    QListWidget* fields = nullptr;
    QListWidget* conditions = nullptr;
    QLineEdit* value = nullptr;
    QPlainTextEdit* editor = nullptr;
    QAction* add = nullptr;
    // Checked for null only in the test that switches to the secondary addresses; the others don't
    // use it.
    QAction* secondary = nullptr;

    // Recognises the page by an entry of its field list: "Nachname" leads to the address fields,
    // "Funktion" to the secondary addresses. The list of conditions, the value and the editor are
    // then looked up below that page, so controls of the same type on other pages are not taken by
    // mistake.
    explicit Controls(FilterAssistentDialog& dialog,
                      const QString& offered = QStringLiteral("Nachname"))
    {
        for (QListWidget* list : dialog.findChildren<QListWidget*>()) {
            if (!list->findItems(offered, Qt::MatchExactly).isEmpty())
                fields = list;
        }
        // The controls on the page of the address fields.
        QWidget* page = fields->parentWidget();
        // The list of conditions is known by its ten rows alone. A condition added to or taken
        // from the dialog needs this number changed, and the row numbers passed to Add checked.
        for (QListWidget* list : page->findChildren<QListWidget*>()) {
            if (list->count() == 10)
                conditions = list;
        }
        value = page->findChild<QLineEdit*>();
        editor = page->findChild<QPlainTextEdit*>();
        // Actions are looked for in the whole dialog, not on the page, and told apart by their
        // menu text.
        for (QAction* action : dialog.findChildren<QAction*>()) {
            if (action->text() == command::AddCondition.MenuText())
                add = action;
            if (action->text() == command::GoSecondary.MenuText())
                secondary = action;
        }
    }

    // Adds one condition through the controls. `condition` is the row in the list: 1 asks for a
    // text contained in the field, 2 for equality, 8 for a filled field and 9 for an empty one.
    // Rows 8 and 9 take no value.
    void Add(const QString& field, int condition, const QString& text)
    {
        // `field` is the display name, not the column's name, and must be listed, since first()
        // needs a non-empty result.
        fields->setCurrentItem(fields->findItems(field, Qt::MatchExactly).first());
        conditions->setCurrentRow(condition);
        // Set in each call, also when empty, so that no value of the previous condition is left
        // over.
        value->setText(text);
        add->trigger();
    }
};

// Gives the numbers of the records for which `test` holds, in the order of the sort in use. That
// order matters, because the tests compare the result with FoundRecords() element by element.
std::vector<std::uint32_t> Loop(AdressTabelle& table,
                                const std::function<bool(dbase::RecordBuffer&)>& test)
{
    std::vector<std::uint32_t> expected;
    EXPECT_FALSE(
        table.Index()->Walk(*table.SortTag(), false, [&](std::string_view, std::uint32_t recNo) {
            expected.push_back(recNo);
            return true;
        }));
    // erase_if keeps the order of what remains, so the sort's order survives the filtering.
    std::erase_if(expected, [&](std::uint32_t recNo) {
        EXPECT_FALSE(table.Table().Go(recNo));
        return !test(table.Record());
    });
    return expected;
}

// Strips the blanks that fill a field up to its width, so that a blank field counts as empty here
// as it does in the term ''=TRIM(TITEL).
QString Trimmed(const dbase::RecordBuffer& record, int field)
{
    return cp1252::Decode(record.Text(field)).trimmed();
}

} // namespace

using FilterAssistent = AppFixture;

TEST_F(FilterAssistent, BuildsConditionsThatFindWhatALoopFinds)
{
    ASSERT_TRUE(Start({WriteSample(300)}));
    FensterDoc& doc = Doc();
    AdressTabelle& table = *doc.Table();
    const int name = *table.FieldIndex(QStringLiteral("NACHNAME"));
    const int title = *table.FieldIndex(QStringLiteral("TITEL"));
    const int mail = *table.FieldIndex(QStringLiteral("EMAIL"));

    FilterAssistentDialog dialog(doc, nullptr);
    Controls controls(dialog);
    ASSERT_TRUE(controls.fields && controls.conditions && controls.value && controls.editor &&
                controls.add);
    // E_MAIL-like names are offered under their display name and written by their own.
    controls.Add(QStringLiteral("Nachname"), 1, QStringLiteral("er"));
    controls.Add(QStringLiteral("Titel"), 9, {});
    // The value is upper-cased and compared with UPPER() of the field, which makes the condition
    // ignore case. The second condition is joined with .AND. and starts a new line.
    EXPECT_EQ(controls.editor->toPlainText(),
              QStringLiteral("'ER'$UPPER(NACHNAME).AND.\n''=TRIM(TITEL)"));
    // Without clearing, the next condition would be joined to the two already there.
    controls.editor->clear();
    // The street is offered as German spells it, as every list of fields offers it.
    EXPECT_TRUE(controls.fields->findItems(QStringLiteral("Strasse"), Qt::MatchExactly).isEmpty());
    ASSERT_EQ(controls.fields->findItems(QStringLiteral("Straße"), Qt::MatchExactly).size(), 1);
    controls.Add(QStringLiteral("Straße"), 1, QStringLiteral("weg"));
    EXPECT_EQ(controls.editor->toPlainText(), QStringLiteral("'WEG'$UPPER(STRASSE)"));
    controls.editor->clear();
    controls.Add(QStringLiteral("Email"), 8, {});
    controls.Add(QStringLiteral("Nachname"), 1, QStringLiteral("er"));
    controls.Add(QStringLiteral("Titel"), 9, {});

    // The filter was changed and not saved, so accepting asks. "No" leaves it unsaved but still
    // accepts the dialog.
    Messages().Expect(text::SaveChanges, Answer::No);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const std::optional<QString> query = DescriptionQuery(
        dialog.Result(), Verknuepfung::FromSettings(), table.Fields(), std::nullopt);
    ASSERT_TRUE(query);
    // The same three conditions in C++: the name contains "er" in any case, the title is empty,
    // the e-mail is filled.
    const auto expected = Loop(table, [&](dbase::RecordBuffer& r) {
        return MakeUpperGerman(Trimmed(r, name)).contains(u"ER") && Trimmed(r, title).isEmpty() &&
               !Trimmed(r, mail).isEmpty();
    });
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(RunSearch(doc, *query, dialog.Result()), SuchErgebnis::Found);
    EXPECT_EQ(doc.FoundRecords(), expected);
}

TEST_F(FilterAssistent, EveryToolButtonStaysVisibleAtTheSmallestWidth)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    FilterAssistentDialog dialog(Doc(), nullptr);
    dialog.show();
    // The list is built once, before the first resize. The width of 1 is raised by Qt to the
    // smallest the dialog allows.
    for (const QSize size : {dialog.size(), QSize(1, dialog.height())}) {
        dialog.resize(size);
        QCoreApplication::processEvents();
        auto* toolBar = dialog.findChild<QToolBar*>();
        ASSERT_TRUE(toolBar);
        int buttons = 0;
        for (QAction* action : toolBar->actions()) {
            if (action->isSeparator())
                continue;
            QWidget* button = toolBar->widgetForAction(action);
            ASSERT_TRUE(button);
            // A tool bar that is too narrow hides the buttons that don't fit behind an extension
            // button, and these would fail here.
            EXPECT_TRUE(button->isVisible()) << action->text().toStdString();
            EXPECT_FALSE(action->toolTip().isEmpty());
            ++buttons;
        }
        // Counting keeps the test from passing on a tool bar that has lost buttons.
        EXPECT_EQ(buttons, 14);
    }
}

// The menus name the keys that do their entries: Enter adds the condition, Entf excludes the
// keyword or document the list shows selected.
TEST_F(FilterAssistent, MenusShowTheKeysOfAddingAndExcluding)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    FilterAssistentDialog dialog(Doc(), nullptr);
    QStringList shown;
    for (const QMenu* menu : dialog.findChildren<QMenu*>()) {
        for (const QAction* action : menu->actions()) {
            // In a menu text the key stands after the tab, so section() with index 1 gives just
            // "Enter" or "Entf".
            if (action->data() == command::JoinNot.id || action->data() == command::AddCondition.id)
                shown << menu->title() + u'>' + action->text().section(u'\t', 1);
        }
    }
    // Sorted, so the result doesn't depend on the order in which the menus are found. An entry
    // shown in a second menu would make the list longer and fail.
    shown.sort();
    EXPECT_EQ(shown, QStringList({text::MenuEditing.Str() + QStringLiteral(">Enter"),
                                  text::MenuJoin.Str() + QStringLiteral(">Entf")}));
}

TEST_F(FilterAssistent, EscapeAndClosingAskForAChangedFilter)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    {
        // Escape is the close command: a changed filter is not dropped unasked.
        FilterAssistentDialog dialog(Doc(), nullptr);
        Controls controls(dialog);
        controls.Add(QStringLiteral("Nachname"), 1, QStringLiteral("er"));
        dialog.show();
        Messages().Expect(text::SaveChanges, Answer::Cancel);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Cancelling the question keeps the dialog open with its filter, so the same key can ask
        // again.
        EXPECT_TRUE(dialog.isVisible());
        Messages().Expect(text::SaveChanges, Answer::No);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        // Unchanged, it ends at once.
        FilterAssistentDialog dialog(Doc(), nullptr);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    }
    FilterAssistentDialog dialog(Doc(), nullptr);
    Controls controls(dialog);
    controls.Add(QStringLiteral("Nachname"), 1, QStringLiteral("er"));
    dialog.show();
    Messages().Expect(text::SaveChanges, Answer::Cancel);
    // The same question must come when the dialog is closed by its command and by the window
    // itself, not just by Escape.
    dialog.OnClose();
    EXPECT_TRUE(dialog.isVisible());
    Messages().Expect(text::SaveChanges, Answer::No);
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Messages().Done());
}

TEST_F(FilterAssistent, RefusesIncompleteConditions)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    FilterAssistentDialog dialog(Doc(), nullptr);
    Controls controls(dialog);
    Messages().Expect(text::NoComparisonValue);
    // Blanks alone count as no value.
    controls.Add(QStringLiteral("Nachname"), 1, QStringLiteral("  "));
    Messages().Expect(text::NoConditionChosen);
    controls.Add(QStringLiteral("Nachname"), 0, QStringLiteral("x"));
    Messages().Expect(text::BlankOnlyForText);
    controls.Add(QStringLiteral("Notizen"), 9, {});
    // None of the three refused conditions may have left a trace in the editor.
    EXPECT_TRUE(controls.editor->toPlainText().isEmpty());
    Messages().Expect(text::NoCriteriaDefined);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // A part that escapes its parentheses is no filter.
    controls.editor->setPlainText(QStringLiteral("'A'$NACHNAME).OR.(.T."));
    // Put between the query's parentheses, this text would read ('A'$NACHNAME).OR.(.T.), which is
    // true for each record.
    Messages().Expect(text::FilterFileInvalid);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(FilterAssistent, TemplatesKeepTheExpressionAndTheOneSavedLastIsTheCurrentOne)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    FensterDoc& doc = Doc();
    const QString a = Folder() + QStringLiteral("/a.flt");
    const QString b = Folder() + QStringLiteral("/b.flt");
    {
        FilterAssistentDialog dialog(doc, nullptr);
        Controls controls(dialog);
        // The apostrophe in the name makes the assistant write the literal in double quotes.
        controls.Add(QStringLiteral("Nachname"), 2, QStringLiteral("O'Brien"));
        EXPECT_TRUE(dialog.WriteTemplate(a));
    }
    {
        // A file with secondary addresses gets the fifth part, also when it is empty.
        QFile written(a);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // Four separators divide five parts.
        EXPECT_EQ(written.readAll().count('\x1C'), 4);
    }
    FilterAssistentDialog dialog(doc, nullptr);
    Controls controls(dialog);
    ASSERT_TRUE(dialog.OpenTemplate(a));
    EXPECT_EQ(controls.editor->toPlainText(), QStringLiteral("\"O'BRIEN\"=UPPER(NACHNAME)"));
    EXPECT_EQ(dialog.TemplatePath(), a);

    // Another file's template is refused.
    QFile other(b);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // Three separators make a complete file of four parts, so it is the foreign address file in
    // the first part that gets it refused.
    other.write("/ANDERE/DATEI.TVN\x1C'X'$NACHNAME\x1C\x1C");
    other.close();
    Messages().ExpectContaining(QStringLiteral("/ANDERE/DATEI.TVN"));
    EXPECT_FALSE(dialog.OpenTemplate(b));
    // A refused template leaves the path of the one opened before.
    EXPECT_EQ(dialog.TemplatePath(), a);
}

TEST_F(FilterAssistent, ConditionsOnTheSecondaryAddressesFindTheirAddresses)
{
    ASSERT_TRUE(Start({WriteSample(60)}));
    FensterDoc& doc = Doc();
    FilterAssistentDialog dialog(doc, nullptr);
    Controls controls(dialog, QStringLiteral("Funktion"));
    ASSERT_TRUE(controls.secondary && controls.fields);
    // Conditions must be added on the page of the secondary addresses, so the assistant is
    // switched there first.
    controls.secondary->trigger();
    controls.Add(QStringLiteral("Funktion"), 2, QStringLiteral("Einkauf"));
    EXPECT_EQ(controls.editor->toPlainText(), QStringLiteral("'EINKAUF'=UPPER(KUNDEN_->FUNKTION)"));
    Messages().Expect(text::SaveChanges, Answer::No);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    AdressTabelle& table = *doc.Table();
    const int firm = *table.FieldIndex(QStringLiteral("FIRMA"));
    // The sample gives every firm a secondary address "Einkauf".
    const auto expected =
        Loop(table, [&](dbase::RecordBuffer& r) { return !Trimmed(r, firm).isEmpty(); });
    ASSERT_FALSE(expected.empty());
    // As the assistant's command runs it.
    ASSERT_EQ(RunDescription(doc, dialog.Result()), SuchErgebnis::Found);
    EXPECT_EQ(doc.FoundRecords(), expected);
}

// A template that cannot be saved (its folder on a disk with no room, or gone) is named on a line
// of its own with why, that a template stored under that name stays as it was, and what to do,
// with the warning icon.
TEST_F(FilterAssistent, ATemplateThatCannotBeSavedSaysWhyAndWhatStays)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    const QString stored = Folder() + QStringLiteral("/a.flt");
    FilterAssistentDialog dialog(Doc(), nullptr);
    Controls controls(dialog);
    controls.Add(QStringLiteral("Nachname"), 2, QStringLiteral("Meier"));
    ASSERT_TRUE(dialog.WriteTemplate(stored));
    QFile before(stored);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    // Changes the filter after the first save, so an overwritten file would differ from the bytes
    // kept above.
    controls.Add(QStringLiteral("Vorname"), 2, QStringLiteral("Anna"));

    // The folder "weg" is not created, which makes this the case of the missing folder.
    const QString gone = Folder() + QStringLiteral("/weg/b.flt");
    const struct
    {
        QString path;
        QString after;
    } cases[] = {
        {stored, text::NoRoomLeft.Str() + u' ' + text::FilterFileKept.Str() + u' ' +
                     text::FilterSaveMakeRoom.Str()},
        {gone, text::FolderMissing.Str() + u' ' + text::FilterSaveInExistingFolder.Str()},
    };
    for (const auto& c : cases) {
        const QString expected = text::FileWriteFailed.Str() + u'\n' +
                                 QDir::toNativeSeparators(c.path) + u'\n' + c.after;
        Messages().ExpectContaining(expected);
        {
            // Holds the room limit for the save alone; it ends with this block, before the message
            // is checked and the next case runs. The condition 'MEIER'=UPPER(NACHNAME) alone has
            // 23 characters.
            std::optional<DiskRoom> full;
            if (c.path == stored)
                full.emplace(rlim_t(16));
            EXPECT_FALSE(dialog.WriteTemplate(c.path));
        }
        ASSERT_TRUE(Messages().Done());
        // ExpectContaining accepts a longer message; this comparison demands exactly this text.
        EXPECT_EQ(Messages().Shown().back().text, expected);
        EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    }
    QFile after(stored);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // The failed save must leave the stored template as it was, byte for byte.
    EXPECT_EQ(after.readAll(), bytes);
}
