#include "foundation/DialogPlacement.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

// Set while a dialog placed on a guessed frame waits for the window manager's.
constexpr char kAwaitingFrame[] = "tolvarinAwaitingFrame";
// Set while a dialog that grew is kept in view: the top and the height of its inside before it
// grew, and the top it was last moved to.
constexpr char kGrownFrom[] = "tolvarinGrownFrom";
constexpr char kGrownFromHeight[] = "tolvarinGrownFromHeight";
constexpr char kGrownMovedTo[] = "tolvarinGrownMovedTo";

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
    for (const char* name : {kGrownFrom, kGrownFromHeight, kGrownMovedTo})
        dialog.setProperty(name, QVariant());
}

// Moves a dialog that grew up as far as it takes to keep its frame inside the area; true once
// nothing is left to do on the frame the window manager gave it, at the place the dialog was
// moved to. The place is worked out from where the dialog stood before it grew, so a late answer
// of the window manager that still holds an earlier place leads to the same place again.
bool MoveGrownIntoView(QWidget& dialog, const QRect& area)
{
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

// The main window that the window lies in or was opened from, through its owners; none when it
// has none.
const QWidget* MainWindowOf(const QWidget* widget)
{
    for (const QWidget* window = widget ? widget->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (qobject_cast<const QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

} // namespace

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
    QRect frame = window.frameGeometry();
    if (!FrameKnown(window))
        frame.setTop(frame.top() -
                     window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    return frame;
}

QRect MovedInside(QRect frame, const QRect& area)
{
    frame.moveLeft(std::max(std::min(frame.left(), area.right() + 1 - frame.width()), area.left()));
    frame.moveTop(std::max(std::min(frame.top(), area.bottom() + 1 - frame.height()), area.top()));
    return frame;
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
    const QWidget* parent = dialog.parentWidget();
    if (parent && !parent->isVisible())
        parent = nullptr;
    int left = frame.left();
    int top = frame.top();
    int highest = area.top();
    const int lowest = area.bottom() + 1 - frame.height();
    if (!dialog.testAttribute(Qt::WA_Moved)) {
        // A dialog without a parent in view stands in the middle of the screen.
        const QRect over = parent ? parent->window()->frameGeometry() : area;
        left = std::clamp(over.center().x() - frame.width() / 2, area.left(),
                          std::max(area.left(), area.right() + 1 - frame.width()));
        top = over.center().y() - frame.height() / 2;
        // Whatever window of the program it was opened from, the dialog leaves the main
        // window's menu in view where the screen has room for it below.
        if (const QWidget* main = MainWindowOf(parent))
            highest = std::max(highest, std::min(TopBelow(*main), lowest));
    }
    top = std::max(std::min(top, lowest), highest);
    if (!FrameKnown(dialog))
        dialog.setProperty(kAwaitingFrame, true);
    if (QPoint(left, top) == frame.topLeft())
        return;
    dialog.move(dialog.pos() + QPoint(left - frame.left(), top - frame.top()));
    // Not a place the program chose: the next showing places the dialog afresh, as Qt does.
    dialog.setAttribute(Qt::WA_Moved, false);
}

void PlaceAgainOnceFramed(QWidget& dialog, const QRect& area)
{
    if (!dialog.property(kAwaitingFrame).toBool())
        return;
    if (!dialog.isVisible()) {
        dialog.setProperty(kAwaitingFrame, QVariant());
        return;
    }
    if (!FrameKnown(dialog))
        return;
    dialog.setProperty(kAwaitingFrame, QVariant());
    const QRect frame = dialog.frameGeometry();
    if (!area.contains(frame))
        PlaceShownDialog(dialog, frame, area);
}

void KeepGrownInView(QWidget& dialog, int grown, const QRect& area)
{
    if (!Framed(dialog) || !dialog.isVisible() || grown <= 0)
        return;
    if (!dialog.property(kGrownFrom).isValid()) {
        dialog.setProperty(kGrownFrom, dialog.geometry().top());
        dialog.setProperty(kGrownFromHeight, dialog.height() - grown);
    }
    if (MoveGrownIntoView(dialog, area))
        StopKeepingGrownInView(dialog);
}

void KeepGrownInViewOnceFramed(QWidget& dialog, const QRect& area)
{
    if (!dialog.property(kGrownFrom).isValid())
        return;
    if (!dialog.isVisible() || MoveGrownIntoView(dialog, area))
        StopKeepingGrownInView(dialog);
}
