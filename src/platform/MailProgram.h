// The user's mail program: opens its compose window filled with recipients, subject, text and
// attachments through the desktop's "xdg-email", started with an argument list and never
// through a shell. The mail program reads the attachments later, so they must outlive the call.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace mailprogram {

struct Entwurf
{
    QStringList to;
    QString subject;
    QString body;
    QStringList attachments;
};

enum class Ergebnis
{
    Gestartet,
    NichtVorhanden, // no launcher installed, or the desktop has no mail program for it
    Fehlgeschlagen, // it could not be started
};

// Starts the launcher and waits a moment for its verdict, so that a desktop without a mail
// program is told apart from a compose window that opened. A launcher still busy after the wait
// runs the mail program itself; it is left running, also after this program ends. Should it end
// later with a failure, lateFailure runs then: NichtVorhanden for a desktop slow to find that it
// has no mail program, Fehlgeschlagen for one that failed (the launcher says so for the mail
// program it ran, too).
Ergebnis Compose(const Entwurf& entwurf, int waitMs = 3000,
                 std::function<void(Ergebnis)> lateFailure = {});

// The launcher and the arguments that Compose starts it with.
QString Program();
QStringList Arguments(const Entwurf& entwurf);

} // namespace mailprogram
