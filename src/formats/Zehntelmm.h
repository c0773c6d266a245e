// The unit of every length in a print format: whole tenths of a millimetre, which are also the
// label sheet's hundredths of a centimetre. Boxes, offsets and the label layout are held in it as
// integers; centimetres appear only where a user types or reads a length.
#pragma once

#include <QTransform>

using Zehntelmm = int;

inline constexpr Zehntelmm ZehntelmmProZoll = 254;

// Rounded to the nearest tenth of a millimetre, so that 0,29 cm is 29 and not 28.
Zehntelmm FromCentimetres(double centimetres);
double Centimetres(Zehntelmm length);

// Maps format coordinates (x to the right, y downwards, from the paper's top left corner) onto a
// device of the resolution whose origin is that corner.
QTransform FormatToDevice(double dotsPerInch);
