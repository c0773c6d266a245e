// What is put in at the caret leaves the paragraph behind the caret with its own alignment,
// indents, spacing and tabs, and one undo takes the insertion back.
#include "wordprocessing/document/AbsatzHinterDemCursor.h"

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
        const QString before = text.toHtml();
        InsertKeepingParagraph(cursor, c.insert);
        const QTextBlock behind = text.find(QStringLiteral("GmbH")).block();
        ASSERT_TRUE(behind.isValid()) << c.what;
        EXPECT_EQ(behind.blockFormat(), Heading()) << c.what;
        text.undo();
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
