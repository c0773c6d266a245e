// Putting something in at the caret (a table, a document) leaves the paragraph that holds the
// text behind the caret as it was: its alignment, indents, spacing and tabs. Qt gives the text
// behind an inserted table or a document's last paragraph the format of what was inserted, so a
// right-aligned heading would turn left-aligned. One undo takes back the insertion and the
// format together.
#pragma once

#include <functional>

class QTextCursor;
class QTextDocument;
class QTextTable;

void InsertKeepingParagraph(QTextCursor& cursor, const std::function<void(QTextCursor&)>& insert);

// Puts a whole document in at the caret as above. A document of several paragraphs ends its last
// one before the text behind the caret, which goes on in a paragraph of its own; every paragraph
// put in keeps its own alignment, indents, spacing and tabs, but for one begun inside the
// paragraph at the caret, which keeps that paragraph's.
void InsertDocument(QTextCursor& cursor, const QTextDocument& document);

// Qt lays out an empty paragraph right before a table with no height: its line cannot be seen,
// though the caret can stand and type in it. A paragraph before a table that states its
// background (as none, drawn as ever) is laid out as any other; these give it that, with undo. The
// paragraphs before every table of a document, as it is opened, or the one before a table just put
// in; true where one was changed.
bool ShowParagraphsBeforeTables(QTextDocument& document);
void ShowParagraphBeforeTable(const QTextTable& table);

// Puts in a table at the caret as above, in place of the empty paragraph the caret stands in,
// after the line above: a table put in on a new line leaves no line of its own between them.
QTextTable* InsertTableAtCaret(QTextCursor& cursor,
                               const std::function<QTextTable*(QTextCursor&)>& insert);
