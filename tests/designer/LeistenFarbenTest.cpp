#include "designer/LeistenFarben.h"

#include "platform/Settings.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

// The bar's colours are kept as the settings have always held colours: 0x00BBGGRR.
TEST(LeistenFarben, TheColoursPickedLastAreStoredForTheNextStart)
{
    TestHome home;
    BarTextColour() = QColor(0x12, 0x34, 0x56);
    BarFillColour() = QColor(Qt::yellow);
    StoreBarColours();
    const Settings settings;
    EXPECT_EQ(settings.Int(u"ToolBars", u"FontFarbe", -1), 0x563412);
    EXPECT_EQ(settings.Int(u"ToolBars", u"FontHintergrund", -1), 0x00FFFF);
}
