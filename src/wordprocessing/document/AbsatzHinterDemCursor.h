// Putting something in at the caret (a table, a document) leaves the paragraph that holds the
// text behind the caret as it was: its alignment, indents, spacing and tabs. Qt gives the text
// behind an inserted table or a document's last paragraph the format of what was inserted, so a
// right-aligned heading would turn left-aligned. One undo takes back the insertion and the
// format together.
#pragma once

#include <functional>

class QTextCursor;
class QTextDocument;

void InsertKeepingParagraph(QTextCursor& cursor, const std::function<void(QTextCursor&)>& insert);

// Puts a whole document in at the caret as above. A document of several paragraphs ends its last
// one before the text behind the caret, which goes on in a paragraph of its own; every paragraph
// put in keeps its own alignment, indents, spacing and tabs, but for one begun inside the
// paragraph at the caret, which keeps that paragraph's.
void InsertDocument(QTextCursor& cursor, const QTextDocument& document);
