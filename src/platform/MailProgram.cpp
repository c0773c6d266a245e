#include "platform/MailProgram.h"

#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace mailprogram {

QString Program()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
}

QStringList Arguments(const Entwurf& entwurf)
{
    QStringList arguments{QStringLiteral("--utf8")};
    if (!entwurf.subject.isEmpty())
        arguments << QStringLiteral("--subject") << entwurf.subject;
    if (!entwurf.body.isEmpty())
        arguments << QStringLiteral("--body") << entwurf.body;
    for (const QString& path : entwurf.attachments)
        arguments << QStringLiteral("--attach") << path;
    // The recipients come last; each is checked by the caller, so none reads as an option.
    arguments << entwurf.to;
    return arguments;
}

Ergebnis Compose(const Entwurf& entwurf, int waitMs)
{
    // The launcher's exit code for "no method available for opening" the mail link.
    constexpr int kNoMethod = 3;
    const QString program = Program();
    if (program.isEmpty())
        return Ergebnis::NichtVorhanden;
    // Without a parent the process object is never destroyed while the launcher runs, so a mail
    // program it keeps in the foreground is not ended with this program.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(Arguments(entwurf));
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start();
    if (!process->waitForStarted()) {
        process->deleteLater();
        return Ergebnis::Fehlgeschlagen;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    timer.start(waitMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning)
        return Ergebnis::Gestartet;
    if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0)
        return Ergebnis::Gestartet;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == kNoMethod
               ? Ergebnis::NichtVorhanden
               : Ergebnis::Fehlgeschlagen;
}

} // namespace mailprogram
