#include "foundation/DialogPlacement.h"

#include <QDateTime>
#include <QMainWindow>
#include <QMargins>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace {

// Set while a dialog placed on a guessed frame waits for the window manager's: the place its
// inside was given.
constexpr char kAwaitingFrame[] = "tolvarinAwaitingFrame";
// Set while a dialog that grew is kept in view: the top and the height of its inside before it
// grew, and the top it was last moved to.
constexpr char kGrownFrom[] = "tolvarinGrownFrom";
constexpr char kGrownFromHeight[] = "tolvarinGrownFromHeight";
constexpr char kGrownMovedTo[] = "tolvarinGrownMovedTo";
// Set while a dialog that grew where the program had placed it is kept centred over its window,
// with the number of moves asked of the window manager so far.
constexpr char kGrownCentred[] = "tolvarinGrownCentred";
// Set on a dialog that keeps its place as it grows or shrinks, rather than staying centred.
constexpr char kKeepsPlace[] = "tolvarinKeepsPlace";
// A window manager that will not take the place asked for is not asked again without end.
constexpr int kMostGrownMoves = 6;
// Set while a dialog that opened is kept inside the area: when it showed, in milliseconds since
// the epoch.
constexpr char kOpening[] = "tolvarinOpening";
// For so long after it showed a dialog's placing is the window manager's and the program's.
constexpr qint64 kOpeningMs = 2000;
// The timer that looks at the frame once the dialog keeps still, and how long it waits.
constexpr char kSettle[] = "tolvarinKeepInView";
constexpr int kSettleMs = 150;

bool Framed(const QWidget& dialog)
{
    const bool framed = dialog.windowType() == Qt::Dialog || dialog.windowType() == Qt::Window;
    return framed && !dialog.windowFlags().testFlag(Qt::FramelessWindowHint);
}

bool FrameKnown(const QWidget& window)
{
    return window.frameGeometry() != window.geometry();
}

void StopKeepingGrownInView(QWidget& dialog)
{
    for (const char* name : {kGrownFrom, kGrownFromHeight, kGrownMovedTo, kGrownCentred})
        dialog.setProperty(name, QVariant());
}

// Where the frame of the size given stands centred over the window the dialog's parent lies in
// (the screen's middle without a parent in view), inside the area and below the main window's
// menu where the area has room for it there.
QPoint CentredPlace(const QWidget& dialog, const QSize& frame, const QRect& area)
{
    const QWidget* parent = dialog.parentWidget();
    if (parent && !parent->isVisible())
        parent = nullptr;
    const QRect over = parent ? parent->window()->frameGeometry() : area;
    const int left = std::clamp(over.center().x() - frame.width() / 2, area.left(),
                                std::max(area.left(), area.right() + 1 - frame.width()));
    const int lowest = area.bottom() + 1 - frame.height();
    int highest = area.top();
    // Whatever window of the program it was opened from, the dialog leaves the main window's
    // menu in view where the screen has room for it below.
    if (const QWidget* main = MainWindowOf(parent))
        highest = std::max(highest, std::min(TopBelow(*main), lowest));
    return {left, std::max(std::min(over.center().y() - frame.height() / 2, lowest), highest)};
}

// Moves a dialog that grew where the program had placed it to the place centred over its window
// at the size it grew to; true once it stands there on the frame the window manager gave it.
bool CentreGrown(QWidget& dialog, const QRect& area)
{
    const QRect frame = GuessedFrame(dialog);
    const QPoint place = CentredPlace(dialog, frame.size(), area);
    const int moves = dialog.property(kGrownCentred).toInt();
    if (place != frame.topLeft() && moves < kMostGrownMoves) {
        dialog.setProperty(kGrownCentred, moves + 1);
        dialog.move(dialog.pos() + (place - frame.topLeft()));
        // Not a place the program chose: the next showing places the dialog afresh.
        dialog.setAttribute(Qt::WA_Moved, false);
        return false;
    }
    return FrameKnown(dialog) || moves >= kMostGrownMoves;
}

