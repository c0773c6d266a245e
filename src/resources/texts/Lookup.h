// Texts of the address look-up services: the map, the route and the telephone directory.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text NoPostalCodeField{
    20346, u"Die Datei enthält kein Feld mit Eigenschaft PLZ. Benutzen Sie bitte den "
           u"Maskendesigner, um die Eigenschaft zu setzen und wiederholen."};
inline constexpr Text NoPostalCode{
    20347, u"PLZ nicht vorhanden! Die Adresse kann nicht in der Karte angezeigt werden."};
inline constexpr Text NoCoordinates{20348,
                                    u"Die Geo-Koordinaten konnten nicht errechnet werden! "
                                    u"Die Adresse kann nicht in der Karte angezeigt werden."};
inline constexpr Text ClearEarlierRoute{20471,
                                        u"Soll die früher errechnete Route gelöscht werden?"};

} // namespace text
