#include "app/SingleInstance.h"

#include "platform/ProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {

QString ServerName()
{
    const QByteArray home = QDir(ProgramFolder::Home()).canonicalPath().toUtf8();
    return QStringLiteral("tolvarin-") +
           QString::fromLatin1(
               QCryptographicHash::hash(home, QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

bool SingleInstance::Claim()
{
    QDir().mkpath(ProgramFolder::Home());
    m_lock = std::make_unique<QLockFile>(ProgramFolder::Home() + QStringLiteral("/tolvarin.lock"));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(100)) {
        QLocalSocket socket;
        socket.connectToServer(ServerName());
        if (socket.waitForConnected(1000)) {
            socket.write("show\n");
            socket.waitForBytesWritten(1000);
        }
        return false;
    }
    m_server = new QLocalServer(this);
    QLocalServer::removeServer(ServerName());
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->listen(ServerName());
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (onSecondStart)
                onSecondStart();
        }
    });
    return true;
}
