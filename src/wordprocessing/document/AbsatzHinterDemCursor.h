// Putting something in at the caret (a table, a document) leaves the paragraph that holds the
// text behind the caret as it was: its alignment, indents, spacing and tabs. Qt gives the text
// behind an inserted table or a document's last paragraph the format of what was inserted, so a
// right-aligned heading would turn left-aligned. One undo takes back the insertion and the
// format together.
#pragma once

#include <functional>

class QTextCursor;

void InsertKeepingParagraph(QTextCursor& cursor, const std::function<void(QTextCursor&)>& insert);
