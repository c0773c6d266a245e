// A copy that begins at a paragraph's start holds that paragraph whole, its format included: its
// alignment, indents, the space above it. Qt's rich text leaves the first paragraph's format out
// of a copy, so text cut and pasted back in its place lost, say, the space above a closing line.
// The format goes along with the copy and comes back where it is pasted at a paragraph's start.
#pragma once

#include <functional>

class QMimeData;
class QTextCursor;

namespace kopierterabsatz {

// Puts the format of the selection's first paragraph into the data, where the selection begins
// at its start and goes on into the next paragraph.
void Mitgeben(const QTextCursor& selection, QMimeData& data);

// Runs the insertion of the data at the cursor; where the cursor stood at a paragraph's start and
// the data carries its first paragraph's format, the first paragraph put in gets it. Call it
// inside the insertion's edit block.
void Einfuegen(QTextCursor& cursor, const QMimeData& data,
               const std::function<void(QTextCursor&)>& insert);

} // namespace kopierterabsatz
