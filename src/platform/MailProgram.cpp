/*
 * Turns a draft into an xdg-email command line, lets launcher::Run start it, and translates the
 * launcher's verdict into an Ergebnis, both for the immediate answer and for a failure that comes
 * after the wait.
 */
#include "platform/MailProgram.h"

#include "platform/Launcher.h"

#include <QStandardPaths>

#include <utility>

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
    // Each file gets its own option: a and b become --attach a --attach b.
    for (const QString& path : entwurf.attachments)
        arguments << QStringLiteral("--attach") << path;
    // The recipients come last; each is checked by the caller, so none reads as an option.
    arguments << entwurf.to;
    return arguments;
}

Ergebnis Compose(const Entwurf& entwurf, int waitMs, std::function<void(Ergebnis)> lateFailure)
{
    if (Program().isEmpty())
        return Ergebnis::NichtVorhanden;
    // Stays empty without a callback, since Run tests it before connecting; a wrapper around an
    // empty function would pass that test and throw when called.
    launcher::LateVerdict late;
    if (lateFailure)
        late = [told = std::move(lateFailure)](launcher::Verdict verdict) {
            // Run reports only failures late, so Started never arrives here.
            told(verdict == launcher::Verdict::NoHandler ? Ergebnis::NichtVorhanden
                                                         : Ergebnis::Fehlgeschlagen);
        };
    switch (
        launcher::Run(QStringLiteral("xdg-email"), Arguments(entwurf), waitMs, std::move(late))) {
    case launcher::Verdict::Started:
        return Ergebnis::Gestartet;
    case launcher::Verdict::NoHandler:
        return Ergebnis::NichtVorhanden;
    case launcher::Verdict::Failed:
        break;
    }
    return Ergebnis::Fehlgeschlagen;
}

} // namespace mailprogram
