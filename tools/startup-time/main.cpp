// Measures how long the program takes from the start of its process to its first painted main
// window, against an empty Qt main window started the same way, and prints the milliseconds.
//
//     startup-time             the program, up to the first paint of its main window
//     startup-time --settled   the program, up to the first paint of a window of the files it
//                              opens once the main window is on screen
//     startup-time --empty     an empty QMainWindow
//
// Run it in a fresh TOLVARIN_HOME for a first start and again for a later one.

#include "app/CMainApp.h"
#include "foundation/LApplication.h"
#include "foundation/LLocale.h"
#include "platform/ProgramFolder.h"
#include "shell/CMainFrame.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Milliseconds since this process was started, as the system counts it.
double SinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            Report();
        return QObject::eventFilter(watched, event);
    }

    // Prints the time once the paint under way has been handled, and ends the process.
    void Report()
    {
        if (m_done)
            return;
        m_done = true;
        QTimer::singleShot(0, [this] {
            std::printf("%.0f\n", SinceProcessStart());
            std::fflush(stdout);
            // The program removes its single-instance lock's file as it ends; this run ends
            // without that clean-up, so it removes the file itself, as a later start finds it.
            if (!lockFile.isEmpty())
                QFile::remove(lockFile);
            std::_Exit(0);
        });
    }

    QString lockFile; // the program's single-instance lock, when the program runs

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv)
{
    Q_INIT_RESOURCE(resources);
    FirstPaint watcher;
    if (argc > 1 && QByteArray(argv[1]) == "--empty") {
        QApplication app(argc, argv);
        QMainWindow window;
        window.installEventFilter(&watcher);
        window.showMaximized();
        return app.exec();
    }
    // The program's own application object, with all that it sets up before the start-up.
    LApplication app(argc, argv);
    LLocale::Install();
    CMainApp program;
    watcher.lockFile = ProgramFolder::Home() + QStringLiteral("/tolvarin.lock");
    if (argc > 1 && QByteArray(argv[1]) == "--settled") {
        // The files open once the main window is on screen; the first paint of one of their
        // windows ends the run (at once when none opened).
        QObject::connect(&program, &CMainApp::StartedUp, [&watcher] {
            const QList<QMdiSubWindow*> windows =
                CMainFrame::Instance()->findChildren<QMdiSubWindow*>();
            if (windows.isEmpty())
                watcher.Report();
            for (QMdiSubWindow* window : windows)
                window->installEventFilter(&watcher);
        });
        return program.InitInstance({}) ? app.exec() : 1;
    }
    // The frame exists once the start-up has built it; its first paint ends the run.
    QTimer::singleShot(0, [&watcher] {
        if (CMainFrame* frame = CMainFrame::Instance())
            frame->installEventFilter(&watcher);
    });
    if (!program.InitInstance({}))
        return 1;
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->installEventFilter(&watcher);
    return app.exec();
}
