// The lengths of a text document are pixels at 96 per inch; RTF counts twips.
#pragma once

#include <cmath>

inline constexpr double TwipsPerPixel = 15.0;

inline int PixelsToTwips(double pixels)
{
    return static_cast<int>(std::lround(pixels * TwipsPerPixel));
}

inline double TwipsToPixels(int twips)
{
    return twips / TwipsPerPixel;
}
