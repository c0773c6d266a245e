#include "shell/StatusPanes.h"

#include "resources/texts/Common.h"

#include <QLabel>
#include <QStatusBar>

#include <gtest/gtest.h>

// A long run that ends while a tool button's tip stands in the status bar leaves the tip alone:
// the first pane comes back only once the tip goes.
TEST(StatusPanesTest, AFinishedRunWaitsForTheTipShownMeanwhile)
{
    QStatusBar bar;
    StatusPanes panes(bar);
    bar.resize(800, 24);
    bar.show();
    QLabel* first = nullptr;
    for (auto* label : bar.findChildren<QLabel*>()) {
        if (label->text() == text::IdleStatus.Str())
            first = label;
    }
    ASSERT_NE(first, nullptr);
    panes.Begin(0, QStringLiteral("Löschen"), 50, 10);
    bar.showMessage(QStringLiteral("Datensatz löschen."));
    panes.End();
    EXPECT_FALSE(first->isVisible());
    bar.clearMessage();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->text(), text::IdleStatus.Str());
}
