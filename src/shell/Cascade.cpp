#include "shell/Cascade.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>

std::vector<QRect> CascadePlaces(int count, const QSize& area, int step)
{
    std::vector<QRect> places;
    if (count <= 0 || area.isEmpty())
        return places;
    step = std::max(1, step);
    // Each window keeps at least half the area; more windows than the steps that leaves start
    // again at the corner.
    const int steps = std::max(1, std::min(area.width(), area.height()) / 2 / step);
    const int run = std::min(count, steps + 1);
    const QSize size(area.width() - (run - 1) * step, area.height() - (run - 1) * step);
    for (int i = 0; i < count; ++i) {
        const int offset = (i % run) * step;
        places.emplace_back(QPoint(offset, offset), size);
    }
    return places;
}

void Cascade(QMdiArea& area)
{
    // The window used last comes last, on top.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::ActivationHistoryOrder)) {
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    }
    if (windows.isEmpty())
        return;
    QMdiSubWindow* active = area.activeSubWindow();
    const QStyle* style = windows.front()->style();
    const int step =
        style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()) +
        style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, windows.front());
    const std::vector<QRect> places =
        CascadePlaces(int(windows.size()), area.viewport()->size(), step);
    for (int i = 0; i < int(windows.size()); ++i) {
        QMdiSubWindow* sub = windows[i];
        if (sub->isMaximized())
            sub->showNormal();
        sub->setGeometry(places[size_t(i)]);
        sub->raise();
    }
    if (active)
        area.setActiveSubWindow(active);
}
