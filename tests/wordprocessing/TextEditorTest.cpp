// The page view's editing: fields as units, page breaks and pages, headers and footers per page,
// zoom limits.
#include "wordprocessing/editor/TextEditor.h"

#include "foundation/DialogPlacement.h"
#include "resources/texts/WordProcessor.h"
#include "support/MessageScript.h"
#include "wordprocessing/dialogs/SuchenDialog.h"
#include "wordprocessing/document/AbsatzHinterDemCursor.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/document/TextFeld.h"
#include "wordprocessing/frame/TextverarbeitungBefehle.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QVBoxLayout>

#include <cstdio>
#include <gtest/gtest.h>

namespace {

class Editor : public ::testing::Test
{
protected:
    Editor()
        : editor(dokument)
    {
        editor.resize(800, 600);
    }

    void Type(const QString& text) { QTest::keyClicks(&editor, text); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&editor, key, modifiers);
    }
    QString Text() { return dokument.Text().toPlainText(); }
    void InsertField(const QString& name)
    {
        QTextCursor cursor = editor.TextCursor();
        feld::Insert(cursor, FeldArt::Platzhalter, name, name);
        editor.SetTextCursor(cursor);
    }

    TextDokument dokument;
    TextEditor editor;
};

TEST_F(Editor, FieldIsOneUnitForCaretAndDeletion)
{
    Type(QStringLiteral("Herr "));
    InsertField(QStringLiteral("{NAME}"));
    Type(QStringLiteral(" aus "));
    InsertField(QStringLiteral("{ORT}"));
    ASSERT_EQ(Text(), QStringLiteral("Herr {NAME} aus {ORT}"));

    // Typing right behind a field does not make the text part of it.
    Type(QStringLiteral("x"));
    const QTextCursor ort = feld::FieldAt(&dokument.Text(), 17);
    EXPECT_EQ(ort.selectedText(), QStringLiteral("{ORT}"));
    Key(Qt::Key_Backspace);

    // Backspace takes the whole field.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Text(), QStringLiteral("Herr {NAME} aus "));

    // The caret steps over a field, and Delete takes it whole.
    QTextCursor start = editor.TextCursor();
    start.setPosition(5);
    editor.SetTextCursor(start);
    Key(Qt::Key_Right);
    EXPECT_EQ(editor.TextCursor().position(), 11);
    Key(Qt::Key_Left);
    EXPECT_EQ(editor.TextCursor().position(), 5);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Text(), QStringLiteral("Herr  aus "));
}

TEST_F(Editor, SelectionAndClickNeverCutIntoAField)
{
    Type(QStringLiteral("A "));
    InsertField(QStringLiteral("{VORNAME}"));
    Type(QStringLiteral(" B"));
    QTextCursor cursor = editor.TextCursor();
    cursor.setPosition(5); // inside the field
    editor.SetTextCursor(cursor);
    EXPECT_TRUE(editor.TextCursor().position() == 2 || editor.TextCursor().position() == 11);

    cursor.setPosition(0);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    editor.SetTextCursor(cursor);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Text(), QStringLiteral(" B"));
}

TEST_F(Editor, PageBreakStartsANewPageAndUndoTakesItBack)
{
    Type(QStringLiteral("Seite eins"));
    Key(Qt::Key_Return, Qt::ControlModifier);
    Type(QStringLiteral("Seite zwei"));
    EXPECT_EQ(editor.PageCount(), 2);
    EXPECT_EQ(editor.CurrentPage(), 2);
    editor.Undo();
    editor.Undo();
    EXPECT_EQ(editor.PageCount(), 1);
}

TEST_F(Editor, ZoomStaysWithinItsLimits)
{
    editor.SetModus(TextEditor::ZoomModus::Frei);
    editor.SetZoom(500);
    EXPECT_EQ(editor.Zoom(), 400);
    editor.SetZoom(3);
    EXPECT_EQ(editor.Zoom(), 10);
}

TEST_F(Editor, HeaderEditingCreatesTheHeaderAndKeepsTheBody)
{
    Type(QStringLiteral("Brieftext"));
    editor.EditKopfFuss(int(KopfFussArt::Kopf));
    Type(QStringLiteral("Kopf Seite "));
    editor.InsertPageNumber();
    editor.EditKopfFuss(0);
    const TextSeite seite = dokument.Seite();
    ASSERT_TRUE(seite.Hat(KopfFussArt::Kopf));
    EXPECT_EQ(seite.Text(KopfFussArt::Kopf).toPlainText(), QStringLiteral("Kopf Seite #"));
    EXPECT_EQ(Text(), QStringLiteral("Brieftext"));
    EXPECT_TRUE(dokument.IsModified());
}

// Leaving the headers and footers, the caret is back where the user was writing in the text,
// in a table's cell too, not at the start of the letter.
TEST_F(Editor, LeavingTheHeaderTheCaretIsWhereTheTextWasLeft)
{
    Type(QStringLiteral("Norvex"));
    Key(Qt::Key_Return);
    Type(QStringLiteral("Brieftext"));
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Left);
    editor.EditKopfFuss(int(KopfFussArt::Kopf));
    Type(QStringLiteral("Kopf"));
    editor.EditKopfFuss(int(KopfFussArt::Fuss));
    Type(QStringLiteral("Fuss"));
    editor.EditKopfFuss(0);
    EXPECT_EQ(editor.CurrentLine(), 2);
    Type(QStringLiteral("X"));
    EXPECT_EQ(Text(), QStringLiteral("Norvex\nBriefXtext"));

    QTextCursor at = editor.TextCursor();
    at.movePosition(QTextCursor::End);
    editor.SetTextCursor(at.insertTable(2, 2)->cellAt(1, 1).firstCursorPosition());
    const int position = editor.TextCursor().position();
    ASSERT_NE(editor.TextCursor().currentTable(), nullptr);
    editor.EditKopfFuss(int(KopfFussArt::Kopf));
    editor.EditKopfFuss(0);
    EXPECT_EQ(editor.TextCursor().position(), position);
    EXPECT_EQ(editor.TextCursor().document(), &dokument.Text());
}

