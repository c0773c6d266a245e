// The user's mail program: opens its compose window filled with recipients, subject, text and
// attachments through the desktop's "xdg-email", started with an argument list and never
// through a shell. The program returns at once, so attachments must outlive the call.
#pragma once

#include <QString>
#include <QStringList>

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
    NichtVorhanden, // no launcher installed
    Fehlgeschlagen, // it could not be started
};

Ergebnis Compose(const Entwurf& entwurf);

// The launcher and the arguments that Compose starts it with.
QString Program();
QStringList Arguments(const Entwurf& entwurf);

} // namespace mailprogram
