// Where a free window of the program opens: inside the program's own area, centred over it, at
// the window's own size as far as the area and the screen hold it.
#pragma once

class QWidget;

void PlaceInside(QWidget& window, const QWidget& area);
