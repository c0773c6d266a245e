// The length units of Qt's page layouts, counted in points as Qt counts them, so that a length
// set in one unit is shown in another exactly (Qt's own conversion goes through whole points).
#pragma once

#include <QPageLayout>

namespace page_units {

// Points in one of the unit.
constexpr double PointsIn(QPageLayout::Unit unit)
{
    switch (unit) {
    case QPageLayout::Millimeter:
        return 72 / 25.4;
    case QPageLayout::Inch:
        return 72;
    case QPageLayout::Pica:
        return 12;
    case QPageLayout::Didot:
        return 1.07;
    case QPageLayout::Cicero:
        return 12.84;
    case QPageLayout::Point:
        break;
    }
    return 1;
}

// A length in one unit given in another.
constexpr double Convert(double length, QPageLayout::Unit from, QPageLayout::Unit to)
{
    return from == to ? length : length * PointsIn(from) / PointsIn(to);
}

} // namespace page_units
