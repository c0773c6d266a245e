#include "shell/Tiling.h"

#include "foundation/controls/lists/ColumnShare.h"
#include "shell/CMainFrame.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// Kept on each window: how it was tiled and the place the tiling gave it; on the area: its size
// at the tiling.
constexpr char kTiling[] = "tiling";
constexpr char kTiledPlace[] = "tiledPlace";
constexpr char kTiledArea[] = "tiledArea";
// On a window maximised or minimised while tiled: how it was tiled.
constexpr char kTiledBefore[] = "tiledBeforeMaximisedOrMinimised";
// On a window tiled side by side in one of several rows.
constexpr char kInRows[] = "tiledSideBySideInRows";

void Place(QMdiArea& area, Tiling tiling, bool anew);
bool StandTiled(const QMdiArea& area, Tiling tiling, const QWidget* except = nullptr);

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
            // Maximised or minimised, the window keeps its tiled place, which it takes again
            // when restored; the others, as they stand tiled, share the area above its icon
            // meanwhile.
            const Tiling tiling = TiledAs(*window);
            const bool minimised = window->isMinimized() && !window->isHidden();
            const bool maximised = window->isMaximized() && !window->isHidden();
            window->setProperty(kTiledBefore,
                                minimised || maximised ? int(tiling) : int(Tiling::None));
            window->setProperty(kTiling, int(Tiling::None));
            auto* sub = qobject_cast<QMdiSubWindow*>(window);
            if (QMdiArea* area = sub ? sub->mdiArea() : nullptr; area && minimised) {
                QTimer::singleShot(0, area, [area = QPointer<QMdiArea>(area), tiling] {
                    if (area && StandTiled(*area, tiling))
                        Place(*area, tiling, false);
                });
            }
        } else if (type == QEvent::WindowStateChange && !window->isMinimized() &&
                   !window->isMaximized() &&
                   Tiling(window->property(kTiledBefore).toInt()) != Tiling::None) {
            // Once the window area has restored the window, which it hides and shows meanwhile
            // or gives the size its side bars needed while maximised.
            QTimer::singleShot(0, window, [this, window] {
                const auto tiling = Tiling(window->property(kTiledBefore).toInt());
                if (tiling == Tiling::None || window->isMinimized() || window->isMaximized() ||
                    window->isHidden())
                    return;
                window->setProperty(kTiledBefore, int(Tiling::None));
                // Among others that stand as tiled, the window takes its place in the order
                // again, and they make room for it.
                auto* sub = qobject_cast<QMdiSubWindow*>(window);
                QMdiArea* area = sub ? sub->mdiArea() : nullptr;
                const bool among = area && StandTiled(*area, tiling, window);
                placing = true;
                window->setProperty(kTiling, int(tiling));
                if (!among)
                    window->setGeometry(window->property(kTiledPlace).toRect());
                placing = false;
                if (among)
                    Place(*area, tiling, false);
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

// Whether the windows of the area, but the one excepted, stand as the tiling left them.
bool StandTiled(const QMdiArea& area, Tiling tiling, const QWidget* except)
{
    const QList<QMdiSubWindow*> windows = Arranged(area);
    return tiling != Tiling::None &&
           std::all_of(windows.begin(), windows.end(), [tiling, except](const QMdiSubWindow* sub) {
               return sub == except || (TiledAs(*sub) == tiling &&
                                        sub->geometry() == sub->property(kTiledPlace).toRect());
           });
}

// The windows one in each row, in their order.
std::vector<std::vector<int>> OnePerRow(qsizetype count)
{
    std::vector<std::vector<int>> grid;
    for (int i = 0; i < int(count); ++i)
        grid.push_back({i});
    return grid;
}

// The windows side by side in as few rows as hold each window's least width in the area's width,
// in their order, the first rows taking one more where they do not come out even; one in each row
// where not even that holds them.
std::vector<std::vector<int>> RowsSideBySide(const std::vector<QSize>& leasts, int width)
{
    const int count = int(leasts.size());
    for (int rows = 1; rows < count; ++rows) {
        std::vector<std::vector<int>> grid;
        int next = 0;
        bool fits = true;
        for (int row = 0; row < rows && fits; ++row) {
            const int inRow = count / rows + (row < count % rows ? 1 : 0);
            grid.emplace_back();
            int needed = 0;
            for (int i = 0; i < inRow; ++i, ++next) {
                grid.back().push_back(next);
                needed += leasts[size_t(next)].width();
            }
            fits = needed <= width;
        }
        if (fits)
            return grid;
    }
    return OnePerRow(count);
}

void Place(QMdiArea& area, Tiling tiling, bool anew)
{
    QList<QMdiSubWindow*> windows = Arranged(area);
    // Tiled again as they stand, the windows keep their order, also one that came back to its
    // place later than the others opened (the address window after the mask designer).
    if (!anew) {
        // Row by row, side by side in each.
        const auto at = [](const QMdiSubWindow* sub) {
            const QRect place = sub->property(kTiledPlace).toRect();
            if (!place.isValid())
                return std::pair(std::numeric_limits<int>::max(), 0);
            return std::pair(place.top(), place.left());
        };
        std::stable_sort(windows.begin(), windows.end(),
                         [&at](const QMdiSubWindow* one, const QMdiSubWindow* other) {
                             return at(one) < at(other);
                         });
    }
    if (windows.isEmpty() || tiling == Tiling::None) {
        ForgetTiling(area);
        return;
    }

    // Windows tiled anew the same way are not untiled for the while: their side bars would open
    // at the old size only to be put away again.
    // A window minimised before the user tiles anew has no tiled place to go back to.
    for (QMdiSubWindow* sub : area.subWindowList()) {
        if (!windows.contains(sub) && TiledAs(*sub) != Tiling::None)
            sub->setProperty(kTiling, int(Tiling::None));
        if (anew)
            sub->setProperty(kTiledBefore, int(Tiling::None));
    }
    // The places count from the area's top left corner: scrolled (to the front window after
    // "Überlappend"), the windows would stand as far off as it was scrolled, and the area would
    // keep scrolling to the empty room before them.
    area.horizontalScrollBar()->setValue(0);
    area.verticalScrollBar()->setValue(0);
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
    const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
    // A window placed may need another least size than it said before (its side bars put away
    // at that size, or its height shared with a row below it): the windows are placed again with
    // what they need then.
    std::vector<QSize> leasts;
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<QSize> now;
        for (QMdiSubWindow* sub : windows) {
            // The window's frame keeps the least size its content last said.
            if (QWidget* content = sub->widget())
                content->updateGeometry();
            now.push_back(sub->minimumSizeHint());
        }
        if (now == leasts)
            break;
        leasts = now;
        // The area's room without its scroll bars, which windows standing elsewhere for the
        // moment may have brought.
        QRect free(QPoint(0, 0), area.maximumViewportSize());
        // The icons of minimised windows stand in a row at the area's foot: the windows end
        // above it.
        for (const QMdiSubWindow* sub : area.subWindowList()) {
            if (sub->isMinimized() && sub->isVisible())
                free.setBottom(std::min(free.bottom(), sub->geometry().top() - 1));
        }
        const std::vector<std::vector<int>> grid =
            rows ? OnePerRow(windows.size()) : RowsSideBySide(leasts, free.width());
        // Side by side in more than one row, the windows share the area's height as those one
        // above the other do.
        for (qsizetype i = 0; i < windows.size(); ++i)
            windows[i]->setProperty(kInRows, !rows && grid.size() > 1);
        // A window keeps the least size at which its controls stand apart; the others share
        // what is left alike, so that the last ends at the area's edge. Where the windows need
        // more than the area, the area scrolls to those beyond it: they leave its scroll bar
        // room beside them.
        std::vector<int> heights;
        bool wide = false;
        for (const std::vector<int>& row : grid) {
            int height = 0;
            int width = 0;
            for (const int i : row) {
                height = std::max(height, leasts[size_t(i)].height());
                width += leasts[size_t(i)].width();
            }
            heights.push_back(height);
            wide = wide || width > free.width();
        }
        if (wide)
            free.setHeight(free.height() - bar);
        const bool high = std::accumulate(heights.begin(), heights.end(), 0) > free.height();
        if (high)
            free.setWidth(free.width() - bar);
        if (!high)
            heights = ShareColumnWidths(heights, free.height(), heights.size() - 1,
                                        std::vector<int>(heights.size(), 1));
        int top = 0;
        for (size_t r = 0; r < grid.size(); ++r) {
            std::vector<int> needs;
            for (const int i : grid[r])
                needs.push_back(leasts[size_t(i)].width());
            const std::vector<int> widths =
                std::accumulate(needs.begin(), needs.end(), 0) > free.width()
                    ? needs
                    : ShareColumnWidths(needs, free.width(), needs.size() - 1,
                                        std::vector<int>(needs.size(), 1));
            int left = 0;
            for (size_t c = 0; c < grid[r].size(); ++c) {
                QMdiSubWindow* sub = windows[grid[r][c]];
                const QRect place(left, top, widths[c], heights[r]);
                sub->setProperty(kTiledPlace, place);
                sub->setGeometry(place);
                sub->removeEventFilter(&watch);
                sub->installEventFilter(&watch);
                left += widths[c];
            }
            top += heights[r];
        }
    }
    area.setProperty(kTiledArea, area.size());
    watch.placing = false;
}

} // namespace

Tiling TiledAs(const QWidget& window)
{
    return Tiling(window.property(kTiling).toInt());
}

bool SharesHeight(const QWidget& window)
{
    return TiledAs(window) == Tiling::Rows ||
           (TiledAs(window) == Tiling::Columns && window.property(kInRows).toBool());
}

void ForgetTiling(QMdiArea& area)
{
    for (QMdiSubWindow* sub : area.subWindowList()) {
        if (TiledAs(*sub) != Tiling::None)
            sub->setProperty(kTiling, int(Tiling::None));
        sub->setProperty(kTiledBefore, int(Tiling::None));
        if (sub->property(kInRows).toBool())
            sub->setProperty(kInRows, false);
    }
}

void Tile(QMdiArea& area, Tiling tiling)
{
    Place(area, tiling, true);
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
            Place(*area, tiling, false);
    });
    return true;
}

