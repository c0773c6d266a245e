/*
 * Converts between centimetres and the integer length unit, and scales format coordinates to
 * device dots, 254 units becoming 300 dots at 300 dpi.
 */
#include "formats/Zehntelmm.h"

#include <cmath>

Zehntelmm FromCentimetres(double centimetres)
{
    return Zehntelmm(std::lround(centimetres * 100.0));
}

double Centimetres(Zehntelmm length)
{
    return length / 100.0;
}

QTransform FormatToDevice(double dotsPerInch)
{
    const double scale = dotsPerInch / ZehntelmmProZoll;
    return QTransform::fromScale(scale, scale);
}
