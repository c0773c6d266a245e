// Commands of the character-formatting tool bar.
#pragma once

#include "resources/Command.h"

namespace command {

inline constexpr Command ChangeFontFace{5419, u"Schriftart ändern\nSchriftart"};
inline constexpr Command ChangeFontSize{5420, u"Schriftart-Höhe ändern\nSchriftart-Höhe"};

} // namespace command
