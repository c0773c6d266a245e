// The four border-style pickers of the designers' "Rahmen..." drop-down, by the style numbers of
// RahmenZeichnung: the table designer's, the print-format designer's, and the mask designer's for
// data fields and for all other objects.
#pragma once

#include "designer/SymbolAuswahl.h"

SymbolAuswahl::Satz TabelleRahmenAuswahl();
SymbolAuswahl::Satz VorlageRahmenAuswahl();
SymbolAuswahl::Satz FeldRahmenAuswahl();
SymbolAuswahl::Satz MaskeRahmenAuswahl();
