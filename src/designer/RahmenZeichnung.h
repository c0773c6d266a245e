// Pictures of the frame styles every designer shares, numbered as the border-style pickers name
// them: 0 none, 1 box, 2 top and bottom, 3 left and right, 4 to 7 one side (top, bottom, left,
// right), 8 sunken, 9 client edge, 10 raised, 11 modal frame, 12 to 15 shaded with the shadow
// right/bottom, left/top, left/bottom, right/top.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>

class QPainter;

inline constexpr int FrameStyleCount = 16;

// Draws the style around the rectangle, lines in the colour.
void DrawFrameStyle(QPainter& painter, const QRect& rect, int style, const QColor& color);

// A one-pixel 3-D edge on the rectangle's own border: top and left in one colour, bottom and
// right in the other.
void DrawEdge(QPainter& painter, const QRect& rect, const QColor& topLeft,
              const QColor& bottomRight);

// A 16-pixel icon of the style: a sheet with its frame.
QPixmap FrameStyleIcon(int style);

// A field of the size with the style drawn around it, for the examples of a dialog.
QPixmap FrameStyleExample(int style, const QSize& size);
