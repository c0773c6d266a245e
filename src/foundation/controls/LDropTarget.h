// Lets a window take text that is dragged onto it. A class lists it as a base, registers its
// window (for an item view: the viewport) and overrides up to three hooks: whether a drop is
// possible at a point, what to do with the dropped text and what to do when the drag leaves.
// Only plain text is taken; the keys held choose the effect. While the program is busy every
// drop is refused.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>

class QObject;
class QWidget;

class LDropTarget
{
public:
    LDropTarget();
    virtual ~LDropTarget();
    LDropTarget(const LDropTarget&) = delete;
    LDropTarget& operator=(const LDropTarget&) = delete;

    // Only the first window is taken; false for a second one.
    bool Register(QWidget* window);
    // Stops taking drops; the window stays the registered one.
    void Revoke();

    // The effect for the keys held and the effects the source allows: Shift moves, Ctrl copies,
    // Ctrl and Shift (a link) is never taken; with no key, move when allowed, else copy.
    // Qt::IgnoreAction refuses.
    static Qt::DropAction DropEffect(Qt::KeyboardModifiers keys, Qt::DropActions allowed);

protected:
    // Points are in the registered window's coordinates.
    virtual bool CanDropAt(const QPoint& point)
    {
        (void)point;
        return false;
    }
    virtual void OnDropText(const QPoint& point, const QString& text)
    {
        (void)point;
        (void)text;
    }
    virtual void OnDragLeave() {}

    // The object the present drag came from (a widget of this program), or none.
    QObject* DragSource() const { return m_source; }

private:
    class Filter;
    friend class Filter;

    QPointer<QWidget> m_window;
    Filter* m_filter = nullptr;
    QPointer<QObject> m_source;
    bool m_textOffered = false;
};
