// Moves, copies and resizes the selected objects of a designer with the mouse. It holds
// pointers to the objects' own rectangles (it owns none) and writes the results through them;
// the view feeds it the mouse's press, moves and release. A move snaps the top-left-most object
// to the grid, keeps the selection below the top limit and right of 0, and ignores the mouse
// until it leaves a 5 x 5 square around the press; a resize snaps the moving edges and keeps
// the smallest size.
#pragma once

#include "designer/SnapGrid.h"

#include <QPoint>
#include <QRect>
#include <Qt>

#include <functional>
#include <vector>

class AuswahlTracker
{
public:
    // Hit codes: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left, 4 top, 5 right,
    // 6 bottom, 7 left handle, 8 inside, -1 nothing.
    static constexpr int kHandleSize = 6;
    static constexpr int kInside = 8;

    // The square of a handle of the rectangle; handles lie outside it.
    static QRect HandleRect(const QRect& rect, int code);
    // The code of the rectangle's handle or inside under the point.
    static int HitTestRect(const QRect& rect, QPoint point);
    // The sizing cursor over the handle of the code; the arrow elsewhere.
    static Qt::CursorShape HandleCursor(int code);
    // The rectangle being resized at the handle, snapped and kept at the smallest size.
    static QRect AdjustRect(int handle, QRect rect, const SnapGrid& grid);

    void Clear();
    void Add(QRect* rect);
    int Count() const { return int(m_rects.size()); }
    void SetCurrentIndex(int index) { m_currentIndex = index; }
    void SetCopyMode(bool on) { m_copyMode = on; }
    bool CopyMode() const { return m_copyMode; }

    // The first rectangle whose handle or inside lies under the point becomes the current one.
    int HitTest(QPoint point);

    // Shown while the mouse moves: the rectangle of the current object.
    std::function<void(const QRect&)> showRect;

    // Moving all rectangles together.
    void BeginMove(QPoint start, const SnapGrid& grid);
    // True when the positions changed with this step.
    bool MoveTo(QPoint point);
    // Ends the move (at the point of the release, or cancelled by Escape). True when the
    // rectangles were moved; outside copy mode the objects then take their new places, in copy
    // mode the places stay in SavedRects for the caller.
    bool EndMove(QPoint point, bool cancelled);
    bool Moving() const { return m_moving; }
    const std::vector<QRect>& SavedRects() const { return m_saved; }
    void ClearSavedRects() { m_saved.clear(); }

    // Resizing the current rectangle by a handle; the selection shrinks to it.
    void BeginResize(int handle, QPoint start, const SnapGrid& grid);
    QRect ResizeTo(QPoint point);
    // True when the object took a new rectangle.
    bool EndResize(QPoint point, bool cancelled);
    bool Resizing() const { return m_handle >= 0; }

    // The rectangles as they would be drawn while tracking.
    const std::vector<QRect>& Feedback() const { return m_saved; }

private:
    bool Step(QPoint point);

    std::vector<QRect*> m_rects;
    QRect* m_currentRect = nullptr;
    int m_currentIndex = 0;
    bool m_copyMode = false;

    SnapGrid m_grid;
    std::vector<QRect> m_saved;
    QPoint m_start;
    QPoint m_last;
    int m_reference = 0;
    int m_steps = 0;
    bool m_moving = false;
    bool m_changed = false;

    int m_handle = -1;
    QRect m_original;
    QRect m_resized;
};
