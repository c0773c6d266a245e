#include "shell/StatusPanes.h"

#include "resources/texts/Common.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include <gtest/gtest.h>
#include <vector>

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

// In a narrow window the panes keep their room or give it up side by side: no pane's text is
// drawn over the next one's, in the program's font at any scale. The prompts' pane keeps a
// readable start of its text (cut in "…"); the other panes give up their room first.
TEST(StatusPanesTest, NarrowWindowCutsThePanesInsteadOfOverlappingThem)
{
    for (const int width : {1200, 650, 450, 325}) {
        QMainWindow window;
        window.setCentralWidget(new QWidget(&window));
        StatusPanes panes(*window.statusBar());
        panes.SetText(0, QStringLiteral("Ausgewählter Datensatz."));
        panes.SetText(1, QStringLiteral("Filter"));
        panes.SetText(2, QStringLiteral("Anzeigen"));
        panes.SetText(3, QStringLiteral("E: 01.12.2026"));
        panes.SetText(4, QStringLiteral("S: Firma, Nachname, Vorname, Ort"));
        window.resize(width, 300);
        window.show();
        QApplication::processEvents();
        std::vector<QRect> shown;
        for (auto* label : window.statusBar()->findChildren<QLabel*>()) {
            if (label->isVisible())
                shown.push_back(label->geometry());
        }
        ASSERT_EQ(shown.size(), 5u) << width;
        for (size_t one = 0; one < shown.size(); ++one) {
            EXPECT_LE(shown[one].right(), window.statusBar()->rect().right()) << width;
            for (size_t other = one + 1; other < shown.size(); ++other)
                EXPECT_FALSE(shown[one].intersects(shown[other])) << width;
        }
        const QLabel* first = nullptr;
        for (auto* label : window.statusBar()->findChildren<QLabel*>()) {
            if (label->text() == u"Ausgewählter Datensatz.")
                first = label;
        }
        ASSERT_TRUE(first);
        EXPECT_GE(first->width(), 20 * first->fontMetrics().averageCharWidth()) << width;
        if (width == 1200) {
            // With room enough every pane shows its whole text.
            for (auto* label : window.statusBar()->findChildren<QLabel*>())
                EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                    << label->text().toStdString();
        }
    }
}