void FollowLeastSize(QMdiSubWindow& window)
{
    QTimer::singleShot(0, &window, [sub = QPointer<QMdiSubWindow>(&window)] {
        QMdiArea* area = sub ? sub->mdiArea() : nullptr;
        const Tiling tiling = sub ? TiledAs(*sub) : Tiling::None;
        if (!area || tiling == Tiling::None)
            return;
        // The places count from the area's top left corner, which may be scrolled.
        const QPoint scrolled(area->horizontalScrollBar()->value(),
                              area->verticalScrollBar()->value());
        const QList<QMdiSubWindow*> windows = Arranged(*area);
        if (!std::all_of(
                windows.begin(), windows.end(), [tiling, scrolled](const QMdiSubWindow* one) {
                    return TiledAs(*one) == tiling && one->geometry().translated(scrolled) ==
                                                          one->property(kTiledPlace).toRect();
                }))
            return;
        Place(*area, tiling, false);
        if (CMainFrame* main = CMainFrame::Instance())
            main->ScrollIntoView(*sub);
    });
}

WindowPlace PlaceOf(const QMdiSubWindow& window)
{
    // A window maximised or minimised while tiled keeps the tiled place it takes when restored.
    const auto before = Tiling(window.property(kTiledBefore).toInt());
    const bool away = window.isMinimized() || window.isMaximized();
    if (away && before != Tiling::None && window.property(kTiledPlace).toRect().isValid())
        return {.geometry = window.property(kTiledPlace).toRect(),
                .maximised = window.isMaximized(),
                .minimised = window.isMinimized(),
                .tiling = before};
    // The place counts from the area's top left corner, as the area stands unscrolled: the area
    // scrolls otherwise by the time the window comes back.
    const QMdiArea* area = window.mdiArea();
    const QPoint scrolled = area && !away ? QPoint(area->horizontalScrollBar()->value(),
                                                   area->verticalScrollBar()->value())
                                          : QPoint();
    return {.geometry = (away ? window.normalGeometry() : window.geometry()).translated(scrolled),
            .maximised = window.isMaximized(),
            .minimised = window.isMinimized(),
            .tiling = TiledAs(window)};
}

void PutInPlace(QMdiSubWindow& window, const WindowPlace& place)
{
    if (window.isMaximized() || window.isMinimized())
        window.showNormal();
    TilingWatch& watch = Watch();
    watch.placing = true;
    if (place.tiling != Tiling::None) {
        // Maximised or minimised, the window takes its tiled place as it is restored.
        const bool away = place.maximised || place.minimised;
        window.setProperty(kTiling, int(away ? Tiling::None : place.tiling));
        window.setProperty(kTiledBefore, int(away ? place.tiling : Tiling::None));
        window.setProperty(kTiledPlace, place.geometry);
        window.removeEventFilter(&watch);
        window.installEventFilter(&watch);
    }
    if (place.geometry.isValid()) {
        const QMdiArea* area = window.mdiArea();
        const QPoint scrolled =
            area ? QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value())
                 : QPoint();
        window.setGeometry(place.geometry.translated(-scrolled));
    }
    watch.placing = false;
    if (place.maximised)
        window.showMaximized();
    else if (place.minimised)
        window.showMinimized();
}
