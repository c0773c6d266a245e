// "Überlappend" gives every normal window one size inside the window area, each a step lower and
// further right than the one before, whatever size the windows had or asked for; the active one
// stays active and on top. A minimised window keeps its place.
#include "shell/Cascade.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>
#include <set>

namespace {

// A window's content that asks for a size of its own, as a form does.
class Asking : public QLabel
{
public:
    explicit Asking(const QSize& asked)
        : QLabel(QStringLiteral("Fenster"))
        , m_asked(asked)
    {}
    QSize sizeHint() const override { return m_asked; }

private:
    QSize m_asked;
};

} // namespace

TEST(Cascade, EveryWindowGetsOneSizeInsideTheArea)
{
    QMdiArea area;
    area.resize(900, 600);
    std::vector<QMdiSubWindow*> windows;
    for (const QSize asked : {QSize(300, 200), QSize(1400, 1200), QSize(500, 450)}) {
        windows.push_back(area.addSubWindow(new Asking(asked)));
        windows.back()->resize(asked);
        windows.back()->show();
    }
    auto* minimised = area.addSubWindow(new QLabel(QStringLiteral("Symbol")));
    minimised->showMinimized();
    area.show();
    windows[1]->showMaximized();
    area.setActiveSubWindow(windows[0]);
    QApplication::processEvents();
    const QRect iconPlace = minimised->geometry();

    Cascade(area);
    QApplication::processEvents();
    const QRect free = area.viewport()->rect();
    for (QMdiSubWindow* sub : windows) {
        EXPECT_FALSE(sub->isMaximized());
        EXPECT_TRUE(free.contains(sub->geometry()))
            << sub->geometry().width() << "x" << sub->geometry().height() << " in " << free.width()
            << "x" << free.height();
        EXPECT_EQ(sub->size(), windows[0]->size());
    }
    // The active window comes last: on top, lowest and furthest right.
    EXPECT_EQ(area.activeSubWindow(), windows[0]);
    EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).back(), windows[0]);
    for (QMdiSubWindow* sub : {windows[1], windows[2]})
        EXPECT_LT(sub->y(), windows[0]->y());
    EXPECT_GT(windows[0]->height(), free.height() / 2);
    EXPECT_EQ(minimised->geometry(), iconPlace);
}

TEST(Cascade, EveryTitleStaysInSight)
{
    // Ten windows at 200 %: the windows shrink so that all ten titles lie one under the other;
    // they started again at the top after eight and lay over the first two.
    const std::vector<QRect> ten = CascadePlaces(10, QSize(800, 380), 26);
    ASSERT_EQ(ten.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ten[size_t(i)].topLeft(), QPoint(26 * i, 26 * i));
        EXPECT_EQ(ten[size_t(i)].size(), QSize(800 - 9 * 26, 380 - 9 * 26));
    }
    // Beyond a third of the area a new run starts at the top, its titles beside the first run's.
    const std::vector<QRect> places = CascadePlaces(12, QSize(400, 300), 30);
    ASSERT_EQ(places.size(), 12u);
    std::set<std::pair<int, int>> titles;
    for (const QRect& place : places) {
        EXPECT_TRUE(QRect(0, 0, 400, 300).contains(place));
        EXPECT_EQ(place.size(), places.front().size());
        EXPECT_GE(place.height(), 100);
        titles.emplace(place.x(), place.y());
    }
    EXPECT_EQ(titles.size(), 12u);
    EXPECT_EQ(places[6].topLeft(), QPoint(180, 180));
    EXPECT_EQ(places[7].topLeft(), QPoint(60, 0));
    EXPECT_EQ(CascadePlaces(1, QSize(400, 300), 30), std::vector<QRect>{QRect(0, 0, 400, 300)});
}