// A header edited for the first time, from far down the page, is scrolled into view.
TEST_F(Editor, EditingANewHeaderShowsIt)
{
    editor.SetModus(TextEditor::ZoomModus::Frei);
    editor.SetZoom(200);
    editor.resize(800, 400);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    for (int i = 0; i < 20; ++i)
        Key(Qt::Key_Return);
    const int bodyScroll = editor.verticalScrollBar()->value();
    ASSERT_GT(bodyScroll, 0);
    editor.EditKopfFuss(int(KopfFussArt::Kopf));
    // The header stands near the top of the page: the view goes back up to it.
    EXPECT_LT(editor.verticalScrollBar()->value(), editor.viewport()->height());
}

// Where the caret stands (page, line) is what the status bar asks after every key: in a large
// table, of the body or of a header, it is answered without walking all the table's cells.
TEST_F(Editor, PageAndLineInALargeTableComeWithoutWalkingItsCells)
{
    for (const int art : {0, int(KopfFussArt::Kopf)}) {
        SCOPED_TRACE(art);
        TextDokument text;
        TextEditor view(text);
        view.EditKopfFuss(art);
        QTextCursor cursor = view.TextCursor();
        QTextTable* table = cursor.insertTable(1000, 5, NewTableFormat(5));
        view.SetTextCursor(table->cellAt(999, 4).firstCursorPosition());
        const int line = view.CurrentLine();
        EXPECT_GT(line, art == 0 ? 50 : 4999); // the body counts from the top of the page
        QTest::keyClick(&view, Qt::Key_A);
        QElapsedTimer asking;
        asking.start();
        for (int n = 0; n < 20; ++n) {
            EXPECT_EQ(view.CurrentLine(), line);
            EXPECT_EQ(view.CurrentPage(), art == 0 ? view.PageCount() : 1);
        }
        // Each walk through the 5,000 cells took 25 ms and more.
        EXPECT_LT(asking.elapsed(), 150);
    }
}

namespace {

QImage PaperOf(const TextEditor& editor, int page)
{
    QImage image(editor.PaperSize().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    editor.PaintPage(painter, page, false);
    return image;
}

} // namespace

// A header with a page number is shown with each page's number; a large one is not copied
// again for every paint while the body is typed into, and a change of its text shows at once.
TEST_F(Editor, AHeaderWithAPageNumberIsCopiedOncePerPageUntilItChanges)
{
    Type(QStringLiteral("Brief"));
    editor.EditKopfFuss(int(KopfFussArt::Kopf));
    Type(QStringLiteral("Seite "));
    editor.InsertPageNumber();
    QTextCursor end = editor.TextCursor();
    end.insertBlock();
    end.insertTable(1000, 5, NewTableFormat(5));
    editor.EditKopfFuss(0);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.viewport()->repaint();
    QElapsedTimer painting;
    painting.start();
    for (int n = 0; n < 5; ++n) {
        Type(QStringLiteral("x"));
        editor.viewport()->repaint();
    }
    // Each copy of the header took 100 ms and more.
    EXPECT_LT(painting.elapsed(), 250);

    const QImage before = PaperOf(editor, 0);
    QTextCursor header(&dokument.KopfFuss(KopfFussArt::Kopf));
    header.insertText(QStringLiteral("Neu "));
    const QImage after = PaperOf(editor, 0);
    EXPECT_NE(after, before);
    TextEditor fresh(dokument);
    EXPECT_EQ(after, PaperOf(fresh, 0));
}

// The largest table a letter allows, put into the header, leaves typing there as quick as
// elsewhere: what runs on every key asks the page for its measures without copying its texts.
// Still off: Qt's text layout lays every cell of a table out again, twice, for any change inside
// it, and looks up the neighbours of each cell for its shared borders; that alone takes three to
// four seconds a key for 1000 x 50 cells (about 0.15 s for 1000 x 5), in the body as in a header.
// What the editor itself does on a key no longer walks the table.
TEST_F(Editor, DISABLED_TheLargestTableInTheHeaderKeepsTypingQuick)
{
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.EditKopfFuss(int(KopfFussArt::Kopf));
    QElapsedTimer inserting;
    inserting.start();
    QTextCursor cursor = editor.TextCursor();
    QTextTable* table = cursor.insertTable(1000, 50, NewTableFormat(50));
    editor.SetTextCursor(table->cellAt(0, 0).firstCursorPosition());
    std::printf("Tabelle einfuegen: %lld ms\n", qint64(inserting.elapsed()));
    QElapsedTimer typing;
    typing.start();
    Type(QStringLiteral("abcde"));
    Key(Qt::Key_Right);
    QApplication::processEvents();
    std::printf("sechs Tasten: %lld ms\n", qint64(typing.elapsed()));
    EXPECT_EQ(table->cellAt(0, 0).firstCursorPosition().block().text(), QStringLiteral("abcde"));
    // Six keys; each copy of the header's table takes far longer than this on any machine.
    EXPECT_LT(typing.elapsed(), 3000);
}

TEST(TextSeiteTest, HeadersAndFootersByPage)
{
    TextSeite seite;
    QTextDocument standard, erste;
    standard.setPlainText(QStringLiteral("Standard"));
    erste.setPlainText(QStringLiteral("Erste"));
    EXPECT_EQ(seite.KopfFuerSeite(1), nullptr);
    seite.SetText(KopfFussArt::Kopf, QTextDocumentFragment(&standard));
    EXPECT_EQ(seite.KopfFuerSeite(1)->toPlainText(), QStringLiteral("Standard"));
    // A first page of its own shows its own header, or none when only its footer exists.
    seite.SetText(KopfFussArt::ErsteFuss, QTextDocumentFragment(&erste));
    EXPECT_EQ(seite.KopfFuerSeite(1), nullptr);
    EXPECT_EQ(seite.FussFuerSeite(1)->toPlainText(), QStringLiteral("Erste"));
    EXPECT_EQ(seite.KopfFuerSeite(2)->toPlainText(), QStringLiteral("Standard"));
    EXPECT_EQ(seite.FussFuerSeite(2), nullptr);
    seite.Remove(KopfFussArt::ErsteFuss);
    EXPECT_EQ(seite.KopfFuerSeite(1)->toPlainText(), QStringLiteral("Standard"));
}

TEST(TextSeiteTest, MarginsThatLeaveNoTextAreaFallBackToNone)
{
    TextSeite seite;
    seite.links = 6000;
    seite.rechts = 6000;
    seite.oben = -5;
    seite.Normalize();
    EXPECT_EQ(seite.links, 0);
    EXPECT_EQ(seite.rechts, 0);
    EXPECT_EQ(seite.oben, 0);
    EXPECT_EQ(seite.unten, 0);
}

} // namespace

