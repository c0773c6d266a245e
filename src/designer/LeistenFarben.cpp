/*
 * Holds two program-wide colours in function-local statics, handed out by reference so that
 * callers change them in place, and converts them to and from the integers in the settings.
 */
#include "designer/LeistenFarben.h"

#include "foundation/Drawing.h"
#include "platform/Settings.h"

namespace {

const QString kToolBars = QStringLiteral("ToolBars");

// The settings hold a colour as 0x00BBGGRR.
QColor Stored(QStringView name, int fallback)
{
    const int value = Settings().Int(kToolBars, name, fallback);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int ToStored(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace

QColor& BarTextColour()
{
    static QColor colour = Stored(u"FontFarbe", 0);
    return colour;
}

QColor& BarFillColour()
{
    static QColor colour = Stored(u"FontHintergrund", 0xFFFFFF);
    return colour;
}

void ReadBarColours()
{
    // The first call of an accessor reads the settings by itself; these assignments read them
    // again and replace whatever was picked since.
    BarTextColour() = Stored(u"FontFarbe", 0);
    BarFillColour() = Stored(u"FontHintergrund", 0xFFFFFF);
}

void StoreBarColours()
{
    Settings settings;
    settings.SetValue(kToolBars, u"FontFarbe", ToStored(BarTextColour()));
    settings.SetValue(kToolBars, u"FontHintergrund", ToStored(BarFillColour()));
}

bool IsStandardColour(const QColor& colour)
{
    // Only a colour that comes back unchanged from the index found for it counts.
    return GetStandardColor(FindStandardColor(colour)) == colour;
}
