// The kind of a print format and of its catalogue.
#pragma once

#include "addressfile/formats/Formatkatalog.h"

enum class VorlageArt
{
    Liste = 0,
    Etikett = 1,
    Karteikarte = 2,
};

inline KatalogArt KatalogVon(VorlageArt art)
{
    return art == VorlageArt::Liste     ? KatalogArt::Liste
           : art == VorlageArt::Etikett ? KatalogArt::Etikett
                                        : KatalogArt::Karteikarte;
}
