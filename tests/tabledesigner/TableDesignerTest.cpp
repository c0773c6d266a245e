// The table designer on the sample file's table layouts: undo and redo step by step and the
// unchanged state only where the stored layout is, copies dragged in the grid, the checks before
// saving with field lists by name or display name, the catalogue commands and the printout.
#include "resources/commands/TableDesigner.h"

#include "addressfile/formats/Formatkatalog.h"
#include "designer/EigenschaftLeiste.h"
#include "foundation/controls/fonts/LFontDialog.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "platform/Settings.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Designer.h"
#include "resources/commands/Editing.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Designer.h"
#include "resources/texts/TableDesigner.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/Printed.h"
#include "support/app/AppFixture.h"
#include "tabledesigner/TabelleDesignerDoc.h"
#include "tabledesigner/TabelleDesignerGrid.h"
#include "tabledesigner/TabelleLayoutDruck.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTest>

namespace {

// Each test gets its own fixture object, so the path and the refusal count start afresh. The tests
// call the document directly for single edits and use Trigger or Press where the command, its grey
// state or its key matters.
class TableDesigner : public AppFixture
{
protected:
    // The designer works on a running program with a file open, so the sample is written, the
    // program started on it and the designer opened by its command, in that order. The hook comes
    // last: refusals during the start are not counted.
    void SetUp() override
    {
        AppFixture::SetUp();
        m_path = WriteSample(5);
        ASSERT_TRUE(Start({m_path}));
        ASSERT_TRUE(Trigger(command::DesignTables));
        ASSERT_NE(Designer(), nullptr);
        SetRefusalHook([this](Refusal) { ++m_refusals; });
    }
    // The hook holds this fixture's address, so it is emptied before the object goes. The designer
    // is closed next, because the base class then closes the main window.
    void TearDown() override
    {
        SetRefusalHook({});
        // An open designer would make closing the program ask first.
        if (TabelleDesignerDoc* designer = Designer())
            designer->CloseDesigner(false);
        QApplication::processEvents();
        AppFixture::TearDown();
    }

    // Looked up afresh at each call, so a designer that was closed gives null here and not a stale
    // pointer.
    TabelleDesignerDoc* Designer()
    {
        const auto open = Documents::OfKind(DocumentKind::TableDesigner);
        return open.empty() ? nullptr : dynamic_cast<TabelleDesignerDoc*>(open.front());
    }
    // Needs an open designer. SetUp asserts one, and a test that closes it must open it again
    // before the next use.
    TabelleDesignerDoc& D() { return *Designer(); }
    // The column must exist: the index is not checked here, and the cast would turn a negative one
    // into a huge number.
    QString Title(int column) { return D().Layout().columns[size_t(column)].title; }

    QString m_path;
    // Refusals since SetUp, or since a test last set the count back to 0.
    int m_refusals = 0;
};

} // namespace

TEST_F(TableDesigner, OpensBrowsingTheFirstLayout)
{
    EXPECT_EQ(D().Catalogue().Modus(), Designermodus::Anzeigen);
    EXPECT_FALSE(D().Catalogue().Editing());
    EXPECT_GT(D().ColumnCount(), 1);
    // The sample's catalogue starts with two layouts; the counts in the tests that add, delete or
    // import layouts build on this.
    EXPECT_EQ(D().Catalogue().Names().size(), 2);
    EXPECT_FALSE(D().CanUndo());
    // A second opening of the same catalogue is refused: its command is grey.
    EXPECT_FALSE(Trigger(command::DesignTables));
}

