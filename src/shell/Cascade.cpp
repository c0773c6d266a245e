#include "shell/Cascade.h"

#include "shell/Tiling.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

// Kept on each window cascaded: its place, as the area stands unscrolled.
constexpr char kCascadedPlace[] = "cascadedPlace";
// On a cascaded window maximised or minimised: its place, as the area stands unscrolled and as
// its viewport showed it, which it takes again when restored.
constexpr char kCascadedBefore[] = "cascadedBeforeMaximisedOrMinimised";
// On the area: its size as its windows were last cascaded.
constexpr char kCascadedArea[] = "cascadedAreaSize";

QPoint Scrolled(const QMdiArea& area)
{
    return {area.horizontalScrollBar()->value(), area.verticalScrollBar()->value()};
}

// A window moved, resized or hidden no longer stands cascaded; the area scrolling moves it along
// with the others, which leaves it in place. Maximised or minimised, it keeps its place, and
// restored there it stands cascaded again, as a tiled window stays tiled.
class CascadeWatch : public QObject
{
public:
    bool placing = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::Hide:
        case QEvent::Show:
            break;
        default:
            return QObject::eventFilter(watched, event);
        }
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        const QMdiArea* area = sub ? sub->mdiArea() : nullptr;
        if (placing || !sub)
            return QObject::eventFilter(watched, event);
        const bool away = sub->isMaximized() || sub->isMinimized();
        if (!area) {
            sub->setProperty(kCascadedBefore, QVariant());
            sub->setProperty(kCascadedPlace, QVariant());
        } else if (StandsCascaded(*sub) && (away || sub->isHidden())) {
            // The window area hides the window for a moment as its state changes.
            if (away)
                sub->setProperty(kCascadedBefore,
                                 QVariantList{sub->property(kCascadedPlace), sub->geometry()});
            sub->setProperty(kCascadedPlace, QVariant());
        } else if (const QVariantList before = sub->property(kCascadedBefore).toList();
                   before.size() == 2 && !away && !sub->isHidden()) {
            // The window area gives the window its normal geometry after telling it of its new
            // state, at its place in the area or in the area's viewport as it was then: it
            // stands cascaded again once it is back there, and not if it comes back elsewhere.
            if (sub->geometry().translated(Scrolled(*area)) == before[0].toRect() ||
                sub->geometry() == before[1].toRect()) {
                sub->setProperty(kCascadedBefore, QVariant());
                sub->setProperty(kCascadedPlace, sub->geometry().translated(Scrolled(*area)));
            } else if (event->type() == QEvent::WindowStateChange) {
                QTimer::singleShot(0, sub, [sub] {
                    if (!sub->isMaximized() && !sub->isMinimized())
                        sub->setProperty(kCascadedBefore, QVariant());
                });
            }
        } else if (StandsCascaded(*sub) && sub->geometry().translated(Scrolled(*area)) !=
                                               sub->property(kCascadedPlace).toRect()) {
            sub->setProperty(kCascadedPlace, QVariant());
        }
        return QObject::eventFilter(watched, event);
    }
};

CascadeWatch& Watch()
{
    static CascadeWatch watch;
    return watch;
}

} // namespace

bool StandsCascaded(const QWidget& window)
{
    return window.property(kCascadedPlace).isValid();
}

bool KeepsCascadedPlace(const QWidget& window)
{
    return StandsCascaded(window) || window.property(kCascadedBefore).isValid();
}

std::vector<QRect> CascadePlaces(int count, const QSize& area, int step)
{
    std::vector<QRect> places;
    if (count <= 0 || area.isEmpty())
        return places;
    step = std::max(1, step);
    // The windows shrink as more come, down to a third of the area, each title bar a step below
    // the one before; only windows beyond that start a new run at the top, which lies further
    // right so that its titles do not cover the first run's.
    const int room = std::min(area.width(), area.height());
    const int least = std::max(step, room / 3);
    const int steps = std::max(0, (room - least) / step);
    const int run = std::min(count, steps + 1);
    const int runs = (count + run - 1) / run;
    const int spare = area.width() - least - (run - 1) * step;
    const int shift = runs > 1 ? std::clamp(spare / (runs - 1), 0, 2 * step) : 0;
    const QSize size(area.width() - (run - 1) * step - (runs - 1) * shift,
                     area.height() - (run - 1) * step);
    for (int i = 0; i < count; ++i) {
        const int offset = (i % run) * step;
        places.emplace_back(QPoint((i / run) * shift + offset, offset), size);
    }
    return places;
}

