#include "platform/MailProgram.h"

#include <QProcess>
#include <QStandardPaths>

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

Ergebnis Compose(const Entwurf& entwurf)
{
    const QString program = Program();
    if (program.isEmpty())
        return Ergebnis::NichtVorhanden;
    return QProcess::startDetached(program, Arguments(entwurf)) ? Ergebnis::Gestartet
                                                                : Ergebnis::Fehlgeschlagen;
}

} // namespace mailprogram
