// "Überlappend": the normal windows of the window area overlap from its top left corner, each a
// title bar lower and further right than the one before, all of one size, so that every one
// stays inside the area with the title bars of those below in sight; the active window lies on
// top. The windows shrink to let more titles in; where the area holds too few steps for all of
// them even so, a new run starts at the top, beside the first.
#pragma once

#include <QRect>

#include <vector>

class QMdiArea;
class QWidget;

// The places of `count` windows in an area of that size, the first at the corner; `step` is
// the offset from one to the next.
std::vector<QRect> CascadePlaces(int count, const QSize& area, int step);

void Cascade(QMdiArea& area);

// Cascades the windows anew, each at its step, once the area has laid out a new size, while
// every one of them stands as the last "Überlappend" left it; false, leaving them, otherwise.
bool FollowCascade(QMdiArea& area);

// Whether the window stands as "Überlappend" left it: the user has not moved or resized it
// since, nor has it been arranged otherwise. Maximised or minimised it does not, and restored at
// its place it does again. The window is sent a dynamic property change as that changes.
bool StandsCascaded(const QWidget& window);

// Whether the window stands cascaded, or was maximised or minimised from its cascaded place and
// has not come back elsewhere since: restored, it takes that place again.
bool KeepsCascadedPlace(const QWidget& window);
