// "Übereinander" and "Nebeneinander": the normal windows of the window area in rows, one above
// the other, or in columns, side by side, sharing what the area shows; side by side in as many
// rows as it takes for each to keep its least width inside the area. A window keeps the least
// size at which its controls stand apart, the others share what is left, and the area scrolls
// to the windows beyond it. While the windows stand as the tiling left them, a change of the
// area's size tiles them anew; once the user moved or resized one, they are left where they are.
// A window maximised, minimised or arranged otherwise no longer counts as tiled; while one is
// minimised the others end above the icons, and restored from maximised or minimised it takes
// its place among them again.
#pragma once

#include <QRect>

class QMdiArea;
class QMdiSubWindow;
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

// Whether the window shares the area's height with others: tiled one above the other, or side by
// side in one of several rows, as windows too many for one row are.
bool SharesHeight(const QWidget& window);

// The windows stand as arranged otherwise: none counts as tiled any more.
void ForgetTiling(QMdiArea& area);

// Tiles the windows anew when the area's size changed while every one of them stands as the
// last tiling left it; false, leaving them, otherwise.
bool FollowTiling(QMdiArea& area);

// The window's least size changed (a side bar chosen, the table in place of the form): where
// every window stands as the last tiling left it, they are tiled again as they stand, once the
// window has laid out, so that it gets what it needs and the area scrolls where they need more.
void FollowLeastSize(QMdiSubWindow& window);

// Where a window stands in the area: for a window that takes another's place for a while (the
// mask designer for the address window) to give it back as it was.
struct WindowPlace
{
    QRect geometry;
    bool maximised = false;
    bool minimised = false;
    Tiling tiling = Tiling::None;
};
WindowPlace PlaceOf(const QMdiSubWindow& window);
// Puts the window where the other stood, tiled as that one was; maximised or minimised as it was,
// it takes that place, tiled, as it is restored.
void PutInPlace(QMdiSubWindow& window, const WindowPlace& place);
