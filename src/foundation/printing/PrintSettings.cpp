/*
 * Turns the stored font and margin values into a PrintSettings and keeps one such set for the
 * whole program. Load only builds a set; it takes effect when handed to SetCurrent, and Current
 * then gives it to the printing code.
 */
#include "foundation/printing/PrintSettings.h"

#include "platform/Settings.h"

namespace {

// Made on first use. Current hands out a reference to this one object, so a reference kept by a
// caller shows later changes.
PrintSettings& Stored()
{
    static PrintSettings settings;
    return settings;
}

QFont MakeFont(const QString& face, int storedHeight, int weight, bool italic, bool underline,
               bool strikeOut)
{
    QFont font(face.isEmpty() ? QStringLiteral("Arial") : face);
    font.setPointSize(PrintSettings::PointSize(storedHeight));
    font.setWeight(QFont::Weight(qBound(100, weight, 900)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

} // namespace

PrintSettings::PrintSettings()
    : font(MakeFont(QStringLiteral("Arial"), 14, 400, false, false, false))
{}

// Pixels become twips, 15 to the pixel, then points, 20 twips each, and the sign is dropped. 14
// gives 210 twips and 10 points; -16 gives -239 and 12. A result of 0 becomes 10.
int PrintSettings::PointSize(int storedHeight)
{
    const long long twips = (static_cast<long long>(storedHeight) * 1440 + 48) / 96;
    const long long points = (10 - twips) / 20;
    const int size = int(points < 0 ? -points : points);
    return size > 0 ? size : 10;
}

PrintSettings PrintSettings::Load(const Settings& settings, QStringView userSection)
{
    PrintSettings result;
    const QString name =
        settings.String(userSection, u"FontDrucken_Name", QStringLiteral("Arial@1"));
    // The face is what stands before the "@", cut to 31 characters.
    result.font = MakeFont(name.section(u'@', 0, 0).left(31),
                           settings.Int(userSection, u"FontDrucken_Hoehe", 14),
                           settings.Int(userSection, u"FontDrucken_Stil", 400),
                           settings.Int(userSection, u"FontDrucken_Kursiv") & 0xff,
                           settings.Int(userSection, u"FontDrucken_Unter") & 0xff,
                           settings.Int(userSection, u"FontDrucken_Durch") & 0xff);
    const int colour = settings.Int(userSection, u"FontDrucken_Farbe");
    // Red is the lowest byte: 255 is pure red, 65280 pure green.
    result.colour = QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
    result.marginLeft = settings.Int(u"Margins", u"Left", 1000);
    result.marginRight = settings.Int(u"Margins", u"Right", 1000);
    result.marginTop = settings.Int(u"Margins", u"Top", 0);
    result.marginBottom = settings.Int(u"Margins", u"Bottom", 0);
    return result;
}

const PrintSettings& PrintSettings::Current()
{
    return Stored();
}

void PrintSettings::SetCurrent(const PrintSettings& settings)
{
    Stored() = settings;
}