namespace {

// The first point of the view that shows a link, found by walking the top of the page.
QPoint FindLink(const TextEditor& editor)
{
    for (int y = 0; y < editor.viewport()->height(); y += 2)
        for (int x = 0; x < editor.viewport()->width(); x += 2)
            if (!editor.LinkAt(QPoint(x, y)).isEmpty())
                return QPoint(x + 2, y + 2);
    return {};
}

void Drop(TextEditor& editor, QMimeData* data, const QPoint& at)
{
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &drop);
}

} // namespace

TEST_F(Editor, AClickOnALinkOpensItAndDraggingOverItSelects)
{
    QTextCursor cursor = editor.TextCursor();
    feld::Insert(cursor, FeldArt::Link, QStringLiteral("Norvex im Netz"),
                 QStringLiteral("https://norvex.example/"));
    editor.SetTextCursor(cursor);
    Type(QStringLiteral(" und mehr Text dahinter"));
    editor.show();
    QStringList opened;
    QObject::connect(&editor, &TextEditor::LinkClicked,
                     [&](const QString& target) { opened << target; });

    const QPoint link = FindLink(editor);
    ASSERT_FALSE(link.isNull());
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, link);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://norvex.example/")});

    // A drag that starts on the link selects text instead.
    QTest::mousePress(editor.viewport(), Qt::LeftButton, {}, link);
    QMouseEvent move(QEvent::MouseMove, link + QPoint(120, 0), editor.viewport()->mapToGlobal(link),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &move);
    QTest::mouseRelease(editor.viewport(), Qt::LeftButton, {}, link + QPoint(120, 0));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(editor.TextCursor().hasSelection());

    // Plain text is no link.
    EXPECT_TRUE(editor.LinkAt(QPoint(editor.viewport()->width() - 5, 5)).isEmpty());
}

TEST_F(Editor, DropsArriveWhereTheyWereDropped)
{
    Type(QStringLiteral("Anfang"));
    editor.show();
    QStringList texts;
    QStringList files;
    QObject::connect(&editor, &TextEditor::TextDropped, [&](const QString& t) { texts << t; });
    QObject::connect(&editor, &TextEditor::FilesDropped, [&](const QStringList& f) { files << f; });
    // The caret stands at the start; the drop below the text lands at its end.
    editor.SetTextCursor(QTextCursor(&dokument.Text()));
    auto* text = new QMimeData;
    text->setText(QStringLiteral("https://norvex.example/"));
    Drop(editor, text, QPoint(editor.viewport()->width() - 5, editor.viewport()->height() - 5));
    EXPECT_EQ(texts, QStringList{QStringLiteral("https://norvex.example/")});
    EXPECT_EQ(editor.TextCursor().position(), 6);
    delete text;

    auto* dropped = new QMimeData;
    dropped->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png")),
                      QUrl::fromLocalFile(QStringLiteral("/tmp/b.png"))});
    Drop(editor, dropped, QPoint(5, 5));
    EXPECT_EQ(files, (QStringList{QStringLiteral("/tmp/a.png"), QStringLiteral("/tmp/b.png")}));
    delete dropped;
}

TEST_F(Editor, TheInsertKeySwitchesToOverwritingAndBack)
{
    Type(QStringLiteral("Hallo "));
    InsertField(QStringLiteral("{NAME}"));
    Key(Qt::Key_Home);
    Key(Qt::Key_Insert);
    EXPECT_TRUE(editor.Overwrite());
    Type(QStringLiteral("Tschau"));
    // The field behind the overwritten text stays whole.
    EXPECT_EQ(Text(), QStringLiteral("Tschau{NAME}"));
    // Undo gives back the character the last key took.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("Tscha {NAME}"));
    Key(Qt::Key_Insert);
    EXPECT_FALSE(editor.Overwrite());
    Key(Qt::Key_Home);
    Type(QStringLiteral("X"));
    EXPECT_EQ(Text(), QStringLiteral("XTscha {NAME}"));
}

// A letter pressed with Alt that no menu took is no text ("Meier" stays "Meier" after Alt+N).
TEST_F(Editor, ALetterWithAltTypesNothing)
{
    Type(QStringLiteral("Meier"));
    Key(Qt::Key_N, Qt::AltModifier);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Text(), QStringLiteral("Meier"));
}

// Input methods and the pop-up of the menu key show themselves at the caret, where they showed in
// the middle of the window, as high as the window.
TEST_F(Editor, InputMethodsAndTheMenuKeyFindTheCaret)
{
    const QRect start = editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    Type(QStringLiteral("Sehr geehrte Frau"));
    const QRect typed = editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_GT(typed.x(), start.x() + 50);
    EXPECT_EQ(typed.y(), start.y());
    EXPECT_LT(typed.height(), editor.height() / 10);
    EXPECT_TRUE(editor.rect().contains(typed.center()));
}