// Three changes are made in a fixed order: title, width, new column. Undo must take them back from
// the last to the first, and redo must bring them back in the order they were made.
TEST_F(TableDesigner, EachUndoTakesBackOneChangeAndRedoBringsItBack)
{
    const QString first = Title(0);
    const int columns = D().ColumnCount();
    D().SetColumnTitle(0, QStringLiteral("Eins"));
    D().SetColumnWidth(0, 222);
    ASSERT_TRUE(Trigger(command::NewColumn));
    EXPECT_TRUE(D().Catalogue().Editing());
    EXPECT_EQ(D().Catalogue().Art(), Entwurfsart::Aenderung);

    // Takes back the new column alone; the width of 222 and the title must outlast it.
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(D().ColumnCount(), columns);
    EXPECT_EQ(D().Layout().columns[0].width, 222);
    EXPECT_EQ(Title(0), QStringLiteral("Eins"));
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_NE(D().Layout().columns[0].width, 222);
    EXPECT_EQ(Title(0), QStringLiteral("Eins"));

    ASSERT_TRUE(Trigger(command::Redo));
    EXPECT_EQ(D().Layout().columns[0].width, 222);
    ASSERT_TRUE(Trigger(command::Redo));
    EXPECT_EQ(D().ColumnCount(), columns + 1);
    EXPECT_FALSE(D().CanRedo());

    // On the new last column, undoing it starts the layout at its first column; elsewhere the
    // current column stays.
    D().SetCurrentColumn(columns);
    // The new column had the index `columns`, one past the last that remains, so the current
    // column cannot stay where it is.
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(D().CurrentColumn(), 0);
    D().SetCurrentColumn(2);
    ASSERT_TRUE(Trigger(command::Redo));
    EXPECT_EQ(D().CurrentColumn(), 2);
    // Leaves two of the three changes standing, the title and the width, which the two undos of
    // the loop below take back.
    ASSERT_TRUE(Trigger(command::Undo));

    // Back at the stored layout, the designer browses again.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(Title(0), first);
    EXPECT_FALSE(D().Catalogue().Editing());
}

// OK in the font dialogs without a change leaves the layout unchanged, with nothing to undo; a
// font chosen is one step.
TEST_F(TableDesigner, AFontDialogLeftWithoutAChangeChangesNothing)
{
    for (const Command& command : {command::FontFace, command::TitleFont}) {
        // Set up before the command is triggered, because the dialog opens while the command runs.
        // A dialog nobody answers would be closed by the fixture's watchdog, which fails the test.
        WhenShown<LFontDialog>([](LFontDialog& dialog) { dialog.accept(); });
        ASSERT_TRUE(Trigger(command)) << command.ToolTip().toStdString();
        EXPECT_FALSE(D().CanUndo()) << command.ToolTip().toStdString();
        EXPECT_FALSE(D().Catalogue().Editing()) << command.ToolTip().toStdString();
    }
    WhenShown<LFontDialog>([](LFontDialog& dialog) {
        // Picks a colour that surely differs from the one shown, blue if that is red and red
        // otherwise; the same colour would be no change and leave nothing to undo.
        dialog.SetColor(dialog.SelectedColor() == QColor(Qt::red) ? Qt::blue : Qt::red);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::FontFace));
    EXPECT_TRUE(D().CanUndo());
}

// Shift+Enter saves the layout.
TEST_F(TableDesigner, ShiftEnterSavesTheLayout)
{
    const std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {{Qt::Key_Return, Qt::ShiftModifier}};
    int width = 222;
    for (const auto& [key, modifier] : keys) {
        // The first pass sets 223. Counting up gives each further key in the list a width that is
        // not the stored one, so there is something to save.
        D().SetColumnWidth(0, ++width);
        ASSERT_TRUE(D().Catalogue().Editing());
        // Press refreshes the command states before it sends the key, so the save command knows of
        // the width that was set past the router.
        Press(key, modifier);
        EXPECT_FALSE(D().Catalogue().Editing())
            << QKeySequence(key | modifier).toString().toStdString();
        EXPECT_EQ(D().Layout().columns[0].width, width);
    }
}

// An empty undo list alone does not mean that the layout is unchanged: once old steps have dropped
// off, the stored layout is out of reach.
TEST_F(TableDesigner, ExhaustedUndoIsUnchangedOnlyAtTheStoredLayout)
{
    // Six changes: the oldest steps drop off the list of four older states.
    for (int i = 0; i < 6; ++i)
        D().SetColumnWidth(0, 150 + i);
    // The widths run from 150 to 155. With four older states kept, undo goes from 155 back to 151
    // and stops there, short of the stored width.
    while (D().CanUndo())
        ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_NE(D().Layout().columns[0].width, 100);
    EXPECT_TRUE(D().Catalogue().Editing());
    {
        MessageScript messages;
        // Closing with `true` asks about the changes, and Cancel keeps the designer open; TearDown
        // passes `false`, which closes without the question.
        messages.Expect(text::SaveChanges, Answer::Cancel);
        EXPECT_FALSE(D().CloseDesigner(true));
        EXPECT_TRUE(messages.Done());
    }
    EXPECT_NE(Designer(), nullptr);
}

