// The labels of the record page's pie chart stay readable: none covers the disc or leaves the
// chart.
#include "filework/TortenDiagramm.h"

#include <gtest/gtest.h>
#include <numbers>

TEST(PieChart, ALabelNeverCoversTheDiscAndStaysInsideTheChart)
{
    struct Case
    {
        const char* what;
        QSize area;
        int textHeight;
        int labelWidth;
        double middle; // the middle of the slice, as a fraction of the turn
    };
    // The whole disc's label sits at its left edge; at 200 % its text is twice as wide while the
    // chart is not.
    const Case cases[] = {
        {"whole disc at 100 %", {220, 150}, 16, 62, 0.5},
        {"whole disc at 200 %", {220, 150}, 32, 124, 0.5},
        {"small slice on the right", {220, 150}, 32, 110, 0.02},
        {"slice at the bottom on the left", {220, 150}, 32, 110, 0.7},
        {"narrow chart", {180, 120}, 16, 62, 0.5},
    };
    for (const Case& c : cases) {
        const int depth = std::max(6, c.area.height() / 10);
        const QRectF disc = PieDisc(c.area, c.textHeight, depth);
        const QRect box = PieLabelBox(disc, depth, c.middle * 2 * std::numbers::pi,
                                      QSize(c.labelWidth, c.textHeight), c.area);
        EXPECT_FALSE(box.intersects(disc.adjusted(0, 0, 0, depth).toAlignedRect())) << c.what;
        EXPECT_TRUE(QRect(QPoint(0, 0), c.area).contains(box)) << c.what;
    }
}
