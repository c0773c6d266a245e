/*
 * Finds which handle or rectangle a point hits, and moves a set of rectangles or resizes one of
 * them while the mouse is dragged. The rectangles belong to the caller and are held by pointer, so
 * they must outlive their stay in the list. A drag runs through a Begin call, repeated MoveTo or
 * ResizeTo calls and an End call. In between only working copies change; the caller's rectangles
 * are written at the end, and not in copy mode.
 */
#include "designer/AuswahlTracker.h"

#include <algorithm>

namespace {

// Codes 0 to 3 are the corners clockwise from the top left, 4 to 7 the edge middles clockwise from
// the top. A corner therefore moves two edges, a middle one.
bool MovesLeft(int handle)
{
    return handle == 0 || handle == 3 || handle == 7;
}
bool MovesRight(int handle)
{
    return handle == 1 || handle == 2 || handle == 5;
}
bool MovesTop(int handle)
{
    return handle == 0 || handle == 1 || handle == 4;
}
bool MovesBottom(int handle)
{
    return handle == 2 || handle == 3 || handle == 6;
}

} // namespace

// Handles lie outside the rectangle and touch its edges: for left 10, top 10, width 20 and height
// 10, handle 2 starts at (30, 20).
QRect AuswahlTracker::HandleRect(const QRect& rect, int code)
{
    const int x = rect.left(), y = rect.top(), w = rect.width(), h = rect.height();
    const int s = kHandleSize;
    switch (code) {
    case 0:
        return {x - s, y - s, s, s};
    case 1:
        return {x + w, y - s, s, s};
    case 2:
        return {x + w, y + h, s, s};
    case 3:
        return {x - s, y + h, s, s};
    case 4:
        return {x + (w - s) / 2, y - s, s, s};
    case 5:
        return {x + w, y + (h - s) / 2, s, s};
    case 6:
        return {x + (w - s) / 2, y + h, s, s};
    case 7:
        return {x - s, y + (h - s) / 2, s, s};
    default:
        return {};
    }
}

// On a rectangle smaller than a handle the handles overlap, and the lower code wins, so corners go
// before middles.
int AuswahlTracker::HitTestRect(const QRect& rect, QPoint point)
{
    const QRect normal = rect.normalized();
    for (int code = 0; code < 8; ++code) {
        if (HandleRect(normal, code).contains(point))
            return code;
    }
    return normal.contains(point) ? kInside : -1;
}

