/*
 * Reads and writes the grid of a designer kind in the program's settings. Load and Store use the
 * same section and the same six names, so a name changed in one must change in the other. Steps
 * are limited on reading, not on writing.
 */
#include "designer/RasterEinstellungen.h"

#include "platform/Settings.h"

#include <algorithm>

namespace {

QStringView Section(DesignerArt art)
{
    return art == DesignerArt::Maske ? u"MaskeDesigner" : u"FormatDesigner";
}

// A stored 60 comes back as 50 and a stored 0 as 3, so no caller gets a step below the minimum.
int Step(const Settings& settings, DesignerArt art, QStringView name, int fallback)
{
    return std::clamp(settings.Int(Section(art), name, fallback), RasterEinstellungen::Minimum,
                      RasterEinstellungen::Maximum);
}

} // namespace

RasterEinstellungen RasterEinstellungen::Load(DesignerArt art)
{
    const Settings settings;
    // The fallback for each step that is missing, in the unit of the designer kind; it replaces
    // the 9 of the struct's own defaults.
    const int step = art == DesignerArt::Maske ? 9 : 3;
    RasterEinstellungen grid;
    grid.horizontal = Step(settings, art, u"RasterAufl_Horizontal", step);
    grid.vertical = Step(settings, art, u"RasterAufl_Vertikal", step);
    // Any number but 0 counts as on, and so does a missing entry.
    grid.visible = settings.Int(Section(art), u"RasterSichtbar", 1) != 0;
    grid.snapHorizontal = Step(settings, art, u"RasterFang_Horizontal", step);
    grid.snapVertical = Step(settings, art, u"RasterFang_Vertikal", step);
    grid.snap = settings.Int(Section(art), u"RasterFangen", 1) != 0;
    return grid;
}

void RasterEinstellungen::Store(DesignerArt art) const
{
    Settings settings;
    settings.SetValue(Section(art), u"RasterAufl_Horizontal", horizontal);
    settings.SetValue(Section(art), u"RasterAufl_Vertikal", vertical);
    settings.SetValue(Section(art), u"RasterSichtbar", visible ? 1 : 0);
    settings.SetValue(Section(art), u"RasterFang_Horizontal", snapHorizontal);
    settings.SetValue(Section(art), u"RasterFang_Vertikal", snapVertical);
    settings.SetValue(Section(art), u"RasterFangen", snap ? 1 : 0);
    settings.Sync();
}
