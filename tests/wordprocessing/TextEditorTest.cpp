// The page view's editing: fields as units, page breaks and pages, headers and footers per page,
// zoom limits.
#include "wordprocessing/editor/TextEditor.h"

#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/document/TextFeld.h"

#include <QTest>
#include <QTextBlock>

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