// In a window with other controls, Tab and Shift+Tab stay in the letter: Tab types a tab, both
// walk through the cells of a table, where they moved on to another control and the text typed
// after it went into the font box. Other keys lead out of the letter instead.
TEST(TextEditorTabTest, TabBelongsToTheTextInAWindowWithOtherControls)
{
    TextDokument dokument;
    QWidget window;
    auto* fontBox = new QLineEdit(&window);
    auto* editor = new TextEditor(dokument, &window);
    auto* sizeBox = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(fontBox);
    layout->addWidget(editor, 1);
    layout->addWidget(sizeBox);
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    editor->setFocus();

    QTest::keyClicks(editor, QStringLiteral("Name"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClicks(editor, QStringLiteral("Ort"));
    EXPECT_EQ(dokument.Text().toPlainText(), QStringLiteral("Name\tOrt"));
    // Shift+Tab outside a table has nothing to do in the text, and stays in it.
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(dokument.Text().toPlainText(), QStringLiteral("Name\tOrt"));

    QTextCursor cursor = editor->TextCursor();
    cursor.movePosition(QTextCursor::End);
    QTextTable* table = cursor.insertTable(1, 2);
    editor->SetTextCursor(table->cellAt(0, 0).firstCursorPosition());
    QTest::keyClicks(editor, QStringLiteral("Menge"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClicks(editor, QStringLiteral("12"));
    EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("12"));
    QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editor->TextCursor().currentTable(), table);
    EXPECT_EQ(table->cellAt(editor->TextCursor()).column(), 0);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_TRUE(fontBox->text().isEmpty());

    // The way out of the letter, from within the table: F6 and Ctrl+Tab (with Shift, back) lead
    // to the other controls and type nothing; in the program's window area Ctrl+Tab goes to the
    // next window, F6 still leads on.
    const QString typed = dokument.Text().toPlainText();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* to;
    } ways[] = {
        {Qt::Key_F6, Qt::NoModifier, sizeBox},
        {Qt::Key_F6, Qt::ShiftModifier, fontBox},
        {Qt::Key_Tab, Qt::ControlModifier, sizeBox},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, fontBox},
    };
    for (const auto& way : ways) {
        editor->setFocus();
        QTest::keyClick(editor, way.key, way.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), way.to)
            << int(way.key) << " " << way.modifiers.toInt();
    }
    EXPECT_EQ(dokument.Text().toPlainText(), typed);
    EXPECT_EQ(table->rows(), 1);
}

// Replacing every place of a word that the text does not hold touches nothing: the text is not
// marked as changed and undo has nothing to take back. One that it holds is replaced at every
// place, and one undo takes all of them back.
TEST_F(Editor, ReplacingEveryPlaceTouchesTheTextOnlyWhereTheWordIs)
{
    Type(QStringLiteral("Frau Bauer und Herr Bauer"));
    dokument.SetModified(false);
    const int steps = dokument.Text().availableUndoSteps();
    EXPECT_EQ(
        SuchenDialog::ReplaceAll(editor.Aktiv(), QStringLiteral("Meier"), QStringLiteral("X"), 0),
        0);
    EXPECT_FALSE(dokument.IsModified());
    EXPECT_EQ(dokument.Text().availableUndoSteps(), steps);

    EXPECT_EQ(SuchenDialog::ReplaceAll(editor.Aktiv(), QStringLiteral("Bauer"),
                                       QStringLiteral("Schulze"), 0),
              2);
    EXPECT_EQ(Text(), QStringLiteral("Frau Schulze und Herr Schulze"));
    EXPECT_TRUE(dokument.IsModified());
    dokument.Text().undo();
    EXPECT_EQ(Text(), QStringLiteral("Frau Bauer und Herr Bauer"));
}

// "Alle ersetzen" replaces in the body and in every header and footer the pages have, and its
// count, in words that fit the number, names the parts outside the body. A header the pages do
// not have is left alone.
TEST_F(Editor, ReplacingEveryPlaceCoversHeadersAndFootersAndSaysWhere)
{
    MessageScript messages;
    SuchenDialog dialog(editor, true);
    auto* what = dialog.findChildren<QLineEdit*>().value(0);
    auto* with = dialog.findChildren<QLineEdit*>().value(1);
    QPushButton* all = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text::ReplaceAll.Str())
            all = button;
    ASSERT_TRUE(what && with && all);
    Type(QStringLiteral("Bauer, Bauer, Bauer und Meier"));
    editor.EditKopfFuss(int(KopfFussArt::Fuss));
    Type(QStringLiteral("Bauer GmbH, Kiel; Lange"));
    editor.EditKopfFuss(0);
    dokument.KopfFuss(KopfFussArt::ErsteKopf).setPlainText(QStringLiteral("Bauer"));
    ASSERT_FALSE(dokument.SeitenMasse().Hat(KopfFussArt::ErsteKopf));
    with->setText(QStringLiteral("X"));
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("Meier"), QStringLiteral("1 Stelle ersetzt.")},
        {QStringLiteral("Kiel"), QStringLiteral("1 Stelle in der Fußzeile ersetzt.")},
        {QStringLiteral("Bauer"),
         QStringLiteral("4 Stellen ersetzt: 3 im Text und 1 in der Fußzeile.")},
    };
    for (const auto& [word, said] : cases) {
        what->setText(word);
        messages.ExpectContaining(QStringLiteral("ersetzt"));
        all->click();
        ASSERT_TRUE(messages.Done()) << word.toStdString();
        EXPECT_EQ(QString(messages.Shown().back().text).replace(u'\u00A0', u' '), said);
    }
    EXPECT_EQ(Text(), QStringLiteral("X, X, X und X"));
    EXPECT_EQ(dokument.KopfFuss(KopfFussArt::Fuss).toPlainText(),
              QStringLiteral("X GmbH, X; Lange"));
    EXPECT_EQ(dokument.KopfFuss(KopfFussArt::ErsteKopf).toPlainText(), QStringLiteral("Bauer"));
}

