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

// Kept on each window: how it was tiled and the place the tiling gave it; on the area: its size
// at the tiling.
constexpr char kTiling[] = "tiling";
constexpr char kTiledPlace[] = "tiledPlace";
constexpr char kTiledArea[] = "tiledArea";
// On a window minimised while tiled: how it was tiled.
constexpr char kMinimisedFrom[] = "tiledBeforeMinimised";

// A window maximised or minimised no longer counts as tiled; one the user moved or resized keeps
// sharing the area as its tiling had it, without a jump to another least size under the pointer,
// but it no longer stands where the tiling put it, and the windows are not tiled anew. One watch
// serves every area: an object of its own among the area's children would be taken for one of
// its windows.
class TilingWatch : public QObject
{
public:
    bool placing = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (placing || (type != QEvent::WindowStateChange && type != QEvent::Hide))
            return QObject::eventFilter(watched, event);
        auto* window = static_cast<QWidget*>(watched);
        if (TiledAs(*window) != Tiling::None &&
            (window->isMaximized() || window->isMinimized() || window->isHidden())) {
            // Minimised, the window keeps its tiled place, which it takes again when restored.
            window->setProperty(kMinimisedFrom, window->isMinimized() && !window->isHidden()
                                                    ? int(TiledAs(*window))
                                                    : int(Tiling::None));
            window->setProperty(kTiling, int(Tiling::None));
        } else if (type == QEvent::WindowStateChange && window->isMaximized()) {
            window->setProperty(kMinimisedFrom, int(Tiling::None));
        } else if (type == QEvent::WindowStateChange && !window->isMinimized() &&
                   Tiling(window->property(kMinimisedFrom).toInt()) != Tiling::None) {
            // Once the window area has restored the window, which it hides and shows meanwhile.
            QTimer::singleShot(0, window, [this, window] {
                const auto tiling = Tiling(window->property(kMinimisedFrom).toInt());
                if (tiling == Tiling::None || window->isMinimized() || window->isMaximized() ||
                    window->isHidden())
                    return;
                window->setProperty(kMinimisedFrom, int(Tiling::None));
                placing = true;
                window->setProperty(kTiling, int(tiling));
                window->setGeometry(window->property(kTiledPlace).toRect());
                placing = false;
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

TilingWatch& Watch()
{
    static TilingWatch watch;
    return watch;
}

QList<QMdiSubWindow*> Arranged(const QMdiArea& area)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area.subWindowList()) {
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    }
    return windows;
}

} // namespace

Tiling TiledAs(const QWidget& window)
{
    return Tiling(window.property(kTiling).toInt());
}

void ForgetTiling(QMdiArea& area)
{
    for (QMdiSubWindow* sub : area.subWindowList()) {
        if (TiledAs(*sub) != Tiling::None)
            sub->setProperty(kTiling, int(Tiling::None));
        sub->setProperty(kMinimisedFrom, int(Tiling::None));
    }
}

void Tile(QMdiArea& area, Tiling tiling)
{
    const QList<QMdiSubWindow*> windows = Arranged(area);
    if (windows.isEmpty() || tiling == Tiling::None) {
        ForgetTiling(area);
        return;
    }
    // Windows tiled anew the same way are not untiled for the while: their side bars would open
    // at the old size only to be put away again.
    // A window minimised meanwhile has no tiled place to go back to.
    for (QMdiSubWindow* sub : area.subWindowList()) {
        if (!windows.contains(sub) && TiledAs(*sub) != Tiling::None)
            sub->setProperty(kTiling, int(Tiling::None));
        sub->setProperty(kMinimisedFrom, int(Tiling::None));
    }
    TilingWatch& watch = Watch();
    watch.placing = true;
    const bool rows = tiling == Tiling::Rows;
    // The windows learn how they are tiled before their least sizes are asked: one above the
    // other, a window may give up the height its side bars would keep.
    for (QMdiSubWindow* sub : windows) {
        if (sub->isMaximized())
            sub->showNormal();
        sub->setProperty(kTiling, int(tiling));
    }
    QRect free = area.viewport()->rect();
    const int count = int(windows.size());
    const int share = (rows ? free.height() : free.width()) / count;
    const auto along = [rows](const QSize& size) { return rows ? size.height() : size.width(); };
    // A window keeps the least size at which its controls stand apart, and the area scrolls to
    // the windows that then reach beyond it: they leave its scroll bar room beside them.
    const bool beyond = std::any_of(windows.begin(), windows.end(), [&](const QMdiSubWindow* sub) {
        return along(sub->minimumSizeHint()) > share;
    });
    const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
    if (beyond && rows && !area.verticalScrollBar()->isVisible())
        free.setWidth(free.width() - bar);
    if (beyond && !rows && !area.horizontalScrollBar()->isVisible())
        free.setHeight(free.height() - bar);
    int at = 0;
    for (QMdiSubWindow* sub : windows) {
        const QSize least = sub->minimumSizeHint();
        const int length = std::max(share, along(least));
        const QRect place = rows ? QRect(0, at, std::max(free.width(), least.width()), length)
                                 : QRect(at, 0, length, std::max(free.height(), least.height()));
        sub->setProperty(kTiledPlace, place);
        sub->setGeometry(place);
        sub->removeEventFilter(&watch);
        sub->installEventFilter(&watch);
        at += length;
    }
    area.setProperty(kTiledArea, area.size());
    watch.placing = false;
}

bool FollowTiling(QMdiArea& area)
{
    const QList<QMdiSubWindow*> windows = Arranged(area);
    if (windows.isEmpty() || area.property(kTiledArea).toSize() == area.size())
        return false;
    const Tiling tiling = TiledAs(*windows.front());
    for (const QMdiSubWindow* sub : windows) {
        if (TiledAs(*sub) != tiling || sub->geometry() != sub->property(kTiledPlace).toRect())
            return false;
    }
    if (tiling == Tiling::None)
        return false;
    // Once the area has laid out its new size.
    area.setProperty(kTiledArea, area.size());
    QTimer::singleShot(0, &area, [area = QPointer<QMdiArea>(&area), tiling] {
        if (!area)
            return;
        const QList<QMdiSubWindow*> now = Arranged(*area);
        if (std::all_of(now.begin(), now.end(),
                        [tiling](const QMdiSubWindow* sub) { return TiledAs(*sub) == tiling; }))
            Tile(*area, tiling);
    });
    return true;
}
