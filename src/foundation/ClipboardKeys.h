// The clipboard's keys as lists and grids take them: Ctrl+X; Ctrl+C or Ctrl+Insert; Ctrl+V or
// Shift+Insert.
#pragma once

#include <functional>

class QEvent;
class QKeyEvent;

enum class ClipboardKey
{
    None,
    Cut,
    Copy,
    Paste,
};

ClipboardKey ClipboardKeyOf(const QKeyEvent& event);

// For a control with a clipboard of its own: claims the clipboard keys from the window's entries
// (on the key's shortcut override) and runs the control's cut, copy or paste when they come.
// True when the event was one of them.
bool TakeClipboardKey(QEvent& event, const std::function<void()>& cut,
                      const std::function<void()>& copy, const std::function<void()>& paste);
