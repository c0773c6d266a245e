// "Übereinander" and "Nebeneinander": the normal windows of the window area in rows, one above
// the other, or in columns, side by side, sharing what the area shows. A window keeps the least
// size at which its controls stand apart, and the area scrolls to the windows beyond it. A
// window the user moved or resized since, maximised, minimised or arranged otherwise no longer
// stands as tiled.
#pragma once

class QMdiArea;
class QWidget;

enum class Tiling
{
    None,
    Rows,
    Columns
};

void Tile(QMdiArea& area, Tiling tiling);

// How the window of the area stands: as a tiling in rows or columns left it, or otherwise. A
// window whose tiling changes is sent a dynamic property change.
Tiling TiledAs(const QWidget& window);

// The windows stand as arranged otherwise: none counts as tiled any more.
void ForgetTiling(QMdiArea& area);
