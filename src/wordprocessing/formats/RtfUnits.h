// RTF counts twips; a text document is laid out in the pixels of the page view.
#pragma once

#include "wordprocessing/editor/SeitenMass.h"

inline int PixelsToTwips(double pixels)
{
    return seitenmass::Twips(pixels);
}

inline double TwipsToPixels(int twips)
{
    return seitenmass::Pixel(twips);
}
