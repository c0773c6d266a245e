// The clipboard's keys as lists and grids take them: Ctrl+X; Ctrl+C or Ctrl+Insert; Ctrl+V or
// Shift+Insert.
#pragma once

class QKeyEvent;

enum class ClipboardKey
{
    None,
    Cut,
    Copy,
    Paste,
};

ClipboardKey ClipboardKeyOf(const QKeyEvent& event);
