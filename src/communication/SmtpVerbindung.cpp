#include "communication/SmtpVerbindung.h"

#include "communication/MimeNachricht.h"
#include "resources/texts/Communication.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostInfo>
#include <QTimer>

namespace {

// Waits for the socket's signal while handling events; false when the time ran out first.
template <typename Signal>
bool WaitFor(QTcpSocket& socket, Signal signal, int milliseconds)
{
    QEventLoop loop;
    bool arrived = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, signal, &loop, [&] {
        arrived = true;
        loop.quit();
    });
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QAbstractSocket::disconnected, &loop, &QEventLoop::quit);
    timer.start(milliseconds);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return arrived;
}

QString ExpectedText(int code)
{
    switch (code) {
    case 220:
        return text::SmtpNotAvailable;
    case 354:
        return text::SmtpNotReadyForData;
    case 221:
        return text::SmtpSessionNotEnded;
    default:
        return text::SmtpServerError;
    }
}

// Dot-stuffing: a line that begins with "." gets another one in front.
QByteArray Stuffed(const QByteArray& body)
{
    QByteArray result;
    result.reserve(body.size() + 64);
    if (body.startsWith('.'))
        result += '.';
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = body.indexOf("\r\n.", from);
        if (at < 0)
            break;
        result += body.mid(from, at + 2 - from) + '.';
        from = at + 2;
    }
    result += body.mid(from);
    return result;
}

} // namespace

SmtpVerbindung::SmtpVerbindung(const QString& server, quint16 port)
{
    SetServer(server, port);
}

SmtpVerbindung::~SmtpVerbindung()
{
    Disconnect();
}

void SmtpVerbindung::SetServer(const QString& server, quint16 port)
{
    if (server.trimmed().isEmpty())
        return;
    m_server = server.trimmed();
    m_port = port;
    // An IPv6 address without brackets carries no port: its colons are its own.
    const bool bracketed = m_server.startsWith(u'[');
    if (!bracketed && m_server.count(u':') > 1)
        return;
    const qsizetype colon = m_server.lastIndexOf(u':');
    bool number = false;
    const uint given = colon > 0 && (!bracketed || m_server[colon - 1] == u']')
                           ? m_server.mid(colon + 1).toUInt(&number)
                           : 0;
    if (number && given > 0 && given < 65536) {
        m_port = static_cast<quint16>(given);
        m_server.truncate(colon);
    }
    if (bracketed && m_server.endsWith(u']'))
        m_server = m_server.mid(1, m_server.size() - 2);
}

bool SmtpVerbindung::Send(const QByteArray& bytes)
{
    if (m_socket.write(bytes) != bytes.size()) {
        m_error = text::SmtpSocketError;
        return false;
    }
    while (m_socket.bytesToWrite() > 0) {
        if (!WaitFor(m_socket, &QTcpSocket::bytesWritten, m_timeOut)) {
            m_timedOut = true;
            m_error = m_socket.state() == QAbstractSocket::ConnectedState
                          ? text::SmtpTimeOut.Str()
                          : text::SmtpSocketError.Str();
            return false;
        }
    }
    return true;
}

bool SmtpVerbindung::ReadLine(QByteArray& line)
{
    const QDeadlineTimer deadline(m_timeOut);
    while (!m_socket.canReadLine()) {
        if (m_socket.state() != QAbstractSocket::ConnectedState && m_socket.bytesAvailable() == 0) {
            m_error = text::SmtpSocketError;
            return false;
        }
        if (deadline.hasExpired() || !WaitFor(m_socket, &QTcpSocket::readyRead,
                                              static_cast<int>(deadline.remainingTime()))) {
            if (m_socket.canReadLine())
                break;
            m_timedOut = true;
            m_error = m_socket.state() == QAbstractSocket::ConnectedState
                          ? text::SmtpTimeOut.Str()
                          : text::SmtpSocketError.Str();
            return false;
        }
    }
    line = m_socket.readLine(1024).trimmed();
    return true;
}