// Weitersuchen goes on from the body into the footer, editing it with the word selected, and
// round to the body again; backwards the other way.
TEST_F(Editor, FindingGoesOnIntoTheFooterAndRoundToTheBody)
{
    Type(QStringLiteral("Norvex schreibt"));
    editor.EditKopfFuss(int(KopfFussArt::Fuss));
    Type(QStringLiteral("Zeile der Norvex"));
    editor.EditKopfFuss(0);
    editor.SetSeitenlayout(false);
    QTextCursor start(&dokument.Text());
    editor.SetTextCursor(start);
    const QString word = QStringLiteral("Norvex");
    ASSERT_TRUE(SuchenDialog::FindNext(editor, word, 0));
    EXPECT_EQ(editor.AktiveArt(), 0);
    ASSERT_TRUE(SuchenDialog::FindNext(editor, word, 0));
    EXPECT_EQ(editor.AktiveArt(), int(KopfFussArt::Fuss));
    EXPECT_EQ(editor.TextCursor().selectedText(), word);
    EXPECT_EQ(editor.TextCursor().selectionStart(), 10);
    EXPECT_TRUE(editor.Seitenlayout());
    ASSERT_TRUE(SuchenDialog::FindNext(editor, word, 0));
    EXPECT_EQ(editor.AktiveArt(), 0);
    EXPECT_EQ(editor.TextCursor().selectionStart(), 0);
    ASSERT_TRUE(SuchenDialog::FindNext(editor, word, int(QTextDocument::FindBackward)));
    EXPECT_EQ(editor.AktiveArt(), int(KopfFussArt::Fuss));
    EXPECT_FALSE(SuchenDialog::FindNext(editor, QStringLiteral("Meier"), 0));
}

// Undo counts from the unchanged state: undoing every step since the text was opened or saved
// leaves it unchanged, body and header alike, and a redo changes it again. Undoing past a save
// is a change against the saved file; a change undo cannot take back (the page's margins) keeps
// the text changed whatever is undone.
TEST_F(Editor, UndoingBackToTheUnchangedStateLeavesTheTextUnchanged)
{
    QSignalSpy told(&dokument, &TextDokument::ModifiedChanged);
    ASSERT_FALSE(dokument.IsModified());
    ASSERT_FALSE(editor.CanUndo()) << "laying out the page is no step to undo";
    Type(QStringLiteral("Hallo"));
    Key(Qt::Key_Return);
    Type(QStringLiteral("Welt"));
    EXPECT_TRUE(dokument.IsModified());
    while (editor.CanUndo())
        editor.Undo();
    EXPECT_EQ(Text(), QString());
    EXPECT_FALSE(dokument.IsModified());
    editor.Redo();
    EXPECT_TRUE(dokument.IsModified());
    editor.Undo();
    EXPECT_FALSE(dokument.IsModified());
    ASSERT_GE(told.size(), 4);
    EXPECT_FALSE(told.back().front().toBool());

    // A header begun and undone again: its text is gone and nothing is changed.
    editor.EditKopfFuss(int(KopfFussArt::Kopf));
    Type(QStringLiteral("Kopf"));
    EXPECT_TRUE(dokument.IsModified());
    while (editor.CanUndo())
        editor.Undo();
    EXPECT_FALSE(dokument.IsModified());
    editor.EditKopfFuss(0);

    Type(QStringLiteral("Gespeichert"));
    dokument.SetModified(false); // saved
    Type(QStringLiteral(" danach"));
    editor.Undo();
    EXPECT_EQ(Text(), QStringLiteral("Gespeichert"));
    EXPECT_FALSE(dokument.IsModified());
    editor.Undo();
    EXPECT_NE(Text(), QStringLiteral("Gespeichert"));
    EXPECT_TRUE(dokument.IsModified()) << "the saved file holds what was undone";
    editor.Redo();
    EXPECT_FALSE(dokument.IsModified());

    TextSeite masse = dokument.Seite();
    masse.links += 567;
    dokument.SetSeitenMasse(masse);
    dokument.SetModified(true);
    Type(QStringLiteral("!"));
    editor.Undo();
    EXPECT_TRUE(dokument.IsModified()) << "the margins are still changed";
}

// Formatting that gives the text what it has already changes nothing and leaves nothing to
// undo, with a selection and at the caret; one that changes it marks the text and is one step.
TEST_F(Editor, FormattingThatChangesNothingLeavesTheTextUnchanged)
{
    Type(QStringLiteral("Erste Zeile"));
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    Type(QStringLiteral("Dritte"));
    QTextCursor all(&dokument.Text());
    all.select(QTextCursor::Document);
    QTextCharFormat normal;
    normal.setFontWeight(QFont::Normal);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeCharFormat(normal);
    all.mergeBlockFormat(centred);
    dokument.SetModified(false);
    const int steps = dokument.Text().availableUndoSteps();
    QTextCursor caret(&dokument.Text());
    for (const QTextCursor& cursor : {all, caret}) {
        editor.SetTextCursor(cursor);
        editor.MergeCharFormat(normal);
        editor.MergeCharFormat(QTextCharFormat());
        editor.MergeBlockFormat(centred);
        editor.MergeBlockFormat(QTextBlockFormat());
        EXPECT_FALSE(dokument.IsModified()) << cursor.hasSelection();
        EXPECT_EQ(dokument.Text().availableUndoSteps(), steps) << cursor.hasSelection();
    }
    editor.SetTextCursor(all);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    editor.MergeCharFormat(bold);
    EXPECT_TRUE(dokument.IsModified());
    editor.Undo();
    EXPECT_FALSE(dokument.IsModified());
    EXPECT_EQ(dokument.Text().availableUndoSteps(), steps);
}

