// "Überlappend" gives every normal window one size inside the window area, each a step lower and
// further right than the one before, whatever size the windows had or asked for; the active one
// stays active and on top. A minimised window keeps its place.
#include "shell/Cascade.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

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

TEST(Cascade, MoreWindowsThanStepsStartAgainAtTheCorner)
{
    const std::vector<QRect> places = CascadePlaces(12, QSize(400, 300), 30);
    ASSERT_EQ(places.size(), 12u);
    // Five steps of 30 leave each window at least half the area's 300.
    for (const QRect& place : places) {
        EXPECT_TRUE(QRect(0, 0, 400, 300).contains(place));
        EXPECT_EQ(place.size(), QSize(250, 150));
    }
    EXPECT_EQ(places[5].topLeft(), QPoint(150, 150));
    EXPECT_EQ(places[6].topLeft(), QPoint(0, 0));
    EXPECT_EQ(CascadePlaces(1, QSize(400, 300), 30), std::vector<QRect>{QRect(0, 0, 400, 300)});
}
