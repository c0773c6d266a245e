#include "platform/Launcher.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace launcher {

Verdict Run(const QString& name, const QStringList& arguments, int waitMs,
            std::function<void()> noHandlerLater)
{
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        return Verdict::NoHandler;
    // Without a parent the process object is never destroyed while the launcher runs, so a
    // program it keeps in the foreground is not ended with this program.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start();
    if (!process->waitForStarted()) {
        process->deleteLater();
        return Verdict::Failed;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    timer.start(waitMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) {
        // Only the launcher's own "no method" is its verdict now: any other code may be that of
        // the program it runs, ending long after it opened the link.
        if (noHandlerLater)
            QObject::connect(
                process, &QProcess::finished, QCoreApplication::instance(),
                [later = std::move(noHandlerLater)](int code, QProcess::ExitStatus status) {
                    if (status == QProcess::NormalExit && code == kNoMethod)
                        QTimer::singleShot(0, QCoreApplication::instance(), later);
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