// Moves a dialog that grew up as far as it takes to keep its frame inside the area; true once
// nothing is left to do on the frame the window manager gave it, at the place the dialog was
// moved to. The place is worked out from where the dialog stood before it grew, so a late answer
// of the window manager that still holds an earlier place leads to the same place again.
bool MoveGrownIntoView(QWidget& dialog, const QRect& area)
{
    if (dialog.property(kGrownCentred).isValid())
        return CentreGrown(dialog, area);
    const QRect frame = GuessedFrame(dialog);
    const QRect inside = dialog.geometry();
    const int above = inside.top() - frame.top();
    const int below = frame.bottom() - inside.bottom();
    const int lowest = area.bottom() + 1 - below - inside.height();
    int highest = area.top() + above;
    if (const QWidget* parent = dialog.parentWidget(); parent && parent->isVisible())
        highest = std::max(highest, std::min(TopBelow(*parent->window()) + above, lowest));
    // A dialog the user placed higher stays where it is as long as it fits there.
    highest = std::min(highest, inside.top());
    const int from = dialog.property(kGrownFrom).toInt();
    // A window manager's late answer that still holds an earlier size adds nothing to this.
    const int grown = std::max(0, inside.height() - dialog.property(kGrownFromHeight).toInt());
    const int top = std::max({std::min(inside.top(), lowest), highest, from - grown});
    if (top < inside.top()) {
        dialog.move(dialog.pos() + QPoint(0, top - inside.top()));
        // Not a place the program chose: the next showing places the dialog afresh.
        dialog.setAttribute(Qt::WA_Moved, false);
        dialog.setProperty(kGrownMovedTo, top);
        return false;
    }
    const QVariant movedTo = dialog.property(kGrownMovedTo);
    return FrameKnown(dialog) && (!movedTo.isValid() || movedTo.toInt() == inside.top());
}

// The frame a window manager drew around a window, where it looks like one: not one caught while
// it still moves the window.
std::optional<QMargins> DrawnFrame(const QWidget& window)
{
    if (!window.isVisible() || !Framed(window) || !FrameKnown(window) || window.isFullScreen())
        return std::nullopt;
    const QRect outside = window.frameGeometry();
    const QRect inside = window.geometry();
    const QMargins drawn(inside.left() - outside.left(), inside.top() - outside.top(),
                         outside.right() - inside.right(), outside.bottom() - inside.bottom());
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const auto fits = [&](int side, int most) { return side >= 0 && side <= most; };
    if (drawn.top() > 0 && fits(drawn.top(), 3 * title) && fits(drawn.left(), title) &&
        fits(drawn.right(), title) && fits(drawn.bottom(), title))
        return drawn;
    return std::nullopt;
}

// The frame the window manager will draw around a window it has not framed yet: the one it drew
// around the window it was opened from or around the main window, one that is not maximised
// first (a maximised window may have lost its borders, but keeps its title bar); a title bar as
// tall as the style's where it has framed neither.
QMargins GuessedMargins(const QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    const std::array<const QWidget*, 2> framed{parent ? parent->window() : nullptr,
                                               MainWindowOf(parent)};
    std::optional<QMargins> maximised;
    for (const QWidget* other : framed) {
        if (!other || other == &window)
            continue;
        if (const auto drawn = DrawnFrame(*other)) {
            if (!other->isMaximized())
                return *drawn;
            maximised = maximised ? maximised : drawn;
        }
    }
    if (maximised)
        return *maximised;
    return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0, 0};
}

} // namespace

