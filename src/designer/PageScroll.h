// Scrolls the area around a designer's page so that a box of the page shows, as when the keys
// walk to an object that lies outside the part of the page in view.
#pragma once

class QRect;
class QWidget;

namespace pagescroll {

// Scrolls as little as shows the box (in the page's coordinates) with a small margin; a box
// larger than the view shows its top left corner. Nothing happens outside a scroll area.
void Show(QWidget& page, const QRect& box);

} // namespace pagescroll
