// What is put in at the caret leaves the paragraph behind the caret with its own alignment,
// indents, spacing and tabs, and one undo takes the insertion back.
#include "wordprocessing/document/AbsatzHinterDemCursor.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <functional>
#include <gtest/gtest.h>

namespace {

QTextBlockFormat Heading()
{
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignRight);
    format.setLeftMargin(20);
    format.setTopMargin(12);
    format.setBottomMargin(6);
    format.setTabPositions({QTextOption::Tab(120, QTextOption::RightTab)});
    return format;
}

// A text of "Anschrift" above the heading "Norvex Software GmbH", with nothing to undo; the
// cursor stands the offset into the heading.
QTextCursor AtHeading(QTextDocument& text, int offset)
{
    QTextCursor cursor(&text);
    cursor.insertText(QStringLiteral("Anschrift"));
    cursor.insertBlock(Heading());
    const int start = cursor.position();
    cursor.insertText(QStringLiteral("Norvex Software GmbH"));
    text.clearUndoRedoStacks();
    cursor.setPosition(start + offset);
    return cursor;
}

} // namespace

TEST(AbsatzHinterDemCursor, TheParagraphBehindTheCaretKeepsItsFormat)
{
    QTextDocument plain;
    plain.setHtml(QStringLiteral("<p>Erster</p><p>Zweiter</p>"));
    const QTextDocumentFragment twoParagraphs(&plain);
    const struct
    {
        const char* what;
        int offset; // from the heading's start
        std::function<void(QTextCursor&)> insert;
    } cases[] = {
        {"a table at the start", 0, [](QTextCursor& at) { at.insertTable(2, 2); }},
        {"a table inside", 6, [](QTextCursor& at) { at.insertTable(2, 2); }},
        {"a document at the start", 0, [&](QTextCursor& at) { at.insertFragment(twoParagraphs); }},
        {"a text of two lines", 0,
         [](QTextCursor& at) { at.insertText(QStringLiteral("Eins\nZwei ")); }},
        {"a picture", 0, [](QTextCursor& at) { at.insertImage(QStringLiteral("bild.png")); }},
    };
    for (const auto& c : cases) {
        QTextDocument text;
        QTextCursor cursor = AtHeading(text, c.offset);
        const int caret = cursor.position();
        const QString before = text.toHtml();
        InsertKeepingParagraph(cursor, c.insert);
        const QTextBlock behind = text.find(QStringLiteral("GmbH")).block();
        ASSERT_TRUE(behind.isValid()) << c.what;
        EXPECT_EQ(behind.blockFormat(), Heading()) << c.what;
        QTextCursor back(&text);
        text.undo(&back);
        EXPECT_EQ(back.position(), caret) << c.what;
        EXPECT_EQ(text.toHtml(), before) << c.what;
        EXPECT_FALSE(text.isUndoAvailable()) << c.what;
    }
}

// A letter put in before a heading ends its last line there: "Norvex Software GmbH", left-aligned
// in the letter, stays a line of its own with its own format, and the heading stays on its own
// line with its own; inside a paragraph the text behind the caret goes on after the letter.
TEST(AbsatzHinterDemCursor, AnInsertedDocumentEndsItsLastParagraphBeforeTheCaret)
{
    QTextDocument letter;
    QTextCursor writing(&letter);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    writing.setBlockFormat(centred);
    writing.insertText(QStringLiteral("Sehr geehrte Damen und Herren,"));
    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    writing.insertBlock(left);
    writing.insertText(QStringLiteral("Norvex Software GmbH"));
    const struct
    {
        const char* what;
        int offset; // from the heading's start
        QStringList paragraphs;
    } cases[] = {
        {"before the heading",
         0,
         {u"Anschrift"_qs, u"Sehr geehrte Damen und Herren,"_qs, u"Norvex Software GmbH"_qs,
          u"Norvex Software GmbH"_qs}},
        {"inside the heading",
         7,
         {u"Anschrift"_qs, u"Norvex Sehr geehrte Damen und Herren,"_qs, u"Norvex Software GmbH"_qs,
          u"Software GmbH"_qs}},
    };
    for (const auto& c : cases) {
        QTextDocument text;
        QTextCursor cursor = AtHeading(text, c.offset);
        const QString before = text.toHtml();
        InsertDocument(cursor, letter);
        QStringList paragraphs;
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
            paragraphs << block.text();
        EXPECT_EQ(paragraphs.join(u'|').toStdString(), c.paragraphs.join(u'|').toStdString())
            << c.what;
        ASSERT_EQ(text.blockCount(), 4) << c.what;
        EXPECT_EQ(text.findBlockByNumber(1).blockFormat().alignment(),
                  c.offset == 0 ? Qt::AlignHCenter : Qt::AlignRight)
            << c.what;
        EXPECT_EQ(text.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignLeft) << c.what;
        EXPECT_EQ(text.lastBlock().blockFormat(), Heading()) << c.what;
        text.undo();
        EXPECT_EQ(text.toHtml(), before) << c.what;
        EXPECT_FALSE(text.isUndoAvailable()) << c.what;
    }
}

