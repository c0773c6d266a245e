#include "foundation/ClipboardKeys.h"

#include <QKeyEvent>

ClipboardKey ClipboardKeyOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers keys =
        event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const int key = event.key();
    if (keys == Qt::ControlModifier && key == Qt::Key_X)
        return ClipboardKey::Cut;
    if (keys == Qt::ControlModifier && (key == Qt::Key_C || key == Qt::Key_Insert))
        return ClipboardKey::Copy;
    if ((keys == Qt::ControlModifier && key == Qt::Key_V) ||
        (keys == Qt::ShiftModifier && key == Qt::Key_Insert))
        return ClipboardKey::Paste;
    return ClipboardKey::None;
}
