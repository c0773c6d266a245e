#include "support/UserFrame.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cmath>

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

} // namespace

bool DragFrameTo(QWidget& window, const QSize& size)
{
    const auto done = [&] { return window.size() == size; };
    if (const QString mouse = Mouse(); !mouse.isEmpty()) {
        // Just inside the frame's lower right corner, where the window manager's grip is.
        const QRect frame = window.frameGeometry();
        const QPointF corner = QPointF(frame.right() + 1, frame.bottom() + 1) - QPointF(2, 2);
        Drag(mouse, window, corner,
             corner + QPointF((size - window.size()).width(), (size - window.size()).height()));
    } else {
        window.windowHandle()->resize(size);
    }
    return QTest::qWaitFor(done, 2000);
}

bool MoveFrameTo(QWidget& window, const QPoint& place)
{
    const auto done = [&] { return window.geometry().topLeft() == place; };
    if (const QString mouse = Mouse(); !mouse.isEmpty()) {
        // The middle of the title bar, a little left of the centre, clear of its buttons.
        const QRect frame = window.frameGeometry();
        const QPointF grip(frame.left() + frame.width() / 3.0,
                           (frame.top() + window.geometry().top()) / 2.0);
        Drag(mouse, window, grip, grip + QPointF(place - window.geometry().topLeft()));
    } else {
        window.windowHandle()->setPosition(place);
    }
    return QTest::qWaitFor(done, 2000);
}

} // namespace userframe
