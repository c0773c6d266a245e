// A real SMTP server on loopback for a test, with what Python's email package reads back of
// each message it received.
#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class SmtpServer
{
public:
    SmtpServer();
    ~SmtpServer();

    quint16 Port() const { return m_port; }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    int Received() const;
    // Message n (from 1) as Python reads it, and the recipients it was delivered to.
    QJsonObject Message(int n) const;
    QString Recipients(int n) const;

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    quint16 m_port = 0;
};
