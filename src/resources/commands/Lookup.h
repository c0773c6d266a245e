// Commands of the lookup window.
#pragma once

#include "resources/Command.h"

namespace command {

inline constexpr Command ForeignDialCodes{18707, u"&Auslandsvorwahlen...", nullptr,
                                          "applications-internet"};
inline constexpr Command RouteSettings{18925, u"Routing &Einstellungen...", nullptr, "configure"};

} // namespace command