// A letter of several paragraphs, each with a format of its own (an address block with spacing,
// a justified body, a right-aligned closing; once with a table at its start), put in before the
// heading or inside it: every paragraph comes in with its own alignment, indents, spacing and
// tabs, the heading keeps its own, and one undo takes it all back and the caret to where it
// stood.
TEST(AbsatzHinterDemCursor, EveryInsertedParagraphKeepsItsOwnFormat)
{
    const auto paragraph = [](Qt::Alignment alignment, qreal above, qreal below, qreal indent) {
        QTextBlockFormat format;
        format.setAlignment(alignment);
        format.setTopMargin(above);
        format.setBottomMargin(below);
        format.setLeftMargin(indent);
        return format;
    };
    QTextBlockFormat body = paragraph(Qt::AlignJustify, 12, 12, 0);
    body.setTabPositions({QTextOption::Tab(200, QTextOption::LeftTab)});
    const std::vector<std::pair<QString, QTextBlockFormat>> paragraphs = {
        {u"Hafenkontor KG"_qs, paragraph(Qt::AlignLeft, 0, 10, 5)},
        {u"20457 Hamburg"_qs, paragraph(Qt::AlignLeft, 4, 0, 5)},
        {u"Sehr geehrte Damen und Herren,"_qs, body},
        {u"Mit freundlichen Grüßen"_qs, paragraph(Qt::AlignRight, 6, 0, 0)},
    };
    for (const bool table : {false, true}) {
        QTextDocument letter;
        QTextCursor writing(&letter);
        if (table) {
            QTextTable* cells = writing.insertTable(2, 2);
            QTextCursor cell = cells->cellAt(0, 0).firstCursorPosition();
            cell.setBlockFormat(paragraph(Qt::AlignHCenter, 3, 3, 0));
            cell.insertText(u"Zelle"_qs);
            writing = QTextCursor(&letter);
            writing.movePosition(QTextCursor::End);
        }
        for (size_t i = 0; i < paragraphs.size(); ++i) {
            if (i > 0)
                writing.insertBlock();
            writing.setBlockFormat(paragraphs[i].second);
            writing.insertText(paragraphs[i].first);
        }
        for (const int offset : {0, 7}) {
            SCOPED_TRACE(std::string(table ? "with a table" : "plain") + " at " +
                         std::to_string(offset));
            QTextDocument text;
            QTextCursor cursor = AtHeading(text, offset);
            const int caret = cursor.position();
            const QString before = text.toHtml();
            InsertDocument(cursor, letter);
            for (size_t i = offset == 0 ? 0 : 1; i < paragraphs.size(); ++i) {
                const QTextBlock block = text.find(paragraphs[i].first).block();
                ASSERT_TRUE(block.isValid()) << i;
                EXPECT_EQ(block.text(), paragraphs[i].first);
                EXPECT_EQ(block.blockFormat(), paragraphs[i].second) << block.text().toStdString();
            }
            if (table) {
                const QTextBlock cell = text.find(u"Zelle"_qs).block();
                ASSERT_TRUE(cell.isValid());
                EXPECT_EQ(cell.blockFormat().alignment(), Qt::AlignHCenter);
                EXPECT_EQ(cell.blockFormat().topMargin(), 3);
            }
            const QTextBlock heading =
                text.find(offset == 0 ? u"Norvex"_qs : u"Software"_qs).block();
            EXPECT_EQ(heading.blockFormat(), Heading()) << heading.text().toStdString();
            EXPECT_EQ(text.find(u"Anschrift"_qs).block().blockFormat(), QTextBlockFormat());
            // Undo puts the caret back where the insertion began.
            QTextCursor back(&text);
            text.undo(&back);
            EXPECT_EQ(back.position(), caret);
            EXPECT_EQ(text.toHtml(), before);
            EXPECT_FALSE(text.isUndoAvailable());
        }
    }
}
// With the heading as the letter's first paragraph, undo puts the caret back where the
// insertion began, at the heading's start or inside it, not behind what was put in.
TEST(AbsatzHinterDemCursor, UndoPutsTheCaretBackWhereTheInsertionBegan)
{
    QTextDocument letter;
    QTextCursor writing(&letter);
    for (const char* line : {"Hafenkontor KG", "Kaistraße 4", "20457 Hamburg"}) {
        if (!writing.atStart())
            writing.insertBlock();
        writing.insertText(QString::fromUtf8(line));
    }
    const QTextDocumentFragment fragment(&letter);
    const struct
    {
        const char* what;
        std::function<void(QTextCursor&)> insert;
    } cases[] = {
        {"a document", [&](QTextCursor& at) { InsertDocument(at, letter); }},
        {"pasted paragraphs",
         [&](QTextCursor& at) {
             InsertKeepingParagraph(at, [&](QTextCursor& in) { in.insertFragment(fragment); });
         }},
        {"a table",
         [](QTextCursor& at) {
             InsertKeepingParagraph(at, [](QTextCursor& in) { in.insertTable(2, 2); });
         }},
    };
    for (const auto& c : cases) {
        for (const int offset : {0, 7}) {
            QTextDocument text;
            QTextCursor cursor(&text);
            cursor.setBlockFormat(Heading());
            cursor.insertText(u"Norvex Software GmbH"_qs);
            cursor.insertBlock();
            cursor.insertText(u"Adressverwaltung"_qs);
            text.clearUndoRedoStacks();
            cursor.setPosition(offset);
            c.insert(cursor);
            QTextCursor back(&text);
            text.undo(&back);
            EXPECT_EQ(back.position(), offset) << c.what;
        }
    }
}

