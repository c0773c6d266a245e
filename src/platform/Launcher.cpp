#include "platform/Launcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <deque>
#include <memory>
#include <utility>

namespace launcher {

namespace {

// Waits in progress. A late verdict is not told inside one: its message would run its own event
// loop there, and the wait could not end before the message is answered.
int g_waits = 0;
std::deque<std::function<void()>> g_lateVerdicts;
bool g_telling = false;

// Tells the late verdicts one after the other, once no launcher is waited for.
void TellLateVerdicts()
{
    if (g_telling)
        return;
    g_telling = true;
    while (g_waits == 0 && !g_lateVerdicts.empty()) {
        const std::function<void()> tell = std::move(g_lateVerdicts.front());
        g_lateVerdicts.pop_front();
        tell();
    }
    g_telling = false;
}

void TellLateVerdictsSoon()
{
    if (!g_lateVerdicts.empty())
        QTimer::singleShot(0, QCoreApplication::instance(), TellLateVerdicts);
}

// While the launcher is waited for, the program takes no keys, clicks or closing of its windows:
// they are dropped, not kept for after the wait, where a second press of the key that started
// the launcher would start it a second time. A window that another event opens during the wait
// runs its own event loop and takes its input as usual.
class DropInput : public QObject
{
public:
    explicit DropInput(int loopLevel)
        : m_loopLevel(loopLevel)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~DropInput() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (QThread::currentThread()->loopLevel() != m_loopLevel)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Drop:
            return true;
        case QEvent::Close:
            return event->spontaneous();
        default:
            return false;
        }
    }

private:
    int m_loopLevel;
};

} // namespace

Verdict Run(const QString& name, const QStringList& arguments, int waitMs, LateVerdict lateVerdict)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return Verdict::NoHandler;
    // Without a parent the process object is never destroyed while the launcher runs, so a
    // program it keeps in the foreground is not ended with this program. It is given to the
    // event loop to delete only once the wait is over: an event loop run during the wait (a
    // message of another launcher) must not delete it under it.
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted())
        return Verdict::Failed;
    {
        ++g_waits;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(process.get(), &QProcess::finished, &loop, &QEventLoop::quit);
        timer.start(waitMs);
        const DropInput dropInput(QThread::currentThread()->loopLevel() + 1);
        loop.exec();
        --g_waits;
    }
    TellLateVerdictsSoon();
    if (process->state() != QProcess::NotRunning) {
        QProcess* running = process.release();
        QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
        if (lateVerdict)
            QObject::connect(
                running, &QProcess::finished, QCoreApplication::instance(),
                [late = std::move(lateVerdict)](int code, QProcess::ExitStatus status) {
                    if (status == QProcess::NormalExit && code == 0)
                        return;
                    const Verdict verdict = status == QProcess::NormalExit && code == kNoMethod
                                                ? Verdict::NoHandler
                                                : Verdict::Failed;
                    g_lateVerdicts.push_back([late, verdict] { late(verdict); });
                    TellLateVerdictsSoon();
                });
        return Verdict::Started;
    }
    if (process->exitStatus() != QProcess::NormalExit)
        return Verdict::Failed;
    if (process->exitCode() == 0)
        return Verdict::Started;
    return process->exitCode() == kNoMethod ? Verdict::NoHandler : Verdict::Failed;
}

} // namespace launcher
