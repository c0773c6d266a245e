// A real SMTP server on loopback for a test, with what Python's email package reads back of
// each message it received, and the raw dialogue as it crossed the wire.
#pragma once

#include <QByteArrayList>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class SmtpServer
{
public:
    // "--tls CERT KEY" offers STARTTLS, "--auth" refuses mail without a login.
    explicit SmtpServer(const QStringList& options = {});
    ~SmtpServer();

    quint16 Port() const { return m_port; }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    int Received() const;
    // Message n (from 1) as Python reads it, and the recipients it was delivered to.
    QJsonObject Message(int n) const;
    QString Recipients(int n) const;

    // All bytes the client sent, and all the server sent, in order.
    QByteArray FromClient() const { return Wire('C'); }
    QByteArray FromServer() const { return Wire('S'); }
    // The commands the server handled, each with "tls" or "plain": "EHLO plain", "MAIL tls".
    QStringList Session() const;

private:
    QByteArray Wire(char side) const;

    QTemporaryDir m_folder;
    QProcess m_server;
    quint16 m_port = 0;
};

// A self-signed certificate and its key for the name (a host name or an IP address), made
// with openssl in the folder; empty paths when that failed.
struct TestZertifikat
{
    QString certificate;
    QString key;
};
TestZertifikat MakeSelfSignedCertificate(const QString& folder, const QString& name);