TEST_F(TableDesigner, CtrlDragCopyIsAChangeAndKeepsTheLimit)
{
    TabelleDesignerGrid& grid = *D().Grid();
    const int columns = D().ColumnCount();
    const QString second = Title(1);
    // Two pixels inside the left edge of the second column, so the drop lands on that column
    // whatever the width of the first.
    const QPoint overSecond(grid.columnViewportPosition(1) + 2, 5);
    // The flag tells a copy (true) from a move (false). The copy goes in at the place of the
    // column it is dropped on, which moves from index 1 to 2, and becomes the current column.
    grid.DropAt(0, overSecond, true);
    ASSERT_EQ(D().ColumnCount(), columns + 1);
    EXPECT_EQ(Title(1), Title(0));
    EXPECT_EQ(Title(2), second);
    EXPECT_EQ(D().CurrentColumn(), 1);
    EXPECT_TRUE(D().Catalogue().Editing());
    ASSERT_TRUE(D().CanUndo());
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(D().ColumnCount(), columns);

    // A move swaps the two columns.
    const QString first = Title(0);
    grid.DropAt(0, overSecond, false);
    EXPECT_EQ(Title(0), second);
    EXPECT_EQ(Title(1), first);

    while (D().ColumnCount() < TabelleDesignerDoc::kMaxColumns)
        D().NewColumn();
    // Set back so that the count below belongs to the refused drop alone.
    m_refusals = 0;
    // At the limit a copy must add nothing and be refused exactly once.
    grid.DropAt(0, overSecond, true);
    EXPECT_EQ(D().ColumnCount(), TabelleDesignerDoc::kMaxColumns);
    EXPECT_EQ(m_refusals, 1);
}

