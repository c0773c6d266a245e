// Commands of the print-format designer for label formats: the sheet layout and the catalogue of
// label types.
#pragma once

#include "resources/Command.h"

namespace command {

inline constexpr Command LabelLayout{18695, u"&Layout...\nEtiketten-Layout"};
inline constexpr Command LabelCatalogue{19157, u"&Katalog...\nEtiketten aus dem Katalog"};

} // namespace command
