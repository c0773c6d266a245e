// One connection to an SMTP server over which the serial e-mail sends its messages. Every reply
// is read whole (also when it has several lines) and checked against the code expected; a
// failure leaves a German text, resets the transaction so that the next message starts clean,
// and no wait lasts longer than the time-out. Events go on being handled while it waits.
#pragma once

#include <QString>
#include <QTcpSocket>

class MimeNachricht;

class SmtpVerbindung
{
public:
    // The server may carry its port after a colon ("mail.example.org:2525", "[::1]:2525"); else
    // the port given.
    explicit SmtpVerbindung(const QString& server = {}, quint16 port = 25);
    ~SmtpVerbindung();

    void SetServer(const QString& server, quint16 port = 25);
    QString Server() const { return m_server; }
    void SetTimeOut(int milliseconds) { m_timeOut = milliseconds; }

    bool Connect();
    // True when the server took the message for at least one recipient; refused recipients
    // leave their reply in the error text all the same.
    bool SendMessage(const MimeNachricht& message);
    bool Disconnect();

    bool IsConnected() const { return m_connected; }
    const QString& LastError() const { return m_error; }

private:
    enum class Expect
    {
        Ok = 250,
        Ready = 220,
        Data = 354,
        Bye = 221,
    };

    bool Send(const QByteArray& bytes);
    // Reads a whole reply; false with the error text set when another code came or none.
    bool Read(Expect expected);
    bool ReadLine(QByteArray& line);
    void Close();
    // After a failed transaction: RSET, or the connection closed when the replies can no longer
    // be matched to the commands (a wait ran out, the connection broke).
    void Reset();

    QString m_error = QStringLiteral("OK");
    bool m_connected = false;
    quint16 m_port = 25;
    QString m_server;
    QTcpSocket m_socket;
    int m_timeOut = 30000;
    bool m_timedOut = false; // a reply may still come for a command already given up
};
