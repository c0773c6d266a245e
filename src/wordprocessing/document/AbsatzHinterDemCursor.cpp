#include "wordprocessing/document/AbsatzHinterDemCursor.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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
