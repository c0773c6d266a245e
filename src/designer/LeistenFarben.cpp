#include "designer/LeistenFarben.h"

#include "foundation/Drawing.h"

QColor& BarTextColour()
{
    static QColor colour(Qt::black);
    return colour;
}

QColor& BarFillColour()
{
    static QColor colour(Qt::white);
    return colour;
}

bool IsStandardColour(const QColor& colour)
{
    return GetStandardColor(FindStandardColor(colour)) == colour;
}
