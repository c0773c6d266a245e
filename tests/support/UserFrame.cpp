#include "support/UserFrame.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMargins>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <functional>

namespace userframe {

namespace {

// The mouse of a real window manager's display, where there is one to drive it.
QString Mouse()
{
    if (QGuiApplication::platformName() != u"xcb")
        return {};
    return QStandardPaths::findExecutable(QStringLiteral("xdotool"));
}

// Presses at `from` and lets go at `to` (logical pixels of the screen), in a few steps, while the
// program goes on answering the window manager.
void Drag(const QString& mouse, const QWidget& window, QPointF from, QPointF to)
{
    const double ratio = window.devicePixelRatioF();
    const auto native = [&](QPointF point) {
        return QStringList{QString::number(std::lround(point.x() * ratio)),
                           QString::number(std::lround(point.y() * ratio))};
    };
    QStringList steps = QStringList{QStringLiteral("mousemove")} + native(from);
    steps << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mousedown")
          << QStringLiteral("1");
    for (const double part : {0.25, 0.5, 0.75, 1.0}) {
        steps << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousemove")
              << native(from + (to - from) * part);
    }
    steps << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup")
          << QStringLiteral("1");
    QProcess process;
    process.start(mouse, steps);
    (void)QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000);
}

// The frame the window manager drew around the window, once it has. Qt may go on reporting a
// window without one when it looked before the window manager had framed it; the frames of one
// window manager are alike, so the last frame seen stands in for it then, or else a guess.
QRect Frame(QWidget& window)
{
    static QMargins seen;
    // A frame has its title above the inside: Qt at first reports a frame without one, grown at
    // the inside's lower right only.
    const bool framed = QTest::qWaitFor(
        [&] { return window.frameGeometry().top() < window.geometry().top(); }, 1000);
    (void)QTest::qWaitForWindowExposed(&window);
    const QRect inside = window.geometry();
    if (framed) {
        const QRect frame = window.frameGeometry();
        seen = QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                        frame.right() - inside.right(), frame.bottom() - inside.bottom());
        return frame;
    }
    if (!seen.isNull())
        return inside.marginsAdded(seen);
    // None seen yet: the least that window managers draw, a title bar above and a border below.
    return inside.marginsAdded(QMargins(1, 8, 1, 3));
}

// Drags the frame with the mouse, from the point `grip` finds on the frame by the distance
// `still` gives, until the window is `done`; without a mouse `direct` tells the window system. A
// window manager holds a dragged frame back at the screen's edges and snaps it to them, and its
// answers may lag behind: a drag that falls short is taken up again from where it ended.
template <typename Grip, typename Still>
bool Drive(QWidget& window, const std::function<bool()>& done, const std::function<void()>& direct,
           Grip grip, Still still)
{
    const QString mouse = Mouse();
    if (mouse.isEmpty()) {
        direct();
        return QTest::qWaitFor(done, 2000);
    }
    for (int attempt = 0; attempt < 3 && !done(); ++attempt) {
        const QPointF from = grip(Frame(window));
        Drag(mouse, window, from, from + still());
        (void)QTest::qWaitFor(done, 3000);
    }
    if (!done())
        qWarning() << "The frame's drag left the window at" << window.geometry() << "in"
                   << window.frameGeometry();
    return done();
}

} // namespace

bool DragFrameTo(QWidget& window, const QSize& size)
{
    return Drive(
        window, [&] { return window.size() == size; }, [&] { window.windowHandle()->resize(size); },
        // Just inside the frame's lower right corner, where the window manager's grip is.
        [](const QRect& frame) {
            return QPointF(frame.right() + 1, frame.bottom() + 1) - QPointF(2, 2);
        },
        [&] {
            const QSize by = size - window.size();
            return QPointF(by.width(), by.height());
        });
}

bool MoveFrameTo(QWidget& window, const QPoint& place)
{
    return Drive(
        window, [&] { return window.geometry().topLeft() == place; },
        [&] { window.windowHandle()->setPosition(place); },
        // The title bar a third of the way along, clear of its buttons.
        [&](const QRect& frame) {
            return QPointF(frame.left() + frame.width() / 3.0,
                           (frame.top() + window.geometry().top()) / 2.0);
        },
        [&] { return QPointF(place - window.geometry().topLeft()); });
}

} // namespace userframe
