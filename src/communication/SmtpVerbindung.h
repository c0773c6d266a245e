// One connection to an SMTP server over which the serial e-mail sends its messages. Every reply
// is read whole (also when it has several lines) and checked against the code expected; a
// failure leaves a German text with the server's own reply, resets the transaction so that the
// next message starts clean, and no wait lasts longer than the time-out. Events go on being
// handled while it waits.
//
// When the server offers STARTTLS the connection is encrypted before anything else is said, and
// the server's certificate must be valid for the server's name by the system's certificate
// store; otherwise the connection ends without another word in the clear. A server that offers
// no encryption is spoken to in the clear, as before: IsEncrypted() tells which it was.
#pragma once

#include <QByteArrayList>
#include <QSslSocket>
#include <QString>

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
    // The server as the user named it, with its port when that is not the standard one.
    QString ServerName() const;
    void SetTimeOut(int milliseconds) { m_timeOut = milliseconds; }

    bool Connect();
    // True when the server took the message for at least one recipient; refused recipients
    // leave their reply in the error text all the same.
    bool SendMessage(const MimeNachricht& message);
    bool Disconnect();

    bool IsConnected() const { return m_connected; }
    bool IsEncrypted() const { return m_connected && m_socket.isEncrypted(); }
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
    // Reads a whole reply into m_reply; false with the error text set when another code came or
    // none.
    bool Read(Expect expected);
    bool ReadLine(QByteArray& line);
    // EHLO, or HELO for a server that knows no EHLO; the extensions offered land in m_reply.
    bool Greet();
    bool StartTls();
    void Close();
    // Ends the connection with the reason as the error text; false.
    bool Abandon(const QString& reason);
    // After a failed transaction: RSET, or the connection closed when the replies can no longer
    // be matched to the commands (a wait ran out, the connection broke).
    void Reset();
    QString SocketError() const;

    QString m_error = QStringLiteral("OK");
    bool m_connected = false;
    quint16 m_port = 25;
    QString m_server;
    QSslSocket m_socket;
    int m_timeOut = 30000;
    bool m_timedOut = false; // a reply may still come for a command already given up
    int m_code = 0;          // of the last reply
    QByteArrayList m_reply;  // its lines, without code and separator
};
