/*
 * Turns a widget into a target for dropped text by filtering its drag events, and resolves paths
 * to existing files in a separate helper. Enter, move and drop all go through ChooseAction, so the
 * action shown while dragging follows the same rule as the drop. The receiver gets the text only
 * on an accepted drop.
 */
#include "foundation/controls/dragdrop/LTextDropTarget.h"

#include "platform/Paths.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QWidget>

namespace {

// Move, or copy while Ctrl is held; nothing for data without text.
bool ChooseAction(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(QStringLiteral("text/plain"))) {
        event->ignore();
        return false;
    }
    event->setDropAction(event->modifiers() & Qt::ControlModifier ? Qt::CopyAction
                                                                  : Qt::MoveAction);
    event->accept();
    return true;
}

} // namespace

LTextDropTarget::LTextDropTarget(QWidget* window, Receiver receiver)
    : QObject(window)
    , m_receiver(std::move(receiver))
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool LTextDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        ChooseAction(static_cast<QDropEvent*>(event));
        // Returned for refused data too, so the window's own drag handlers do not see the event.
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (ChooseAction(drop) && m_receiver)
            m_receiver(drop->mimeData()->text());
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool ExpandLongPathName(const QString& path, QString& longPath)
{
    const QString resolved = paths::Resolve(path);
    const QFileInfo info(resolved);
    if (!info.exists())
        return false;
    // Written only once the path is known to exist; on false the caller's string is unchanged.
    longPath = info.absoluteFilePath();
    return true;
}
