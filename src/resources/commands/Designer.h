// Commands of the designers: undo and redo, the mask designer's opening command and its editing
// commands.
#pragma once

#include "resources/Command.h"

namespace command {

inline constexpr Command MaskDesigner{18400, u"&Maske\nMaske entwerfen", nullptr, "draw-rectangle"};
inline constexpr Command Undo{57643, u"&Rückgängig\nRückgängig", "Ctrl+Z", "edit-undo"};
inline constexpr Command Redo{57644, u"&Wiederherstellen\nWiederherstellen", "Ctrl+Y", "edit-redo"};
inline constexpr Command ToggleUndo{18624, u"Rückgängig &aktiv\nRückgängig-Modus aktivieren"};
inline constexpr Command DesignerDelete{18645, u"Löschen\nObjekt(e) löschen", nullptr,
                                        "edit-delete"};
inline constexpr Command DesignerSelectAll{18634, u"Alles &markieren"};

} // namespace command
