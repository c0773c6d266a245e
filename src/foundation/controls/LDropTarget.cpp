/*
 * Turns the drag events of a registered window into calls of the target's hooks. Entering notes
 * whether text is offered and where it comes from; moves and the drop work out their effect from
 * that note, the busy state, CanDropAt and the keys. A leave or a drop clears the note again.
 */
#include "foundation/controls/LDropTarget.h"

#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

// Is a child of the window and dies with it, but holds the target by reference, so the target must
// remove it before it goes itself.
class LDropTarget::Filter : public QObject
{
public:
    Filter(LDropTarget& target, QWidget* window)
        : QObject(window)
        , m_target(target)
    {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter: {
            auto* enter = static_cast<QDragEnterEvent*>(event);
            m_target.m_textOffered = enter->mimeData() && enter->mimeData()->hasText();
            m_target.m_source = enter->source();
            // Accepted so that the moves come; each move decides.
            if (m_target.m_textOffered)
                enter->accept();
            else
                enter->ignore();
            // True keeps the event from the window's own handlers.
            return true;
        }
        case QEvent::DragMove: {
            auto* move = static_cast<QDragMoveEvent*>(event);
            const Qt::DropAction effect = Effect(*move);
            if (effect == Qt::IgnoreAction) {
                move->ignore();
            } else {
                move->setDropAction(effect);
                move->accept();
            }
            return true;
        }
        case QEvent::DragLeave:
            m_target.OnDragLeave();
            m_target.m_textOffered = false;
            m_target.m_source = nullptr;
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (BusyState::Instance().IsBusy()) {
                ErrorFeedback(Refusal::NotPossible);
                drop->ignore();
                // Qt sends no leave event after a drop, so a refused one calls the hook here.
                m_target.OnDragLeave();
            } else if (const Qt::DropAction effect = Effect(*drop); effect != Qt::IgnoreAction) {
                drop->setDropAction(effect);
                drop->accept();
                m_target.OnDropText(drop->position().toPoint(), drop->mimeData()->text());
            } else {
                drop->ignore();
                m_target.OnDragLeave();
            }
            // Cleared only after OnDropText, which can therefore still ask DragSource.
            m_target.m_textOffered = false;
            m_target.m_source = nullptr;
            return true;
        }
        default:
            return false;
        }
    }

private:
    // Serves moves and drops alike, since a move event is also a QDropEvent; CanDropAt is not
    // asked while the program is busy.
    Qt::DropAction Effect(const QDropEvent& event)
    {
        if (!m_target.m_textOffered || BusyState::Instance().IsBusy() ||
            !m_target.CanDropAt(event.position().toPoint()))
            return Qt::IgnoreAction;
        return DropEffect(event.modifiers(), event.possibleActions());
    }

    LDropTarget& m_target;
};

LDropTarget::LDropTarget() = default;

LDropTarget::~LDropTarget()
{
    Revoke();
}

bool LDropTarget::Register(QWidget* window)
{
    // Revoke leaves m_window set, so a further call fails even for the same window while that
    // lives.
    if (m_window || m_filter || !window)
        return false;
    m_window = window;
    m_filter = new Filter(*this, window);
    window->installEventFilter(m_filter);
    window->setAcceptDrops(true);
    return true;
}

void LDropTarget::Revoke()
{
    // A destroyed window has already deleted the filter as its child; m_window is then null, and
    // the stale pointer is only reset, not deleted.
    if (m_window && m_filter) {
        m_window->removeEventFilter(m_filter);
        m_window->setAcceptDrops(false);
        delete m_filter;
    }
    m_filter = nullptr;
}

Qt::DropAction LDropTarget::DropEffect(Qt::KeyboardModifiers keys, Qt::DropActions allowed)
{
    const bool ctrl = keys & Qt::ControlModifier;
    const bool shift = keys & Qt::ShiftModifier;
    if (ctrl && shift)
        return Qt::IgnoreAction;
    if (ctrl)
        return allowed & Qt::CopyAction ? Qt::CopyAction : Qt::IgnoreAction;
    // A held key is binding: Shift over a source that allows only copying gives IgnoreAction, not
    // a copy.
    if (shift)
        return allowed & Qt::MoveAction ? Qt::MoveAction : Qt::IgnoreAction;
    if (allowed & Qt::MoveAction)
        return Qt::MoveAction;
    if (allowed & Qt::CopyAction)
        return Qt::CopyAction;
    return Qt::IgnoreAction;
}