const QWidget* MainWindowOf(const QWidget* widget)
{
    for (const QWidget* window = widget ? widget->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (qobject_cast<const QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

int TopBelow(const QWidget& parent)
{
    int top = parent.mapToGlobal(QPoint(0, 0)).y();
    if (const auto* main = qobject_cast<const QMainWindow*>(&parent))
        if (const QWidget* menu = main->menuWidget(); menu && menu->isVisible())
            top = std::max(top, menu->mapToGlobal(QPoint(0, menu->height())).y());
    return top;
}

QRect GuessedFrame(const QWidget& window)
{
    if (FrameKnown(window))
        return window.frameGeometry();
    return window.geometry().marginsAdded(GuessedMargins(window));
}

QRect MovedInside(QRect frame, const QRect& area)
{
    frame.moveLeft(std::max(std::min(frame.left(), area.right() + 1 - frame.width()), area.left()));
    frame.moveTop(std::max(std::min(frame.top(), area.bottom() + 1 - frame.height()), area.top()));
    return frame;
}

QRect OutOfTheWay(const QRect& frame, const QRect& place, const QRect& area)
{
    if (place.isEmpty() || !frame.intersects(place))
        return frame;
    // A little room between the dialog and what it leaves in view.
    constexpr int gap = 8;
    const QRect inside = MovedInside(frame, area);
    const QRect candidates[] = {
        inside.translated(0, place.top() - gap - inside.bottom() - 1), // above
        inside.translated(0, place.bottom() + 1 + gap - inside.top()), // below
        inside.translated(place.left() - gap - inside.right() - 1, 0), // left
        inside.translated(place.right() + 1 + gap - inside.left(), 0), // right
    };
    const auto distance = [&](const QRect& moved) {
        const QPoint step = moved.topLeft() - frame.topLeft();
        return std::abs(step.x()) + std::abs(step.y());
    };
    const QRect* best = nullptr;
    for (const QRect& moved : candidates) {
        if (area.contains(moved) && !moved.intersects(place) &&
            (!best || distance(moved) < distance(*best)))
            best = &moved;
    }
    if (best)
        return *best;
    // No side has room for all of it: it leaves in view what the side with the most room does.
    const int above = place.top() - area.top();
    const int below = area.bottom() - place.bottom();
    return MovedInside(above > below ? candidates[0] : candidates[1], area);
}

void MoveFrameTo(QWidget& window, const QRect& frame, const QPoint& place)
{
    // A window that is not on the screen yet is placed by its frame's corner, once the window
    // manager has given it one: the guessed title must not be added to it a second time.
    if (window.isWindow() && !window.testAttribute(Qt::WA_WState_Created)) {
        window.move(place);
        return;
    }
    window.move(window.pos() + (place - frame.topLeft()));
}

// Qt centres a dialog over its parent's window before it shows, at the size it had then; a dialog
// that takes another size as it shows (to hold its title, to fit the screen, to show its pages) is
// centred anew at the size it shows with, over the window its parent lies in (a side bar's or a
// dialog's parent, too), and below the main window's menu where the screen has room for it.
void PlaceShownDialog(QWidget& dialog, const QRect& frame, const QRect& area)
{
    if (!Framed(dialog))
        return;
    int left = std::max(std::min(frame.left(), area.right() + 1 - frame.width()), area.left());
    int top = std::max(std::min(frame.top(), area.bottom() + 1 - frame.height()), area.top());
    if (!dialog.testAttribute(Qt::WA_Moved)) {
        const QPoint centred = CentredPlace(dialog, frame.size(), area);
        left = centred.x();
        top = centred.y();
    }
    const QPoint inside = dialog.geometry().topLeft() + QPoint(left, top) - frame.topLeft();
    if (!FrameKnown(dialog))
        dialog.setProperty(kAwaitingFrame, inside);
    if (QPoint(left, top) == frame.topLeft())
        return;
    dialog.move(dialog.pos() + QPoint(left - frame.left(), top - frame.top()));
    // Not a place the program chose: the next showing places the dialog afresh, as Qt does.
    dialog.setAttribute(Qt::WA_Moved, false);
}

void PlaceAgainOnceFramed(QWidget& dialog, const QRect& area)
{
    const QVariant asked = dialog.property(kAwaitingFrame);
    if (!asked.isValid())
        return;
    if (!dialog.isVisible()) {
        dialog.setProperty(kAwaitingFrame, QVariant());
        return;
    }
    if (!FrameKnown(dialog))
        return;
    // While it takes the dialog into its frame a window manager reports passing places (the
    // frame still at the corner where the window was made): the frame is the real one once the
    // dialog stands where it was put, or once the window manager has made it active.
    if (!dialog.isActiveWindow() && dialog.geometry().topLeft() != asked.toPoint())
        return;
    dialog.setProperty(kAwaitingFrame, QVariant());
    const QRect frame = dialog.frameGeometry();
    if (!area.contains(frame))
        PlaceShownDialog(dialog, frame, area);
}

void KeepGrownInView(QWidget& dialog, const QSize& before, const QRect& area)
{
    const int grown = dialog.height() - before.height();
    if (!Framed(dialog) || !dialog.isVisible() || dialog.size() == before)
        return;
    if (!dialog.property(kGrownFrom).isValid() && !dialog.property(kGrownCentred).isValid()) {
        // Where it stood as the program placed it, it stays centred over its window as it grows
        // or shrinks; a place of the user's own is kept as far as the screen allows.
        const QRect frame = GuessedFrame(dialog);
        const QSize was = frame.size() - (dialog.size() - before);
        // The program placed it on a frame it guessed before the window manager drew one.
        const QPoint off = CentredPlace(dialog, was, area) - frame.topLeft();
        const int slack = 2 + frame.height() - dialog.height();
        if (!dialog.property(kKeepsPlace).toBool() && std::abs(off.x()) <= slack &&
            std::abs(off.y()) <= slack) {
            dialog.setProperty(kGrownCentred, 0);
        } else if (grown > 0) {
            dialog.setProperty(kGrownFrom, dialog.geometry().top());
            dialog.setProperty(kGrownFromHeight, before.height());
        } else {
            return;
        }
    }
    if (MoveGrownIntoView(dialog, area))
        StopKeepingGrownInView(dialog);
}

void KeepPlaceWhenGrown(QWidget& dialog)
{
    dialog.setProperty(kKeepsPlace, true);
}

void KeepGrownInViewOnceFramed(QWidget& dialog, const QRect& area)
{
    if (!dialog.property(kGrownFrom).isValid() && !dialog.property(kGrownCentred).isValid())
        return;
    if (!dialog.isVisible() || MoveGrownIntoView(dialog, area))
        StopKeepingGrownInView(dialog);
}

void KeepInViewWhileOpening(QWidget& dialog)
{
    if (Framed(dialog))
        dialog.setProperty(kOpening, QDateTime::currentMSecsSinceEpoch());
}

void KeepInViewOnceMoved(QWidget& dialog, const QRect& area)
{
    const QVariant shown = dialog.property(kOpening);
    if (!shown.isValid())
        return;
    if (!dialog.isVisible() ||
        QDateTime::currentMSecsSinceEpoch() - shown.toLongLong() > kOpeningMs) {
        StopKeepingInView(dialog);
        return;
    }
    // While it frames and places a dialog a window manager reports passing places: the frame is
    // looked at once it has kept still for a moment.
    auto* settle = dialog.findChild<QTimer*>(QLatin1String(kSettle), Qt::FindDirectChildrenOnly);
    if (!settle) {
        settle = new QTimer(&dialog);
        settle->setObjectName(QLatin1String(kSettle));
        settle->setSingleShot(true);
        settle->setInterval(kSettleMs);
    }
    settle->disconnect();
    QObject::connect(settle, &QTimer::timeout, &dialog, [&dialog, area] {
        // A frame not drawn yet is the business of PlaceAgainOnceFramed, one that grew by its
        // own layout that of KeepGrownInView.
        const QRect frame = dialog.frameGeometry();
        if (!dialog.property(kOpening).isValid() || !dialog.isVisible() || !FrameKnown(dialog) ||
            area.contains(frame) || dialog.property(kGrownFrom).isValid() ||
            dialog.property(kGrownCentred).isValid())
            return;
        // As little as it takes: the window manager may be moving it at the user's hand.
        dialog.move(dialog.pos() + MovedInside(frame, area).topLeft() - frame.topLeft());
        dialog.setAttribute(Qt::WA_Moved, false);
    });
    settle->start();
}

void StopKeepingInView(QWidget& dialog)
{
    if (!dialog.property(kOpening).isValid())
        return;
    dialog.setProperty(kOpening, QVariant());
    if (auto* settle =
            dialog.findChild<QTimer*>(QLatin1String(kSettle), Qt::FindDirectChildrenOnly))
        settle->stop();
}
