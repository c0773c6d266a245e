// Commands of the lookup window.
#pragma once

#include "resources/Command.h"

namespace command {

// The values stand in the order id, text, key, icon name. The nullptr holds the key's place;
// without it the icon name would slip forward and be taken as the shortcut.
inline constexpr Command ForeignDialCodes{18707, u"&Auslandsvorwahlen...", nullptr,
                                          "applications-internet"};
inline constexpr Command RouteSettings{18925, u"Routing-&Einstellungen...", nullptr, "configure"};

inline constexpr Command MapWhole{31000, u"Ge&samtansicht", nullptr, "zoom-fit-best"};
inline constexpr Command MapZoomIn{31003, u"Ansicht ver&größern", "Ctrl++", "zoom-in"};
inline constexpr Command MapZoomOut{31004, u"Ansicht ver&kleinern", "Ctrl+-", "zoom-out"};
inline constexpr Command MapLastView{31005, u"&Letzte Ansicht", nullptr, "go-previous"};
inline constexpr Command MapPrint{31007, u"&Drucken...", "Ctrl+P", "document-print"};
// Its id is 0, unlike the other commands here, so code that goes by id could not tell it from a
// second command given 0.
inline constexpr Command MapRoute{0, u"&Luftlinie\nLuftlinie vom Standort zum Ziel", nullptr,
                                  "routeplanning"};

} // namespace command
