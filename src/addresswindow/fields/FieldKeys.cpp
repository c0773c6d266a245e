/*
 * Sorts a key press by its code, its modifiers and the text it carries, without touching a control
 * or keeping any state. The functions answer separate questions about the same event, so the order
 * of asking lies with the caller; only ChangesValue builds on another, TypesNoText. The keypad
 * modifier stays out of the modifier tests, so that Enter or an arrow key of the number pad counts
 * like the main one.
 */
#include "addresswindow/fields/FieldKeys.h"

#include <QKeyEvent>

namespace FieldKeys {

Action For(const QKeyEvent& key, Kind kind)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!plain)
        return Action::None;
    switch (key.key()) {
    case Qt::Key_Tab:
        return shift ? Action::PreviousField : Action::NextField;
    // Shift+Tab may arrive as this key or as Key_Tab with Shift; both must lead back.
    case Qt::Key_Backtab:
        return Action::PreviousField;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return shift || kind == Kind::MultiLine ? Action::None : Action::NextField;
    case Qt::Key_Down:
        return !shift && (kind == Kind::Line || kind == Kind::CheckBox) ? Action::NextField
                                                                        : Action::None;
    case Qt::Key_Up:
        return !shift && (kind == Kind::Line || kind == Kind::CheckBox) ? Action::PreviousField
                                                                        : Action::None;
    case Qt::Key_Escape:
        return !shift && (kind == Kind::Line || kind == Kind::MultiLine) ? Action::Escape
                                                                         : Action::None;
    default:
        return Action::None;
    }
}

bool IsWindowKey(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Escape:
        // Compared for equality, not as a flag: Ctrl+Shift+Del is no window key.
        return modifiers == Qt::ShiftModifier;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return modifiers == Qt::ControlModifier;
    default:
        return false;
    }
}

bool TypesNoText(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Shift was masked out above, so AltGr with Shift still counts as text.
    if (!modifiers || modifiers == (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString text = key.text();
    // Alt+N carries "n" and gives true; a shortcut that carries a control character or no text
    // gives false.
    return !text.isEmpty() && text.front().isPrint();
}

bool ChangesValue(const QKeyEvent& key, Kind kind)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Tested before the key codes, because such a sequence can be Del with Shift (Cut), which the
    // Del case below turns down.
    if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut) ||
        key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo))
        return kind != Kind::CheckBox;
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return kind != Kind::CheckBox && !(modifiers & ~Qt::ControlModifier);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kind == Kind::MultiLine && !modifiers;
    case Qt::Key_Space:
        if (kind == Kind::CheckBox)
            return !modifiers;
        break;
    default:
        break;
    }
    // Space has already been answered for a check box, so no other character changes it.
    if (kind == Kind::CheckBox || TypesNoText(key))
        return false;
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint();
}

} // namespace FieldKeys
