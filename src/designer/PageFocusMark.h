// The mark of a designer's page that has the keys while nothing is selected on it: a thin focus
// frame along the edges of the part of the page in view, so that the keys that leave the focus
// there (F6 with no box to reach, a click beside every object) show where it is.
#pragma once

class QPainter;
class QWidget;

namespace pagefocusmark {

// Draws the mark on the page's painter when the page has the keys and nothing is selected.
void Draw(QPainter& painter, const QWidget& page, bool nothingSelected);

// Repaints the page while it has the keys as the area around it scrolls, so that the mark stays
// at the edges of the view instead of scrolling with the page.
void FollowScrolling(QWidget& page);

} // namespace pagefocusmark