Qt::CursorShape AuswahlTracker::HandleCursor(int code)
{
    switch (code) {
    case 0:
    case 2:
        return Qt::SizeFDiagCursor;
    case 1:
    case 3:
        return Qt::SizeBDiagCursor;
    case 4:
    case 6:
        return Qt::SizeVerCursor;
    case 5:
    case 7:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// Snaps only the edges the handle moves; an edge for which the grid has no line stays where it is.
QRect AuswahlTracker::AdjustRect(int handle, QRect rect, const SnapGrid& grid)
{
    // Edges as the mask stores them: right = left + width, bottom = top + height.
    int left = rect.left(), top = rect.top();
    // QRect::right() and bottom() would give one less than these sums.
    int right = left + rect.width(), bottom = top + rect.height();
    if (grid.Active()) {
        if (MovesLeft(handle))
            left = grid.ColumnAt(left).value_or(left);
        if (MovesTop(handle))
            top = grid.RowAt(top).value_or(top);
        if (MovesRight(handle)) {
            if (const auto column = grid.ColumnAfter(right))
                right = *column + grid.edgeExtra;
        }
        if (MovesBottom(handle)) {
            if (const auto row = grid.RowAfter(bottom))
                bottom = *row + grid.edgeExtra;
        }
    }
    // The moving edge gives way, so the opposite one stays put: with a minimum of 8, edges 100 and
    // 104 become 96 and 104 for a left handle, 100 and 108 for a right one.
    if (right - left < grid.minSize) {
        if (MovesLeft(handle))
            left = right - grid.minSize;
        else if (MovesRight(handle))
            right = left + grid.minSize;
    }
    if (bottom - top < grid.minSize) {
        if (MovesTop(handle))
            top = bottom - grid.minSize;
        else if (MovesBottom(handle))
            bottom = top + grid.minSize;
    }
    return {left, top, right - left, bottom - top};
}

void AuswahlTracker::Clear()
{
    m_rects.clear();
    m_currentRect = nullptr;
    m_currentIndex = 0;
}

void AuswahlTracker::Add(QRect* rect)
{
    m_rects.push_back(rect);
    m_currentRect = rect;
}

// Where rectangles overlap, the one added first wins. A hit makes it the current rectangle, which
// BeginResize works on; a miss keeps the previous one.
int AuswahlTracker::HitTest(QPoint point)
{
    for (QRect* rect : m_rects) {
        const int code = HitTestRect(*rect, point);
        if (code >= 0) {
            m_currentRect = rect;
            return code;
        }
    }
    return -1;
}

void AuswahlTracker::BeginMove(QPoint start, const SnapGrid& grid)
{
    m_grid = grid;
    m_saved.clear();
    for (const QRect* rect : m_rects)
        m_saved.push_back(*rect);
    m_start = m_last = start;
    m_steps = 0;
    m_changed = false;
    // With an empty list no move starts, and MoveTo and EndMove return false.
    m_moving = !m_saved.empty();
    // The snap reference: the rectangle nearest the origin by left x top, the first on ties.
    m_reference = 0;
    for (std::size_t i = 1; i < m_saved.size(); ++i) {
        // Widened before multiplying, as the product of two large coordinates can overflow an int.
        const auto product = [](const QRect& r) { return qint64(r.left()) * r.top(); };
        if (product(m_saved[i]) < product(m_saved[std::size_t(m_reference)]))
            m_reference = int(i);
    }
}

// Moves all working copies by the same distance, chosen so that the reference rectangle lands on a
// grid cell. If the reference is at 10, the mouse goes 13 to the right and the cell starts at 20,
// the step is 10 and 3 are left over.
bool AuswahlTracker::Step(QPoint point)
{
    const int dx = point.x() - m_last.x(), dy = point.y() - m_last.y();
    int cx = 0, cy = 0;
    if (m_grid.Active()) {
        const QRect& reference = m_saved[std::size_t(m_reference)];
        const QPoint target = reference.topLeft() + QPoint(dx, dy);
        const auto cell = m_grid.CellAt(target);
        if (!cell)
            return false;
        cx = target.x() - cell->x();
        cy = target.y() - cell->y();
    }
    // Setting the last point back by the remainder carries it into the next step; otherwise slow
    // movements smaller than a cell would be lost.
    m_last = point - QPoint(cx, cy);
    const int mx = dx - cx, my = dy - cy;
    int top = m_saved.front().top(), left = m_saved.front().left();
    for (const QRect& rect : m_saved) {
        top = std::min(top, rect.top());
        left = std::min(left, rect.left());
    }
    // The topmost and leftmost edges are tested for the whole set, so it moves together or not at
    // all and keeps its arrangement.
    if (top + my < m_grid.minTop || left + mx < 0 || (mx == 0 && my == 0))
        return false;
    for (QRect& rect : m_saved)
        rect.translate(mx, my);
    m_changed = true;
    // The callback starts with the second step that really moves something.
    if (++m_steps > 1 && showRect && m_currentIndex >= 0 && m_currentIndex < int(m_saved.size()))
        showRect(m_saved[std::size_t(m_currentIndex)]);
    return true;
}

bool AuswahlTracker::MoveTo(QPoint point)
{
    if (!m_moving)
        return false;
    const QPoint offset = point - m_start;
    // Up to 2 pixels from the start on both axes count as a click, not a drag.
    if (std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2)
        return false;
    return Step(point);
}

bool AuswahlTracker::EndMove(QPoint point, bool cancelled)
{
    if (!m_moving)
        return false;
    m_moving = false;
    const QPoint offset = point - m_start;
    const bool outside = std::abs(offset.x()) > 2 || std::abs(offset.y()) > 2;
    // Once something has moved, the final step is taken even close to the start, so the rectangles
    // can be brought back there.
    if (!cancelled && (outside || m_changed))
        Step(point);
    if (!m_changed) {
        m_saved.clear();
        return false;
    }
    // In copy mode the originals stay as they are and the moved copies are kept in m_saved.
    if (!m_copyMode) {
        for (std::size_t i = 0; i < m_rects.size() && i < m_saved.size(); ++i)
            *m_rects[i] = m_saved[i];
        m_saved.clear();
    }
    return true;
}

void AuswahlTracker::BeginResize(int handle, QPoint start, const SnapGrid& grid)
{
    if (!m_currentRect)
        return;
    // A resize concerns one rectangle, so the others drop out of the list.
    m_rects = {m_currentRect};
    m_grid = grid;
    m_handle = handle;
    m_start = start;
    m_original = m_resized = *m_currentRect;
}

// Works from the original rectangle and the start point each time, so snapping does not add up
// over many calls. With edges 20 and 50, dragging the right one by -40 gives 10, and the swap
// makes the edges 10 and 20.
QRect AuswahlTracker::ResizeTo(QPoint point)
{
    if (m_handle < 0)
        return {};
    const QPoint d = point - m_start;
    int left = m_original.left(), top = m_original.top();
    int right = left + m_original.width(), bottom = top + m_original.height();
    if (MovesLeft(m_handle))
        left += d.x();
    if (MovesRight(m_handle))
        right += d.x();
    if (MovesTop(m_handle))
        top += d.y();
    if (MovesBottom(m_handle))
        bottom += d.y();
    // Dragged past the opposite edge: the rectangle turns over, as the mouse shows it.
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    m_resized = AdjustRect(m_handle, QRect(left, top, right - left, bottom - top), m_grid);
    if (showRect)
        showRect(m_resized);
    return m_resized;
}

bool AuswahlTracker::EndResize(QPoint point, bool cancelled)
{
    if (m_handle < 0)
        return false;
    // Must run before the handle is reset, because ResizeTo does nothing without one.
    if (!cancelled)
        ResizeTo(point);
    m_handle = -1;
    if (cancelled || m_copyMode || m_resized == m_original || !m_currentRect)
        return false;
    *m_currentRect = m_resized;
    return true;
}
