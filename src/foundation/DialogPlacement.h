// Where a dialog stands on the screen: centred at the size it shows with over the window it was
// opened from (the one its parent lies in), inside the screen's free area with its frame, and
// below the main window's menu bar, where the screen has room for it there, so that the menu
// stays in view. The frame
// is the one the window manager gives it; until it has framed the dialog, the one it gave the
// window the dialog came from is taken, and the dialog is placed again once the real frame is
// known if that leaves the screen.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// The main window that the window lies in or was opened from, through its owners; none when it
// has none.
const QWidget* MainWindowOf(const QWidget* widget);

// The highest the frame of a dialog opened from the window should stand: below the menu bar of
// a main window, else below the top of the window's inside.
int TopBelow(const QWidget& parent);

// The frame a shown window has: the one the window manager reports, or, until it has framed the
// window, its inside with the frame it drew around the window the dialog was opened from or around
// the main window (a title bar as tall as the style's where it has framed neither).
QRect GuessedFrame(const QWidget& window);

// The frame moved, as little as it takes, to stand inside the area; a frame larger than the area
// stands at its top left.
QRect MovedInside(QRect frame, const QRect& area);

// The frame of a dialog that must not cover a place (what a search found): kept where it stands
// when it leaves the place free, else moved as little as it takes above or below it, or beside
// it, inside the area; where no side has room, to the side with the most.
QRect OutOfTheWay(const QRect& frame, const QRect& place, const QRect& area);

// Moves a window, whose frame is the one given, so that its frame stands at the place given.
void MoveFrameTo(QWidget& window, const QRect& frame, const QPoint& place);

// Places a dialog that is being shown, whose frame is the one given, over its parent, inside the
// area. A place the program chose is kept, inside the area as far as the dialog's size allows.
void PlaceShownDialog(QWidget& dialog, const QRect& frame, const QRect& area);

// To be called as a shown dialog is moved, resized or activated: once the window manager has
// framed a dialog that PlaceShownDialog placed on a guessed frame, where it was put or by the
// time it is active, the dialog is placed again on its real frame if that leaves the area.
void PlaceAgainOnceFramed(QWidget& dialog, const QRect& area);

// A dialog that grew from the size given while shown ("Einstellungen >>") and stood where the
// program had placed it stays centred over its window, inside the area and below the main
// window's menu bar. One the user had moved moves up so that its frame stays inside the area,
// below its parent's menu bar as far as the area's height allows, and never by more than it grew
// since its place was last its own. The window manager frames and
// moves a window at its own pace: until it has framed the dialog and placed it where it was
// asked, the dialog is kept in view again on each move, resize and activation
// (KeepGrownInViewOnceFramed), on the real frame once it is known.
void KeepGrownInView(QWidget& dialog, const QSize& before, const QRect& area);
// A dialog that folds out and in ("Felder >>") keeps its place instead, wherever it stood: as it
// grows it moves only as far as it takes to stay on the screen, and as it shrinks not at all.
void KeepPlaceWhenGrown(QWidget& dialog);
void KeepGrownInViewOnceFramed(QWidget& dialog, const QRect& area);

// A window manager may place a dialog on its own once it maps it, and a dialog may take its size
// only after it showed: until the user first types or clicks in it, and for a short while after
// it showed, a dialog whose frame leaves the area is moved inside it, as little as it takes.
// KeepInViewWhileOpening is called as the dialog shows, KeepInViewOnceMoved on each
// of its moves, resizes and activations, StopKeepingInView on the user's first input.
void KeepInViewWhileOpening(QWidget& dialog);
void KeepInViewOnceMoved(QWidget& dialog, const QRect& area);
void StopKeepingInView(QWidget& dialog);
