// Texts of searching, filtering and sorting.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text InvalidSearchCriterion{
    20190, u"Unerlaubtes Suchkriterium! Erlaubt ist: TEXT, $TEXT, =TEXT, #TEXT, <>TEXT, <TEXT, "
           u">TEXT, <=TEXT, >=TEXT. Bitte korrigieren."};

} // namespace text
