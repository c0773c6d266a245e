/*
 * Sorts key events into clipboard commands. Qt sends a ShortcutOverride before it looks for a
 * shortcut; accepting it makes the key come as an ordinary KeyPress, and that second event runs
 * the callback.
 */
#include "foundation/ClipboardKeys.h"

#include <QKeyEvent>

ClipboardKey ClipboardKeyOf(const QKeyEvent& event)
{
    // Keypad and Meta bits are masked out, so Ctrl+Insert counts from the keypad too, while
    // Ctrl+Shift+C matches nothing below.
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

bool TakeClipboardKey(QEvent& event, const std::function<void()>& cut,
                      const std::function<void()>& copy, const std::function<void()>& paste)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride)
        return false;
    const ClipboardKey key = ClipboardKeyOf(static_cast<const QKeyEvent&>(event));
    if (key == ClipboardKey::None)
        return false;
    event.accept();
    // Acting on the override as well would paste twice for one key press.
    if (event.type() == QEvent::KeyPress)
        (key == ClipboardKey::Cut ? cut : key == ClipboardKey::Copy ? copy : paste)();
    return true;
}
