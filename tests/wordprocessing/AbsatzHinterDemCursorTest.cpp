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
        QTextCursor cursor(&text);
        cursor.insertText(QStringLiteral("Anschrift"));
        cursor.insertBlock(Heading());
        const int start = cursor.position();
        cursor.insertText(QStringLiteral("Norvex Software GmbH"));
        text.clearUndoRedoStacks();
        const QString before = text.toHtml();
        cursor.setPosition(start + c.offset);
        InsertKeepingParagraph(cursor, c.insert);
        const QTextBlock behind = text.find(QStringLiteral("GmbH")).block();
        ASSERT_TRUE(behind.isValid()) << c.what;
        EXPECT_EQ(behind.blockFormat(), Heading()) << c.what;
        text.undo();
        EXPECT_EQ(text.toHtml(), before) << c.what;
        EXPECT_FALSE(text.isUndoAvailable()) << c.what;
    }
}