namespace {

// A word wider than its table cell breaks inside itself onto the next line: nothing of it runs
// past the cell's edge.
TEST_F(Editor, AWordWiderThanItsCellBreaksInsideTheCell)
{
    QTextCursor cursor(&dokument.Text());
    QTextTable* table = cursor.insertTable(2, 3, NewTableFormat(3));
    QTextCharFormat big;
    big.setFontPointSize(48);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Donaudampfschifffahrt"),
                                                         big);
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Mitte"));
    QAbstractTextDocumentLayout* layout = dokument.Text().documentLayout();
    const QTextBlock word = dokument.Text().findBlock(table->cellAt(0, 0).firstPosition());
    const QRectF cell = layout->blockBoundingRect(word);
    const QRectF next =
        layout->blockBoundingRect(dokument.Text().findBlock(table->cellAt(0, 1).firstPosition()));
    EXPECT_GT(word.layout()->lineCount(), 1);
    for (int n = 0; n < word.layout()->lineCount(); ++n)
        EXPECT_LE(cell.left() + word.layout()->lineAt(n).naturalTextWidth(), next.left());
}

// Every key that moves the caret brings it into sight in a text of several pages.
TEST_F(Editor, TheViewFollowsTheCaretForEveryKeyThatMovesIt)
{
    // Filled as a file is loaded: the text in one piece and quietly, then its page.
    // It ends in a table whose row runs over pages, with the empty line after it.
    QTextDocument loaded;
    QTextCursor cursor(&loaded);
    for (int n = 1; n <= 300; ++n) {
        if (n > 1)
            cursor.insertBlock();
        cursor.insertText(QStringLiteral("Zeile %1").arg(n));
    }
    QTextCursor cell =
        cursor.insertTable(1, 2, NewTableFormat(2))->cellAt(0, 0).firstCursorPosition();
    cell.insertText(QStringLiteral("Außen"));
    cell = cell.insertTable(1, 2, NewTableFormat(2))->cellAt(0, 0).firstCursorPosition();
    for (int n = 1; n <= 150; ++n) {
        if (n > 1)
            cell.insertBlock();
        cell.insertText(QStringLiteral("Zelle %1").arg(n));
    }
    const bool blocked = dokument.Text().blockSignals(true);
    QTextCursor(&dokument.Text()).insertFragment(QTextDocumentFragment(&loaded));
    dokument.Text().blockSignals(blocked);
    dokument.SetSeite(dokument.Seite());
    editor.SetTextCursor(QTextCursor(&dokument.Text()));
    const auto inSight = [&] {
        const QRect caret = editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return editor.viewport()->geometry().contains(caret);
    };
    struct Step
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int times;
    };
    const Step steps[] = {
        {Qt::Key_End, Qt::ControlModifier, 1},
        {Qt::Key_Home, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::NoModifier, 5},
        {Qt::Key_Down, Qt::NoModifier, 60},
        {Qt::Key_PageUp, Qt::NoModifier, 3},
        {Qt::Key_Up, Qt::NoModifier, 40},
        {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, 1},
    };
    // The end lies below the table, not beside its row, pages higher.
    const auto shown = [&](const QTextCursor& at) {
        editor.SetTextCursor(at);
        return editor.inputMethodQuery(Qt::ImCursorRectangle)
            .toRect()
            .translated(0, editor.verticalScrollBar()->value());
    };
    const QRect lastInTheTable = shown(dokument.Text().find(QStringLiteral("Zelle 150")));
    editor.SetTextCursor(QTextCursor(&dokument.Text()));
    Key(Qt::Key_End, Qt::ControlModifier);
    const QRect end = shown(editor.TextCursor());
    EXPECT_GT(end.top(), lastInTheTable.bottom());
    EXPECT_LT(end.left(), lastInTheTable.left());
    editor.SetTextCursor(QTextCursor(&dokument.Text()));
    for (const bool pages : {true, false})
        for (const int zoom : {100, 250}) {
            editor.SetSeitenlayout(pages);
            editor.SetZoom(zoom);
            for (const Step& step : steps)
                for (int n = 0; n < step.times; ++n) {
                    Key(step.key, step.modifiers);
                    ASSERT_TRUE(inSight())
                        << pages << " " << zoom << " " << step.key << " " << n << " "
                        << editor.TextCursor().block().text().toStdString();
                }
        }
}

// Up from the line after a table reaches the line above it: the last line of the cell over the
// caret, wherever that cell's first line stands; once more, the line above that.
TEST_F(Editor, UpFromBelowATableGoesToTheLineAboveInTheCellOverTheCaret)
{
    QTextCursor cursor(&dokument.Text());
    cursor.insertText(QStringLiteral("Vorher"));
    QTextTable* table = cursor.insertTable(1, 2);
    QTextCursor left = table->cellAt(0, 0).firstCursorPosition();
    for (int n = 1; n <= 70; ++n) {
        if (n > 1)
            left.insertBlock();
        left.insertText(QStringLiteral("Lang %1").arg(n));
    }
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Rechts"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("Ende"));
    editor.SetTextCursor(cursor);

    Key(Qt::Key_Up);
    EXPECT_EQ(editor.TextCursor().block().text(), QStringLiteral("Lang 70"));
    Key(Qt::Key_Up);
    EXPECT_EQ(editor.TextCursor().block().text(), QStringLiteral("Lang 69"));
}