// A table put in on a new line stands right under the line above, with nothing between them
// that cannot be seen; where it begins a text, or the user left an empty line above it, that
// line shows. One undo takes it back.
TEST(AbsatzHinterDemCursor, ATableOnANewLineLeavesNoHiddenLineAboveIt)
{
    const struct
    {
        const char* what;
        QStringList lines; // before the caret's, which the table goes into
        QString behind;    // the text behind the caret
        QString above;     // the paragraph right before the table
    } cases[] = {
        {"on the empty line after a line", {u"Oben"_qs}, {}, u"Oben"_qs},
        {"at the start of a line after a line", {u"Oben"_qs}, u"Unten"_qs, u"Oben"_qs},
        {"under an empty line", {u"Oben"_qs, {}}, {}, {}},
        {"at the text's start", {}, {}, {}},
        {"at the text's start, before a line", {}, u"Unten"_qs, {}},
    };
    for (const auto& c : cases) {
        QTextDocument text;
        QTextCursor cursor(&text);
        cursor.setBlockFormat(Heading());
        for (const QString& line : c.lines) {
            cursor.insertText(line);
            cursor.insertBlock();
        }
        cursor.insertText(c.behind);
        cursor.movePosition(QTextCursor::StartOfBlock);
        text.clearUndoRedoStacks();
        const QString before = text.toHtml();
        QTextTable* table =
            InsertTableAtCaret(cursor, [](QTextCursor& at) { return at.insertTable(2, 2); });
        ASSERT_TRUE(table) << c.what;
        const QTextBlock above = text.findBlock(table->firstPosition() - 1);
        EXPECT_EQ(above.text(), c.above) << c.what;
        EXPECT_EQ(above.blockNumber(), std::max(int(c.lines.size()) - 1, 0)) << c.what;
        EXPECT_EQ(above.blockFormat().alignment(), Qt::AlignRight) << c.what;
        // The line above takes its own height, and the table begins under it.
        const QAbstractTextDocumentLayout* layout = text.documentLayout();
        const QRectF line = layout->blockBoundingRect(above);
        EXPECT_GT(line.height(), 5) << c.what;
        EXPECT_GE(layout->frameBoundingRect(table).top(), line.bottom() - 0.5) << c.what;
        EXPECT_EQ(text.lastBlock().text(), c.behind) << c.what;
        text.undo();
        EXPECT_EQ(text.toHtml(), before) << c.what;
    }
}

// A text opened with empty lines before its tables keeps them, and shows them.
TEST(AbsatzHinterDemCursor, EveryParagraphBeforeATableShows)
{
    QTextDocument text;
    QTextCursor cursor(&text);
    QTextTable* first = cursor.insertTable(1, 2);
    QTextCursor cell = first->cellAt(0, 1).firstCursorPosition();
    QTextTable* inner = cell.insertTable(1, 1);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("Mitte"));
    cursor.insertBlock();
    cursor.insertBlock();
    QTextTable* last = cursor.insertTable(1, 1);
    const QString plain = text.toPlainText();
    EXPECT_TRUE(ShowParagraphsBeforeTables(text));
    EXPECT_FALSE(ShowParagraphsBeforeTables(text));
    EXPECT_EQ(text.toPlainText(), plain);
    const QAbstractTextDocumentLayout* layout = text.documentLayout();
    for (QTextTable* table : {first, inner, last}) {
        const QRectF line = layout->blockBoundingRect(text.findBlock(table->firstPosition() - 1));
        EXPECT_GT(line.height(), 5);
        EXPECT_GE(layout->frameBoundingRect(table).top(), line.bottom() - 0.5);
    }
}
