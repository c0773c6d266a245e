#include "communication/SmtpPruefung.h"

#include "communication/SmtpVerbindung.h"
#include "resources/texts/Communication.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QThread>

#include <memory>

namespace {

// The checks still running when the program ends: each is told to stop, which ends its waits,
// and is waited for, so that none outlives the application.
QList<QPointer<QThread>>& Running()
{
    static QList<QPointer<QThread>> threads;
    return threads;
}

void StopRunning()
{
    for (const QPointer<QThread>& thread : std::as_const(Running()))
        if (thread) {
            thread->quit();
            thread->wait();
        }
    Running().clear();
}

} // namespace

SmtpSicherheit PruefeSmtpServer(const QString& server, int timeOut)
{
    SmtpVerbindung smtp(server);
    smtp.SetTimeOut(timeOut);
    if (!smtp.Connect())
        return {SmtpSicherheit::Art::Fehler, smtp.LastError()};
    const bool encrypted = smtp.IsEncrypted();
    const QString name = smtp.ServerName();
    smtp.Disconnect();
    if (encrypted)
        return {SmtpSicherheit::Art::Verschluesselt, text::OutboxEncrypted.Str().arg(name)};
    return {SmtpSicherheit::Art::Unverschluesselt, text::OutboxUnencrypted.Str().arg(name)};
}

SmtpPruefung::SmtpPruefung(QObject* parent)
    : QObject(parent)
{
    static const bool registered = [] {
        qAddPostRoutine(StopRunning);
        return true;
    }();
    Q_UNUSED(registered);
}

void SmtpPruefung::Start(const QString& server)
{
    m_server = server;
    if (server.isEmpty())
        return;
    auto ergebnis = std::make_shared<SmtpSicherheit>();
    QThread* thread = QThread::create([server, ergebnis] { *ergebnis = PruefeSmtpServer(server); });
    // Told on this object's thread, and not at all when it is gone by then.
    connect(thread, &QThread::finished, this, [this, server, ergebnis] {
        if (server == m_server)
            emit Fertig(*ergebnis);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    Running().removeAll(nullptr);
    Running() << thread;
    thread->start();
}