TEST_F(TableDesigner, FieldListsResolveByFieldNameElseDisplayName)
{
    ASSERT_TRUE(Trigger(command::ChangeTable));
    // A list joined by plus signs is valid if each part is a field name or a display name: SE_NAME
    // and SeName both pass. In "Nachname+" the part after the sign is empty and matches neither.
    struct Case
    {
        const char* fields;
        bool valid;
    } cases[] = {
        {"NACHNAME+VORNAME", true},
        {"Nachname+Vorname", true},
        {"SeName", true},
        {"SE_NAME", true},
        {"Lfd.", true},
        {"Unbekannt", false},
        {"Nachname+", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Overwrites the same column each time, so no case carries over into the next.
        D().SetColumnFields(0, QString::fromLatin1(c.fields));
        MessageScript messages;
        // The message is expected for the invalid lists alone; Done() then proves that it was
        // shown.
        if (!c.valid)
            messages.ExpectContaining(text::FieldNotInFile.Str());
        EXPECT_EQ(D().ValidateFormat(), c.valid);
        EXPECT_TRUE(messages.Done());
    }
    // The choices offer the display name where there is one, although the field name is accepted
    // when typed.
    for (const QString& choice : D().FieldChoices())
        EXPECT_NE(choice, QStringLiteral("SE_NAME"));
    EXPECT_TRUE(D().FieldChoices().contains(QStringLiteral("SeName")));
}

TEST_F(TableDesigner, PropertyBarEditsAreCutAndOneStepEach)
{
    auto* bar = D().Window()->findChild<EigenschaftLeiste*>();
    ASSERT_NE(bar, nullptr);
    auto* caption = bar->findChild<QLineEdit*>(QStringLiteral("Bezeichnung"));
    // One character over the limit of 120. Setting the text by code does not send editingFinished,
    // so the test sends the signal itself, as leaving the box would.
    caption->setText(QString(121, u'x'));
    emit caption->editingFinished();
    EXPECT_EQ(Title(0), QString(120, u'x'));
    EXPECT_EQ(m_refusals, 1);
    // One change gives a count of 2, so the state before the change is counted as well.
    EXPECT_EQ(D().UndoCount(), 2);
    // The same text again is no change.
    emit caption->editingFinished();
    EXPECT_EQ(D().UndoCount(), 2);

    // Widths beyond the range are never stored; Escape puts back what the box showed.
    auto* width = bar->findChildren<QSpinBox*>().at(2);
    const int before = D().Layout().columns[0].width;
    for (int typed : {5, 5000}) {
        width->setValue(typed);
        EXPECT_EQ(D().Layout().columns[0].width, before) << typed;
    }
    width->setValue(2000);
    EXPECT_EQ(D().Layout().columns[0].width, 2000);
    // Puts text into the box's inner edit without Enter or a loss of focus. Escape must then bring
    // back 2000 in the box and leave the layout at it.
    width->findChild<QLineEdit*>()->setText(QStringLiteral("300"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(width, &escape);
    EXPECT_EQ(width->value(), 2000);
    EXPECT_EQ(D().Layout().columns[0].width, 2000);
}

// What is typed into the bar and not yet committed by leaving the box counts as a change when the
// designer closes: a width that is none of its range is named and keeps it open, a title is taken
// over and asked about.
TEST_F(TableDesigner, TheCloseTakesOverWhatIsTypedIntoThePropertyBar)
{
    auto* bar = D().Window()->findChild<EigenschaftLeiste*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(D().Catalogue().Editing());
    auto* width = bar->findChildren<QSpinBox*>().at(2);
    width->setFocus();
    width->selectAll();
    // The text was selected, so the 5 replaces the width instead of adding a digit to it. Nothing
    // commits it before the close.
    QTest::keyClicks(width, QStringLiteral("5"));
    MessageScript messages;
    messages.ExpectContaining(QStringLiteral("zwischen"));
    // The range message comes in place of the question about saving, and the designer stays open.
    EXPECT_FALSE(D().CloseDesigner(true));
    EXPECT_TRUE(messages.Done());
    // Drops the invalid 5; left in the box, it would stand in the way of the second close too.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(width, &escape);

    auto* caption = bar->findChild<QLineEdit*>(QStringLiteral("Bezeichnung"));
    caption->setFocus();
    caption->selectAll();
    QTest::keyClicks(caption, QStringLiteral("Zx"));
    messages.Expect(text::SaveChanges, Answer::Cancel);
    EXPECT_FALSE(D().CloseDesigner(true));
    EXPECT_TRUE(messages.Done());
    // The title was taken over before the question was asked, so it stays in the layout as an
    // unsaved change even after Cancel.
    EXPECT_EQ(Title(0), QStringLiteral("Zx"));
    EXPECT_TRUE(D().Catalogue().Editing());
}

// The column's position is shown only: it looks like the object kind above it, and neither Tab
// nor a click puts the focus into it.
TEST_F(TableDesigner, ThePositionIsShownOnlyAndTakesNoFocus)
{
    auto* bar = D().Window()->findChild<EigenschaftLeiste*>();
    ASSERT_NE(bar, nullptr);
    const auto boxes = bar->findChildren<QSpinBox*>();
    ASSERT_EQ(boxes.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QSpinBox* box = boxes.at(i);
        auto* edit = box->findChild<QLineEdit*>();
        // The first two boxes make up the position; the other two can be edited and must show the
        // opposite in each check below.
        const bool shownOnly = i < 2;
        EXPECT_EQ(box->hasFrame(), !shownOnly) << i;
        EXPECT_EQ(box->palette().color(QPalette::Base) == bar->palette().color(QPalette::Window),
                  shownOnly)
            << i;
        EXPECT_EQ(box->focusPolicy() == Qt::NoFocus, shownOnly) << i;
        // The inner edit is a widget with a focus policy of its own, so the box's policy alone
        // does not prove that a click stays without effect.
        EXPECT_EQ(edit->focusPolicy() == Qt::NoFocus, shownOnly) << i;
    }
}

TEST_F(TableDesigner, NewDuplicateAndDeleteLayouts)
{
    ASSERT_TRUE(Trigger(command::NewTable));
    EXPECT_EQ(D().Catalogue().Art(), Entwurfsart::Neu);
    EXPECT_EQ(D().ColumnCount(), 1);
    {
        // Without a name the layout is not stored.
        MessageScript messages;
        messages.Expect(text::TableNameMissing);
        // Trigger tells that the command ran, not that the layout was stored; the message is what
        // shows the refusal.
        EXPECT_TRUE(Trigger(command::SaveTable));
        EXPECT_TRUE(messages.Done());
    }
    auto* name = D().Window()->findChild<QLineEdit*>(QStringLiteral("Formatname"));
    name->setText(QStringLiteral("Kurz"));
    D().SetColumnFields(0, QStringLiteral("Nachname"));
    ASSERT_TRUE(Trigger(command::SaveTable));
    EXPECT_FALSE(D().Catalogue().Editing());
    EXPECT_EQ(D().Catalogue().CurrentName(), QStringLiteral("Kurz"));
    EXPECT_EQ(D().Catalogue().Names().size(), 3);

    ASSERT_TRUE(Trigger(command::DuplicateTable));
    name->setText(QStringLiteral("Kurz2"));
    ASSERT_TRUE(Trigger(command::SaveTable));
    EXPECT_EQ(D().Catalogue().Names().size(), 4);

    // A layout of one column cannot be deleted; with two it can.
    EXPECT_FALSE(Trigger(command::DeleteTable));
    // The layout had one column, so the new one has the index 1 used in the next line.
    D().NewColumn();
    D().SetColumnFields(1, QStringLiteral("Vorname"));
    ASSERT_TRUE(Trigger(command::SaveTable));
    MessageScript messages;
    messages.ExpectContaining(text::DeleteFormatQuestion.Str(), Answer::Ok);
    ASSERT_TRUE(Trigger(command::DeleteTable));
    EXPECT_TRUE(messages.Done());
    // Four layouts less the deleted copy; "Kurz", from which it was made, must stay.
    EXPECT_EQ(D().Catalogue().Names().size(), 3);
    EXPECT_FALSE(D().Catalogue().Names().contains(QStringLiteral("Kurz2")));
}

// The Datei menu names the deletion of a layout in the designer's own words, with a key of its own
// (a command of the letter window of the same name once stood in its place as "Tabelle").
TEST_F(TableDesigner, TheFileMenuOffersToDeleteTheLayout)
{
    QAction* entry = nullptr;
    for (QAction* popup : CMainFrame::Instance()->menuBar()->actions()) {
        if (popup->menu() && popup->text() == text::MenuFile.Str()) {
            for (QAction* action : popup->menu()->actions()) {
                // Found by the command number in its data and not by its words, since the words
                // are what the test checks.
                if (action->data().toInt() == 18600)
                    entry = action;
            }
        }
    }
    ASSERT_NE(entry, nullptr);
    // The ampersand marks the letter after it as the entry's key, here the l.
    EXPECT_EQ(entry->text().toStdString(), "Tabelle &löschen");
}

// The grid's pop-up names what its font and colour entries change, and the colour entry sets the
// column's background.
TEST_F(TableDesigner, ThePopUpSaysWhichColourItSets)
{
    TabelleDesignerGrid* grid = D().Grid();
    ASSERT_NE(grid, nullptr);
    QStringList words;
    // Runs while the menu is open, inside the sending of the click below, so the local variables
    // it refers to are still alive.
    WhenShown<QMenu>([&](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator())
                words << action->text();
        }
        // A second pass, so that all the words are collected before an entry is triggered and
        // opens a dialog.
        for (QAction* action : menu.actions()) {
            if (action->data().toInt() == command::FillColour.id) {
                // Prepared before the trigger, because the colour dialog opens within it.
                WhenShown<QColorDialog>([](QColorDialog& dialog) {
                    dialog.setCurrentColor(QColor(255, 255, 0));
                    dialog.accept();
                });
                action->trigger();
            }
        }
        // Triggering an entry by code does not close the menu, which would go on waiting for a
        // user.
        menu.close();
    });
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    // The event carries the place twice, in the viewport's coordinates and in the screen's. It
    // goes to the viewport because the cell's rectangle is measured there.
    QContextMenuEvent click(QContextMenuEvent::Mouse, cell.center(),
                            grid->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid->viewport(), &click);
    QApplication::processEvents();
    EXPECT_EQ(words.join(u'|').toStdString(),
              "&Ausschneiden|&Kopieren|&Einfügen|&Löschen|&Zeichen...|&Rahmen...|"
              "&Hintergrundfarbe...");
    // The right click itself made column 1 the current one, and so the colour went to that column.
    EXPECT_EQ(D().CurrentColumn(), 1);
    EXPECT_EQ(D().Layout().columns[1].background, QColor(255, 255, 0));
}

TEST_F(TableDesigner, TemplateImportIsANewLayoutAndCancelGoesBack)
{
    const QString before = D().Catalogue().CurrentName();
    const QString catalogue = Formatkatalog::PathFor(m_path, KatalogArt::Tabelle);
    // Prepares the answer to the next file dialog, so it is called before the command. The inner
    // function keeps its own copy of the path, as it runs after this one has returned.
    const auto choose = [](const QString& path) {
        WhenShown<LFileDialog>([path](LFileDialog& dialog) {
            ChooseFile(dialog, path);
            QMetaObject::invokeMethod(&dialog, "accept");
        });
    };
    {
        // The designer's own catalogue is no template.
        MessageScript messages;
        messages.Expect(text::TemplateAlreadyOpen);
        choose(catalogue);
        ASSERT_TRUE(Trigger(command::TableTemplate));
        EXPECT_TRUE(messages.Done());
    }
    const QString copy = QFileInfo(m_path).absolutePath() + QStringLiteral("/Vorlage.tab");
    ASSERT_TRUE(QFile::copy(catalogue, copy));
    {
        // A template cut short is named once, with advice that fits a file only read; one
        // without a format is named as empty, as a warning.
        const QString cut = QFileInfo(m_path).absolutePath() + QStringLiteral("/Kurz.tab");
        ASSERT_TRUE(QFile::copy(catalogue, cut));
        // 5000 bytes leave the file's start readable but neither of its two layouts whole, as the
        // expected message says.
        ASSERT_TRUE(QFile::resize(cut, 5000));
        const QString empty = QFileInfo(m_path).absolutePath() + QStringLiteral("/Leer.tab");
        // Opening a missing catalogue with Create makes one that holds no layout.
        ASSERT_NE(Formatkatalog::Open(empty, Formatkatalog::Missing::Create), nullptr);
        MessageScript messages;
        messages.ExpectContaining(
            u"Die Datei ist unvollständig: Von ihren 2 Datensätzen ist keiner vorhanden.\n"_qs +
            cut + u'\n' + text::TemplateIncomplete.Str());
        choose(cut);
        ASSERT_TRUE(Trigger(command::TableTemplate));
        EXPECT_TRUE(messages.Done());
        messages.ExpectContaining(text::FileIsEmpty.Str() + u'\n' + empty);
        choose(empty);
        ASSERT_TRUE(Trigger(command::TableTemplate));
        EXPECT_TRUE(messages.Done());
        EXPECT_EQ(messages.Shown().back().icon, Icon::Warning);
        EXPECT_FALSE(D().Catalogue().Editing());
    }
    choose(copy);
    ASSERT_TRUE(Trigger(command::TableTemplate));
    // The imported layout is a new one that is not yet stored, with a name already filled in.
    // Cancel drops it, so the catalogue still holds two names.
    EXPECT_TRUE(D().Catalogue().Editing());
    EXPECT_EQ(D().Catalogue().Art(), Entwurfsart::Neu);
    auto* name = D().Window()->findChild<QLineEdit*>(QStringLiteral("Formatname"));
    EXPECT_FALSE(name->text().isEmpty());

    ASSERT_TRUE(Trigger(command::CancelTable));
    EXPECT_FALSE(D().Catalogue().Editing());
    EXPECT_EQ(D().Catalogue().CurrentName(), before);
    EXPECT_EQ(D().Catalogue().Names().size(), 2);
}

TEST_F(TableDesigner, HeadingsDraggedKeepTheirLimitsAndSwitchBackOn)
{
    TabelleDesignerGrid& grid = *D().Grid();
    QWidget* top = grid.horizontalHeader()->viewport();
    // Each pair is the distance dragged and the height that must be stored: 200 pixels down stops
    // at 100, 200 pixels up stops at 16.
    for (const auto& [by, stored] : {std::pair{200, 100}, std::pair{-200, 16}}) {
        // Read again in each pass, because the first drag changes the height, and the press must
        // land two pixels above the lower edge.
        const int height = grid.horizontalHeader()->height();
        QTest::mousePress(top, Qt::LeftButton, {}, QPoint(10, height - 2));
        QTest::mouseMove(top, QPoint(10, height - 2 + by));
        QTest::mouseRelease(top, Qt::LeftButton, {}, QPoint(10, height - 2 + by));
        EXPECT_EQ(D().Layout().titleRowHeight, stored) << by;
    }
    // Switched off and on, a title row below 16 pixels comes back with 18.
    ASSERT_TRUE(Trigger(command::TitleRowShown));
    EXPECT_FALSE(D().Layout().titleRow);
    ASSERT_TRUE(Trigger(command::TitleRowShown));
    EXPECT_TRUE(D().Layout().titleRow);
    // The last drag left the height at 16, which is not below the limit, so it may come back as it
    // was.
    EXPECT_GE(D().Layout().titleRowHeight, 16);
    ASSERT_TRUE(Trigger(command::CursorColumnShown));
    EXPECT_TRUE(grid.verticalHeader()->isHidden());
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_TRUE(D().Layout().cursorColumn);
}

TEST_F(TableDesigner, LayoutPrintsOnOnePageWithNameTitlesAndFieldLists)
{
    D().SetColumnTitle(0, QStringLiteral("Zuerst"));
    D().SetColumnFields(0, QStringLiteral("NACHNAME"));
    const QString pdf = QFileInfo(m_path).absolutePath() + QStringLiteral("/Layout.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    TabelleLayoutDruck print(D());
    ASSERT_TRUE(print.PrintTo(printer));
    QProcess process;
    // The dash sends the text to standard output, where the test reads it. If pdftotext is not
    // installed, the process does not finish and the assertion fails.
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished());
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(text.contains(D().Layout().name));
    EXPECT_TRUE(text.contains(QStringLiteral("Zuerst")));
    EXPECT_GT(text.count(QStringLiteral("NACHNAME")), 10);
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 1 von 1")));
    // pdftotext ends each page with a form feed, so one of them means one page.
    EXPECT_EQ(text.count(QChar(u'\f')), 1);
    // A cell's text keeps a millimetre from its lines, whatever the printer's resolution: the
    // footer begins where the first cell's line is.
    const QRectF title = PdfWordBox(pdf, QStringLiteral("Zuerst"));
    const QRectF footer = PdfWordBox(pdf, QStringLiteral("Seite"));
    ASSERT_FALSE(title.isEmpty());
    ASSERT_FALSE(footer.isEmpty());
    // A PDF has 72 points to the inch and an inch has 25.4 millimetres, so one millimetre is about
    // 2.83 points. Eight tenths of it, about 2.27 points, must lie between the two left edges.
    EXPECT_GT(title.left() - footer.left(), 72 / 25.4 * 0.8);
}

TEST_F(TableDesigner, AFloatingPropertyBarFloatsWhereItWasLeft)
{
    auto* dock = D().Window()->findChild<QDockWidget*>(QStringLiteral("Eigenschaften"));
    ASSERT_NE(dock, nullptr);
    dock->setFloating(true);
    dock->move(300, 200);
    // Closing stores the bar's place under the current user. From here until the designer is
    // opened again D() must not be used.
    D().CloseDesigner(false);
    QApplication::processEvents();
    // Objects marked for deleteLater are not deleted by processEvents when it is called like this,
    // so their deletion is asked for by name.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Settings settings;
    const QString user = Session::Current().UserName();
    // The stored numbers are not the frame's own place: they lie 2 to the left of 300 and 18 above
    // 200. Reopening must make up for the same amounts to reach (300, 200) again.
    EXPECT_EQ(settings.Int(user, u"TabelleEigenschaftX", 0), 298);
    EXPECT_EQ(settings.Int(user, u"TabelleEigenschaftY", 0), 182);

    ASSERT_TRUE(Trigger(command::DesignTables));
    // The reopened designer has a window of its own, so the dock is looked up again instead of
    // using the old pointer.
    dock = D().Window()->findChild<QDockWidget*>(QStringLiteral("Eigenschaften"));
    EXPECT_TRUE(dock->isFloating());
    EXPECT_EQ(dock->frameGeometry().topLeft(), QPoint(300, 200));
}
