/*
 * Listens on loopback and answers each request from the test's page function, noting its path
 * first. It works through signals, so the test's thread must run its event loop for an answer to
 * come.
 */
#include "support/Seitenserver.h"

#include <QTcpSocket>

Seitenserver::Seitenserver(Seite page)
    : m_page(std::move(page))
{
    // No port is given, so the system picks a free one, which Url() reads back.
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray request = socket->readAll();
                if (!request.contains("\r\n\r\n"))
                    return;
                // "GET /a HTTP/1.1" gives "/a".
                const QByteArray path = request.split(' ').value(1);
                paths << QString::fromLatin1(path);
                const QByteArray body = m_page(path);
                socket->write("HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                              "Content-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        }
    });
}

QUrl Seitenserver::Url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
}
