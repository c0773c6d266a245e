#include "wordprocessing/document/AbsatzHinterDemCursor.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <vector>

namespace {

// Undo puts the caret where the first step of the undone group was, and Qt's first step of
// paragraphs put in at the document's start lies behind them. A blank put in and taken out at
// the caret makes the group's first step the caret's own.
void MarkCaretForUndo(const QTextCursor& cursor)
{
    QTextCursor mark(cursor.document());
    mark.setPosition(cursor.selectionStart());
    mark.insertText(QStringLiteral(" "));
    mark.deletePreviousChar();
}

// The paragraph that ends where the table begins.
QTextBlock ParagraphBefore(const QTextTable& table)
{
    return table.document()->findBlock(table.firstPosition() - 1);
}

bool ShowParagraph(const QTextBlock& block)
{
    QTextBlockFormat format = block.blockFormat();
    if (format.hasProperty(QTextFormat::BackgroundBrush))
        return false;
    format.setBackground(Qt::NoBrush);
    QTextCursor(block).setBlockFormat(format);
    return true;
}

// Every table in the frame and the frames inside it.
bool ShowParagraphsBefore(const QTextFrame& frame)
{
    bool changed = false;
    for (QTextFrame* child : frame.childFrames()) {
        if (const auto* table = qobject_cast<QTextTable*>(child))
            changed = ShowParagraph(ParagraphBefore(*table)) || changed;
        changed = ShowParagraphsBefore(*child) || changed;
    }
    return changed;
}

} // namespace

void InsertKeepingParagraph(QTextCursor& cursor, const std::function<void(QTextCursor&)>& insert)
{
    QTextDocument* text = cursor.document();
    if (!text) {
        insert(cursor);
        return;
    }
    // A cursor behind the caret moves along with everything put in before it.
    QTextCursor behind(text);
    behind.setPosition(cursor.selectionEnd());
    const QTextBlockFormat paragraph = behind.blockFormat();
    cursor.beginEditBlock();
    MarkCaretForUndo(cursor);
    insert(cursor);
    if (behind.blockFormat() != paragraph)
        behind.setBlockFormat(paragraph);
    cursor.endEditBlock();
}

void InsertDocument(QTextCursor& cursor, const QTextDocument& document)
{
    const QTextDocumentFragment fragment(&document);
    if (document.blockCount() < 2) {
        InsertKeepingParagraph(cursor, [&](QTextCursor& at) { at.insertFragment(fragment); });
        return;
    }
    // Qt gives the inserted paragraphs the format of the one at the caret; each gets its own
    // back from the document, one by one.
    std::vector<QTextBlockFormat> formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        formats.push_back(block.blockFormat());
    cursor.beginEditBlock();
    MarkCaretForUndo(cursor);
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    const QTextBlockFormat caret = cursor.blockFormat();
    const bool atStart = cursor.atBlockStart();
    const int first = cursor.blockNumber();
    cursor.insertFragment(fragment);
    QTextBlock last = cursor.block();
    if (!cursor.atBlockEnd()) {
        // The text behind the caret goes on in a paragraph of its own, with its own format.
        cursor.insertBlock(caret);
        last = cursor.block().previous();
    }
    const int inserted = last.blockNumber() - first + 1;
    // Should the counts differ, the paragraphs are matched from the end, where the document's
    // last one stands before the text behind the caret.
    const int offset = int(formats.size()) - inserted;
    for (QTextBlock block = last; block.isValid() && block.blockNumber() >= first;
         block = block.previous()) {
        const int source = block.blockNumber() - first + offset;
        // Inside a paragraph, the text before the caret keeps the paragraph's format.
        if (block.blockNumber() == first && !atStart)
            break;
        if (source >= 0 && source < int(formats.size()))
            QTextCursor(block).setBlockFormat(formats[size_t(source)]);
    }
    cursor.endEditBlock();
}

bool ShowParagraphsBeforeTables(QTextDocument& document)
{
    return ShowParagraphsBefore(*document.rootFrame());
}

void ShowParagraphBeforeTable(const QTextTable& table)
{
    ShowParagraph(ParagraphBefore(table));
}

QTextTable* InsertTableAtCaret(QTextCursor& cursor,
                               const std::function<QTextTable*(QTextCursor&)>& insert)
{
    QTextTable* table = nullptr;
    cursor.beginEditBlock();
    InsertKeepingParagraph(cursor, [&](QTextCursor& at) {
        table = insert(at);
        if (!table)
            return;
        // The empty paragraph left before the table gives way to the line above it in the same
        // text; the first one of a text or a cell stays, shown, for typing above the table.
        const QTextBlock before = ParagraphBefore(*table);
        const QTextBlock above = before.previous();
        if (before.length() == 1 && above.isValid() &&
            QTextCursor(above).currentFrame() == QTextCursor(before).currentFrame()) {
            QTextCursor join(before);
            join.deletePreviousChar();
        }
    });
    // Shown once the paragraph behind the caret has its format back, which may be this one.
    if (table)
        ShowParagraphBeforeTable(*table);
    cursor.endEditBlock();
    return table;
}