// The same from an empty line below a table of the window's own kind, and from lower down: Up
// keeps the caret's column over the table, in its left or right cell.
TEST_F(Editor, UpFromAnEmptyLineBelowATableKeepsToTheCellOverTheCaret)
{
    QTextCursor cursor(&dokument.Text());
    cursor.insertText(QStringLiteral("Vorher"));
    QTextTable* table = cursor.insertTable(3, 2, NewTableFormat(2));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            table->cellAt(row, column)
                .firstCursorPosition()
                .insertText(
                    QStringLiteral("%1 %2").arg(row + 1).arg(column ? u"rechts" : u"links"));
    cursor.movePosition(QTextCursor::End);
    ASSERT_TRUE(cursor.block().text().isEmpty());
    editor.SetTextCursor(cursor);
    // The caret shows there, under the left cell.
    const QRect caret = editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    editor.SetTextCursor(table->cellAt(2, 0).firstCursorPosition());
    const QRect cell = editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_LT(std::abs(caret.left() - cell.left()), 20);
    EXPECT_GT(caret.top(), cell.bottom());
    editor.SetTextCursor(cursor);
    Key(Qt::Key_Up);
    EXPECT_EQ(editor.TextCursor().block().text(), QStringLiteral("3 links"));
    Key(Qt::Key_Up);
    EXPECT_EQ(editor.TextCursor().block().text(), QStringLiteral("2 links"));
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_TRUE(editor.TextCursor().block().text().isEmpty());
    // Two lines below, and back down and up from the right column.
    cursor = editor.TextCursor();
    cursor.insertBlock();
    editor.SetTextCursor(cursor);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(editor.TextCursor().block().text(), QStringLiteral("3 links"));
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_End);
    EXPECT_EQ(editor.TextCursor().block().text(), QStringLiteral("1 links"));
    Key(Qt::Key_Tab);
    EXPECT_EQ(editor.TextCursor().block().text(), QStringLiteral("1 rechts"));
    Key(Qt::Key_End);
    for (int n = 0; n < 3; ++n)
        Key(Qt::Key_Down);
    EXPECT_TRUE(editor.TextCursor().block().text().isEmpty());
    Key(Qt::Key_Up);
    EXPECT_EQ(editor.TextCursor().block().text(), QStringLiteral("3 rechts"));
    // Out of the table above it and back down: the right cell again.
    for (int n = 0; n < 3; ++n)
        Key(Qt::Key_Up);
    EXPECT_EQ(editor.TextCursor().block().text(), QStringLiteral("Vorher"));
    Key(Qt::Key_Down);
    EXPECT_EQ(editor.TextCursor().block().text(), QStringLiteral("1 rechts"));
}

// A line, a new line and a table put in there: the table stands under the line, and Up and
// Down pass between them, at the caret's column, with no line between that cannot be seen.
TEST_F(Editor, UpAndDownPassBetweenALineAndTheTablePutInUnderIt)
{
    const QString line =
        QStringLiteral("Oben eine Zeile ueber der Tabelle, bis ueber ihre rechte Zelle");
    Type(line);
    Key(Qt::Key_Return);
    QTextCursor cursor = editor.TextCursor();
    QTextTable* table = InsertTableAtCaret(
        cursor, [](QTextCursor& at) { return at.insertTable(2, 2, NewTableFormat(2)); });
    const QStringList cells = {u"A1 Zelle"_qs, u"B1 rechte Zelle"_qs, u"A2"_qs, u"B2"_qs};
    for (int n = 0; n < 4; ++n)
        table->cellAt(n / 2, n % 2).firstCursorPosition().insertText(cells[n]);
    const auto x = [&] { return editor.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(); };
    editor.SetTextCursor(table->cellAt(0, 1).firstCursorPosition());
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    const int inCell = x();
    Key(Qt::Key_Up);
    EXPECT_EQ(editor.TextCursor().block().text(), line);
    EXPECT_LT(std::abs(x() - inCell), 8);
    // Down from there enters the right cell under the caret, at its column, and Up leaves it.
    Key(Qt::Key_Down);
    EXPECT_EQ(editor.TextCursor().block().text(), cells[1]);
    EXPECT_EQ(editor.TextCursor().positionInBlock(), 2);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(editor.TextCursor().blockNumber(), 0);
    Key(Qt::Key_Home);
    Key(Qt::Key_Down);
    EXPECT_EQ(editor.TextCursor().block().text(), cells[0]);
}

// A table pasted on the empty line under a line keeps that line, shown: the caret goes up from
// the table into it, where it can be seen.
TEST_F(Editor, APastedTableLeavesNoHiddenLineAboveIt)
{
    QTextDocument copied;
    QTextCursor(&copied).insertTable(1, 2);
    auto* data = new QMimeData;
    data->setHtml(copied.toHtml());
    QApplication::clipboard()->setMimeData(data);
    Type(QStringLiteral("Oben"));
    Key(Qt::Key_Return);
    editor.Paste();
    QTextTable* table = editor.TextCursor().currentTable();
    if (!table)
        table = QTextCursor(dokument.Text().findBlockByNumber(2)).currentTable();
    ASSERT_TRUE(table);
    const QTextBlock above = dokument.Text().findBlock(table->firstPosition() - 1);
    const QAbstractTextDocumentLayout* layout = dokument.Text().documentLayout();
    const QRectF line = layout->blockBoundingRect(above);
    EXPECT_GT(line.height(), 5);
    EXPECT_GE(layout->frameBoundingRect(table).top(), line.bottom() - 0.5);
}

// The caret on the empty line after a table shows there, at every zoom, and again after a
// letter typed and taken back.
TEST(EditorWindow, TheCaretShowsOnTheEmptyLineBelowATable)
{
    TextDokument dokument;
    QWidget window;
    auto* editor = new TextEditor(dokument, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(editor);
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("Oben"));
    QTextCursor cursor = editor->TextCursor();
    QTextTable* table = cursor.insertTable(2, 2, NewTableFormat(2));
    for (int n = 0; n < 4; ++n)
        table->cellAt(n / 2, n % 2).firstCursorPosition().insertText(QStringLiteral("Zelle"));
    // Dark pixels where the caret is said to stand.
    const auto shown = [&] {
        const QRect caret = editor->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QImage image = editor->viewport()->grab().toImage();
        int dark = 0;
        for (int y = caret.top(); y <= caret.bottom(); ++y)
            for (int x = caret.left() - 1; x <= caret.right() + 1; ++x)
                if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 100)
                    ++dark;
        return dark > caret.height() / 2;
    };
    for (int zoom : {100, 200, 75}) {
        editor->SetZoom(zoom);
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        ASSERT_TRUE(editor->TextCursor().block().text().isEmpty());
        EXPECT_TRUE(shown()) << zoom;
        QTest::keyClick(editor, Qt::Key_X);
        EXPECT_TRUE(shown()) << zoom;
        QTest::keyClick(editor, Qt::Key_Backspace);
        EXPECT_TRUE(shown()) << zoom;
    }
}

} // namespace