namespace {

// The windows, the last on top, cascaded in that order: raised to lie as they come, or
// left lying as they do.
void Place(QMdiArea& area, const QList<QMdiSubWindow*>& windows, bool raise)
{
    QMdiSubWindow* active = area.activeSubWindow();
    // The places count from the area's top left corner: scrolled, the windows would stand in
    // the area's coordinates as far off as it was scrolled, and jump there once it no longer
    // scrolls (a window maximised).
    area.horizontalScrollBar()->setValue(0);
    area.verticalScrollBar()->setValue(0);
    const QStyle* style = windows.front()->style();
    const int step =
        style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()) +
        style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, windows.front());
    // The area as it stands once the windows are placed: without the scroll bars that their
    // places before make it show.
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
    QSize room = area.viewport()->size();
    if (area.verticalScrollBar()->isVisible())
        room.rwidth() += scrollBar;
    if (area.horizontalScrollBar()->isVisible())
        room.rheight() += scrollBar;
    std::vector<QRect> places = CascadePlaces(int(windows.size()), room, step);
    // The windows learn that they stand cascaded before they are measured and placed: their side
    // bars keep to the room of their places, and so does their least height.
    CascadeWatch& watch = Watch();
    watch.placing = true;
    for (int i = 0; i < int(windows.size()); ++i) {
        QMdiSubWindow* sub = windows[i];
        if (sub->isMaximized())
            sub->showNormal();
        sub->setProperty(kCascadedBefore, QVariant());
        sub->setProperty(kCascadedPlace, places[size_t(i)]);
    }
    // Windows that need more height than their places reach below the area, which then scrolls:
    // they leave its scroll bar room beside them.
    for (int i = 0; i < int(windows.size()); ++i) {
        if (windows[i]->minimumSizeHint().height() > places[size_t(i)].height()) {
            room.rwidth() -= scrollBar;
            places = CascadePlaces(int(windows.size()), room, step);
            break;
        }
    }
    for (int i = 0; i < int(windows.size()); ++i) {
        QMdiSubWindow* sub = windows[i];
        // A window that needs more room than its place keeps it, and the area scrolls.
        QRect place = places[size_t(i)];
        place.setSize(place.size().expandedTo(sub->minimumSizeHint()));
        sub->setProperty(kCascadedPlace, place);
        sub->setGeometry(place);
        sub->setProperty(kCascadedPlace, sub->geometry().translated(Scrolled(area)));
        sub->removeEventFilter(&watch);
        sub->installEventFilter(&watch);
        if (raise)
            sub->raise();
    }
    watch.placing = false;
    area.setProperty(kCascadedArea, area.size());
    if (active)
        area.setActiveSubWindow(active);
}

// The windows that "Überlappend" places: those shown and not minimised.
QList<QMdiSubWindow*> Placed(const QMdiArea& area, QMdiArea::WindowOrder order)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area.subWindowList(order)) {
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    }
    return windows;
}

} // namespace

void Cascade(QMdiArea& area)
{
    // The window used last comes last, on top.
    const QList<QMdiSubWindow*> windows = Placed(area, QMdiArea::ActivationHistoryOrder);
    ForgetTiling(area);
    if (!windows.isEmpty())
        Place(area, windows, true);
}

bool FollowCascade(QMdiArea& area)
{
    const QList<QMdiSubWindow*> windows = Placed(area, QMdiArea::CreationOrder);
    if (windows.isEmpty() || !area.property(kCascadedArea).isValid() ||
        area.property(kCascadedArea).toSize() == area.size() ||
        !std::all_of(windows.begin(), windows.end(),
                     [](const QMdiSubWindow* sub) { return StandsCascaded(*sub); }))
        return false;
    // Once the area has laid out its new size, each window keeps its step in the cascade.
    area.setProperty(kCascadedArea, area.size());
    QTimer::singleShot(0, &area, [area = QPointer<QMdiArea>(&area)] {
        if (!area)
            return;
        QList<QMdiSubWindow*> now = Placed(*area, QMdiArea::CreationOrder);
        if (now.isEmpty() || !std::all_of(now.begin(), now.end(), [](const QMdiSubWindow* sub) {
                return StandsCascaded(*sub);
            }))
            return;
        std::stable_sort(now.begin(), now.end(),
                         [](const QMdiSubWindow* a, const QMdiSubWindow* b) {
                             const QRect one = a->property(kCascadedPlace).toRect();
                             const QRect two = b->property(kCascadedPlace).toRect();
                             const int runOne = one.left() - one.top();
                             const int runTwo = two.left() - two.top();
                             return runOne != runTwo ? runOne < runTwo : one.top() < two.top();
                         });
        Place(*area, now, false);
    });
    return true;
}
