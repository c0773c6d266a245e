// Commands that every editing window offers under the same number: undo and redo.
#pragma once

#include "resources/Command.h"

namespace command {

inline constexpr Command Undo{57643, u"&Rückgängig\nRückgängig", "Ctrl+Z", "edit-undo"};
inline constexpr Command Redo{57644, u"&Wiederherstellen\nWiederherstellen", "Ctrl+Y", "edit-redo"};

} // namespace command