// Cut and pasted back at the same place, a selection that begins at a paragraph's start leaves
// the text as it was: every line, an empty one above it, the space a paragraph keeps above itself,
// its alignment, with a table after it or without.
TEST_F(Editor, CutAndPastedBackAtTheSamePlaceTheTextIsAsItWas)
{
    const auto lines = [this] {
        QStringList shown;
        for (QTextBlock block = dokument.Text().begin(); block.isValid(); block = block.next()) {
            const QTextBlockFormat format = block.blockFormat();
            shown << QStringLiteral("%1 | %2 | %3 %4 | %5")
                         .arg(block.text())
                         .arg(int(format.alignment()))
                         .arg(format.topMargin())
                         .arg(format.bottomMargin())
                         .arg(QTextCursor(block).currentTable() ? u"in table" : u"");
        }
        return shown;
    };
    for (const bool emptyLine : {true, false}) {
        for (const bool withTable : {false, true}) {
            SCOPED_TRACE(std::string(emptyLine ? "after an empty line" : "after a margin") +
                         (withTable ? ", with a table" : ", without a table"));
            editor.SelectAll();
            editor.DeleteSelection();
            Type(QStringLiteral("Bitte rufen Sie uns an."));
            Key(Qt::Key_Return);
            if (emptyLine)
                Key(Qt::Key_Return);
            const int first = editor.TextCursor().blockNumber();
            Type(QStringLiteral("Mit freundlichen Gruessen"));
            Key(Qt::Key_Return);
            Type(QStringLiteral("Vor der Tabelle"));
            Key(Qt::Key_Return);
            if (withTable) {
                QTextCursor cursor = editor.TextCursor();
                QTextTable* table = InsertTableAtCaret(cursor, [](QTextCursor& at) {
                    return at.insertTable(2, 2, NewTableFormat(2));
                });
                ASSERT_TRUE(table);
                for (int n = 0; n < 4; ++n)
                    table->cellAt(n / 2, n % 2)
                        .firstCursorPosition()
                        .insertText(QStringLiteral("%1%2").arg(QChar(u'A' + n % 2)).arg(n / 2 + 1));
            }
            // The closing line keeps the space above it as the letter templates do, with a margin
            // of its own, and stands justified, unlike the lines after it.
            QTextBlockFormat spaced;
            spaced.setAlignment(Qt::AlignJustify);
            spaced.setTopMargin(emptyLine ? 0 : 17);
            QTextCursor(dokument.Text().findBlockByNumber(first)).setBlockFormat(spaced);
            const QStringList before = lines();

            Key(Qt::Key_End, Qt::ControlModifier);
            QTextCursor selection = editor.TextCursor();
            selection.setPosition(dokument.Text().findBlockByNumber(first).position(),
                                  QTextCursor::KeepAnchor);
            editor.SetTextCursor(selection);
            editor.Cut();
            editor.Paste();

            EXPECT_EQ(lines(), before);
        }
    }
}

// A find leaves what it found in view: the dialog over the word moves off it, at the zoom the
// letter is shown with and at twice that, where the word is on the page's top or further down.
TEST_F(Editor, FindMovesTheDialogOffTheWordItFound)
{
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    lines[2] = QStringLiteral("Oben steht Anschrift");
    lines[20] = QStringLiteral("Unten steht Betreff");
    QTextCursor(&dokument.Text()).insertText(lines.join(u'\n'));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    SuchenDialog dialog(editor, false, &editor);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* what = dialog.findChild<QLineEdit*>();
    QPushButton* find = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text::FindNext.Str())
            find = button;
    ASSERT_TRUE(what && find);
    for (const int zoom : {100, 200}) {
        editor.SetZoom(zoom);
        for (const char* word : {"Anschrift", "Betreff"}) {
            SCOPED_TRACE(std::string(word) + " " + std::to_string(zoom));
            what->setText(QString::fromLatin1(word));
            find->click();
            const QRect found = editor.SelectionOnScreen();
            ASSERT_FALSE(found.isEmpty());
            // Put over the word, the next find (the only one, round the end) moves it off.
            dialog.move(found.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
            ASSERT_TRUE(GuessedFrame(dialog).intersects(found));
            find->click();
            EXPECT_EQ(editor.SelectionOnScreen(), found);
            EXPECT_FALSE(GuessedFrame(dialog).intersects(found));
            EXPECT_TRUE(dialog.screen()->availableGeometry().contains(GuessedFrame(dialog)));
        }
    }
}

// Find and replace has a fixed layout: it keeps one size in either mode, fixed before it shows
// (the window manager gives a dialog that could be resized then a strip under its buttons), and
// grows and shrinks with the replace row when the mode changes.
TEST_F(Editor, FindAndReplaceKeepOneSizeInEitherMode)
{
    SuchenDialog dialog(editor, false);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const QSize find = dialog.minimumSize();
    dialog.SetReplace(true);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_GT(dialog.minimumSize().height(), find.height());
    dialog.show();
    const QSize replace = dialog.size();
    EXPECT_EQ(replace, dialog.maximumSize());
    dialog.SetReplace(false);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_LT(dialog.height(), replace.height());
    dialog.hide();
}