bool SmtpVerbindung::Read(Expect expected)
{
    // A reply of several lines has a "-" after the code of each line but the last.
    QByteArray line;
    do {
        if (!ReadLine(line))
            return false;
    } while (line.size() >= 4 && line[3] == '-');
    bool number = false;
    const int code = line.left(3).toInt(&number);
    if (number && code == static_cast<int>(expected))
        return true;
    m_error = QStringLiteral("%1:%2")
                  .arg(number ? code : 0)
                  .arg(ExpectedText(static_cast<int>(expected)));
    return false;
}

void SmtpVerbindung::Close()
{
    m_socket.abort();
    m_connected = false;
    m_timedOut = false;
}

void SmtpVerbindung::Reset()
{
    // After a failed transaction the server forgets sender and recipients. A reply that did not
    // come in time may still arrive and would be taken for the answer to the next command, so
    // such a connection is closed, as a dead one is: the next message reports it at once.
    if (m_timedOut || m_socket.state() != QAbstractSocket::ConnectedState) {
        Close();
        return;
    }
    if (!Send("RSET\r\n") || !Read(Expect::Ok))
        Close();
}

bool SmtpVerbindung::Connect()
{
    if (m_connected)
        return true;
    m_socket.connectToHost(m_server, m_port);
    if (m_socket.state() != QAbstractSocket::ConnectedState &&
        !WaitFor(m_socket, &QTcpSocket::connected, m_timeOut)) {
        m_error = text::SmtpCannotConnect;
        Close();
        return false;
    }
    if (!Read(Expect::Ready)) {
        m_error = text::SmtpNoGreeting;
        Close();
        return false;
    }
    QString host = QHostInfo::localHostName().left(80);
    host.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")));
    if (host.isEmpty())
        host = QStringLiteral("localhost");
    if (!Send("HELO " + host.toLatin1() + "\r\n") || !Read(Expect::Ok)) {
        Close();
        return false;
    }
    m_connected = true;
    return true;
}

bool SmtpVerbindung::SendMessage(const MimeNachricht& message)
{
    if (!m_connected) {
        m_error = text::SmtpNotConnected;
        return false;
    }
    if (message.Recipients().empty()) {
        m_error = text::SmtpNoRecipient;
        return false;
    }
    QByteArray header;
    QByteArray body;
    QString fehler;
    if (!message.Format(header, body, fehler)) {
        m_error = fehler;
        return false;
    }
    if (!Send("MAIL FROM:<" + message.sender.toUtf8() + ">\r\n") || !Read(Expect::Ok)) {
        Reset();
        return false;
    }
    int accepted = 0;
    QString refused;
    for (const auto& [address, name] : message.Recipients()) {
        if (!Send("RCPT TO:<" + address.toUtf8() + ">\r\n")) {
            Reset();
            return false;
        }
        if (Read(Expect::Ok))
            ++accepted;
        else if (m_timedOut || m_socket.state() != QAbstractSocket::ConnectedState) {
            Reset();
            return false;
        } else
            refused = m_error;
    }
    if (accepted == 0) {
        m_error = refused.isEmpty() ? text::SmtpNoRecipientAccepted.Str() : refused;
        Reset();
        return false;
    }
    if (!Send("DATA\r\n") || !Read(Expect::Data)) {
        Reset();
        return false;
    }
    // A message cut off inside its data cannot be reset; the connection goes.
    if (!Send(header) || !Send(Stuffed(body)) || !Send("\r\n.\r\n")) {
        Close();
        return false;
    }
    if (!Read(Expect::Ok)) {
        Reset();
        return false;
    }
    if (!refused.isEmpty())
        m_error = refused;
    return true;
}

bool SmtpVerbindung::Disconnect()
{
    if (!m_connected)
        return true;
    const bool ok = Send("QUIT\r\n") && Read(Expect::Bye);
    Close();
    return ok;
}
