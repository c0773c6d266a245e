#include "wordprocessing/document/AbsatzHinterDemCursor.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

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
    const QTextBlockFormat first = document.firstBlock().blockFormat();
    const QTextBlockFormat last = document.lastBlock().blockFormat();
    InsertKeepingParagraph(cursor, [&](QTextCursor& at) {
        if (at.hasSelection())
            at.removeSelectedText();
        const bool atStart = at.atBlockStart();
        QTextCursor start(at);
        start.setKeepPositionOnInsert(true);
        at.insertFragment(fragment);
        if (atStart)
            start.setBlockFormat(first);
        if (!at.atBlockEnd()) {
            at.insertBlock();
            QTextCursor(at.block().previous()).setBlockFormat(last);
        }
    });
}
