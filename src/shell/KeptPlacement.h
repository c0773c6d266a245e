// The main window's place as the user's settings keep it ("HauptFenster"): ten numbers, the
// placement's flags, its show command, the minimised and maximised positions (not kept) and the
// normal rectangle's left, top, right and bottom. The rectangle is kept in the screen's own
// pixels, so that a place left at one scale takes the same part of the screen at another
// instead of a quarter or four times of it.
#pragma once

#include <QRect>
#include <QString>

#include <optional>

struct KeptPlacement
{
    bool maximised = false;
    QRect normal; // in the program's points at the scale it was read or is written at
};

// The value read at this scale (the program's points per pixel, 2 at 200 %); none when it does
// not hold ten numbers.
std::optional<KeptPlacement> ReadPlacement(const QString& stored, qreal scale);
QString WritePlacement(const KeptPlacement& placement, qreal scale);
