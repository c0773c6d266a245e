#include "shell/StatusPanes.h"

#include "resources/texts/Common.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include <gtest/gtest.h>
#include <vector>

namespace {

// A main window whose status bar shows the texts in its five panes, shown.
struct PanesWindow
{
    explicit PanesWindow(const QStringList& texts)
        : panes(*window.statusBar())
    {
        window.setCentralWidget(new QWidget(&window));
        for (int pane = 0; pane < 5; ++pane)
            panes.SetText(pane, texts[pane]);
        window.show();
    }
    QMainWindow window;
    StatusPanes panes;
};

} // namespace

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

// In a narrow window the panes give up room side by side, never drawn over one another, in the
// program's font at any scale: the other panes first give up what they keep beyond their texts,
// then the prompts' pane is cut, and only then the other panes, each down to a start of its text
// and "…", never to a sliver; the window cannot be made narrower than that.
TEST(StatusPanesTest, NarrowWindowCutsThePromptsFirstAndNoPaneToASliver)
{
    const QStringList texts{QStringLiteral("Suchen abgebrochen."), QStringLiteral(" Filter"),
                            QStringLiteral(" Anzeigen"), QStringLiteral(" E: 01.12.2026"),
                            QStringLiteral(" S: Name")};
    // One window made narrower step by step, as a user drags its edge.
    PanesWindow made(texts);
    QMainWindow& window = made.window;
    for (const int width : {1200, 500, 420, 300, 60}) {
        window.resize(width, 300);
        QApplication::processEvents();
        const QStatusBar& bar = *window.statusBar();
        std::vector<const QLabel*> shown(5);
        for (auto* label : bar.findChildren<QLabel*>()) {
            if (label->isVisible() && texts.contains(label->text()))
                shown[size_t(texts.indexOf(label->text()))] = label;
        }
        for (size_t one = 0; one < shown.size(); ++one) {
            ASSERT_TRUE(shown[one]) << width << " " << one;
            EXPECT_LE(shown[one]->geometry().right(), bar.rect().right()) << width;
            for (size_t other = one + 1; other < shown.size(); ++other)
                EXPECT_FALSE(shown[one]->geometry().intersects(shown[other]->geometry())) << width;
        }
        const auto whole = [](const QLabel* pane) {
            return pane->width() >=
                   pane->fontMetrics().horizontalAdvance(pane->text()) + 2 * pane->frameWidth();
        };
        // A start of three characters and "…" at least.
        const auto readable = [](const QLabel* pane) {
            const QFontMetrics metrics = pane->fontMetrics();
            return pane->width() >=
                   3 * metrics.averageCharWidth() + metrics.horizontalAdvance(QStringLiteral("…"));
        };
        bool othersWhole = true;
        for (size_t pane = 1; pane < 5; ++pane) {
            othersWhole = othersWhole && whole(shown[pane]);
            EXPECT_TRUE(readable(shown[pane])) << width << " " << pane;
        }
        EXPECT_TRUE(readable(shown[0])) << width;
        // The prompts' pane is cut before any other is.
        if (!othersWhole) {
            EXPECT_LT(shown[0]->width(), 6 * shown[0]->fontMetrics().averageCharWidth()) << width;
        }
        if (width >= 420) {
            EXPECT_TRUE(othersWhole) << width;
        }
        if (width >= 1200) {
            EXPECT_TRUE(whole(shown[0]));
        }
        // Room the other panes keep beyond their texts goes before the prompts are cut.
        if (!whole(shown[0])) {
            const QLabel* sort = shown[4];
            EXPECT_LE(sort->width(), sort->fontMetrics().horizontalAdvance(sort->text()) +
                                         sort->fontMetrics().horizontalAdvance(u'x') +
                                         2 * sort->frameWidth() + 2 * sort->margin() + 2)
                << width;
        }
    }
}

// An empty pane gives up its room before any text is cut: at the window's least width it keeps
// no more than its frame, while the others show a start of their texts.
TEST(StatusPanesTest, AnEmptyPaneGivesUpItsRoomBeforeATextIsCut)
{
    const QStringList texts{QStringLiteral("Drücken Sie F1, um Hilfe zu erhalten."), QString(),
                            QStringLiteral(" Anzeigen"), QStringLiteral(" E: 01.12.2026"),
                            QStringLiteral(" S: Name")};
    PanesWindow made(texts);
    QMainWindow& window = made.window;
    for (const int width : {420, 300, 60}) {
        window.resize(width, 300);
        QApplication::processEvents();
        const QLabel* empty = nullptr;
        bool cut = false;
        for (const QLabel* label : window.statusBar()->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->frameShape() != QFrame::StyledPanel)
                continue;
            if (label->text().isEmpty())
                empty = label;
            else if (label->width() < label->fontMetrics().horizontalAdvance(label->text()))
                cut = true;
        }
        ASSERT_NE(empty, nullptr) << width;
        if (cut) {
            EXPECT_LE(empty->width(), 2 * empty->frameWidth() + 2 * empty->margin() +
                                          empty->fontMetrics().horizontalAdvance(u'x'))
                << width;
        }
    }
}
