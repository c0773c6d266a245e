// The print font and the page margins that lists and notes print with: the user's "FontDrucken_"
// values and the program's "Margins" section. The shell loads them after the login; until then
// the defaults hold (Arial 10 points, 10 mm left and right).
#pragma once

#include <QColor>
#include <QFont>
#include <QStringView>

class Settings;

struct PrintSettings
{
    QFont font;
    QColor colour = Qt::black;
    // Hundredths of a millimetre.
    int marginLeft = 1000;
    int marginRight = 1000;
    int marginTop = 0;
    int marginBottom = 0;

    PrintSettings();

    static PrintSettings Load(const Settings& settings, QStringView userSection);
    static const PrintSettings& Current();
    static void SetCurrent(const PrintSettings& settings);

    // The stored font height (a height in screen pixels at 96 dpi; positive for the cell,
    // negative for the character) as whole points.
    static int PointSize(int storedHeight);
};
