#include "communication/SmtpVerbindung.h"

#include "communication/MimeNachricht.h"
#include "resources/texts/Communication.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostInfo>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>

namespace {

// Waits for the socket's signal while handling events; false when the time ran out first.
template <typename Signal>
bool WaitFor(QSslSocket& socket, Signal signal, int milliseconds)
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

// What the server said, fit for a message: its lines joined, without control characters, and
// not endless.
QString ReplyText(const QByteArrayList& lines)
{
    QString text = QString::fromUtf8(lines.join(' '));
    text.replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]+")), QStringLiteral(" "));
    text = text.simplified();
    if (text.size() > 300)
        text = text.left(300) + QStringLiteral(" …");
    return text;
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

QString SmtpVerbindung::ServerName() const
{
    const QString host = m_server.contains(u':') ? u'[' + m_server + u']' : m_server;
    return m_port == 25 ? host : host + QStringLiteral(":%1").arg(m_port);
}

QString SmtpVerbindung::SocketError() const
{
    const QString reason = m_socket.errorString();
    return reason.isEmpty() ? text::SmtpSocketError.Str()
                            : text::SmtpSocketError.Str() + QStringLiteral(": ") + reason;
}

bool SmtpVerbindung::Send(const QByteArray& bytes)
{
    if (m_socket.write(bytes) != bytes.size()) {
        m_error = SocketError();
        return false;
    }
    while (m_socket.bytesToWrite() > 0) {
        if (!WaitFor(m_socket, &QSslSocket::bytesWritten, m_timeOut)) {
            m_timedOut = true;
            m_error = m_socket.state() == QAbstractSocket::ConnectedState ? text::SmtpTimeOut.Str()
                                                                          : SocketError();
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
            m_error = SocketError();
            return false;
        }
        if (deadline.hasExpired() || !WaitFor(m_socket, &QSslSocket::readyRead,
                                              static_cast<int>(deadline.remainingTime()))) {
            if (m_socket.canReadLine())
                break;
            m_timedOut = true;
            m_error = m_socket.state() == QAbstractSocket::ConnectedState ? text::SmtpTimeOut.Str()
                                                                          : SocketError();
            return false;
        }
    }
    line = m_socket.readLine(1024).trimmed();
    return true;
}

bool SmtpVerbindung::Read(Expect expected)
{
    // A reply of several lines has a "-" after the code of each line but the last.
    m_code = 0;
    m_reply.clear();
    QByteArray line;
    bool number = false;
    do {
        if (!ReadLine(line))
            return false;
        m_code = line.left(3).toInt(&number);
        m_reply << (number ? line.mid(4) : line);
    } while (line.size() >= 4 && line[3] == '-');
    if (!number)
        m_code = 0;
    if (number && m_code == static_cast<int>(expected))
        return true;
    // The server's own words say why; our text says at which step.
    const QString reply = ReplyText(m_reply);
    const QString step = ExpectedText(static_cast<int>(expected));
    if (reply.isEmpty())
        m_error = QStringLiteral("%1:%2").arg(m_code).arg(step);
    else if (number)
        m_error = QStringLiteral("%1 %2 (%3)").arg(m_code).arg(reply, step);
    else
        m_error = QStringLiteral("%1 (%2)").arg(reply, step);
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
    const QString reason = m_error;
    if (!Send("RSET\r\n") || !Read(Expect::Ok))
        Close();
    m_error = reason;
}

bool SmtpVerbindung::Greet()
{
    QString host = QHostInfo::localHostName().left(80);
    host.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")));
    if (host.isEmpty())
        host = QStringLiteral("localhost");
    if (!Send("EHLO " + host.toLatin1() + "\r\n"))
        return false;
    if (Read(Expect::Ok))
        return true;
    // A server of the old kind does not know EHLO and says so with a permanent refusal.
    if (m_code < 500 || m_code > 599)
        return false;
    m_reply.clear();
    return Send("HELO " + host.toLatin1() + "\r\n") && Read(Expect::Ok);
}

bool SmtpVerbindung::Abandon(const QString& reason)
{
    m_error = reason;
    Close();
    return false;
}

bool SmtpVerbindung::StartTls()
{
    const auto failed = [this](const QString& reason) {
        return Abandon(text::SmtpTlsFailed.Str().arg(ServerName(), reason));
    };
    if (!QSslSocket::supportsSsl())
        return failed(text::SmtpNoTls);
    if (!Send("STARTTLS\r\n") || !Read(Expect::Ready))
        return failed(m_error);
    // Whatever came after the server's go-ahead came unencrypted and would be taken for a reply
    // given inside the encrypted connection.
    if (m_socket.bytesAvailable() > 0)
        return failed(text::SmtpPlainAfterStartTls);
    m_socket.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket.setPeerVerifyName(m_server);
    m_socket.startClientEncryption();
    if (!m_socket.isEncrypted() && !WaitFor(m_socket, &QSslSocket::encrypted, m_timeOut)) {
        const QList<QSslError> errors = m_socket.sslHandshakeErrors();
        if (errors.isEmpty())
            return failed(m_socket.state() == QAbstractSocket::ConnectedState
                              ? text::SmtpTimeOut.Str()
                              : m_socket.errorString());
        QStringList reasons;
        for (const QSslError& error : errors)
            if (!reasons.contains(error.errorString()))
                reasons << error.errorString();
        return Abandon(text::SmtpCertificateRefused.Str().arg(ServerName(), reasons.join(u'\n')));
    }
    // What the server offered before is forgotten; it is asked again inside the encryption.
    return Greet() || Abandon(ServerName() + QStringLiteral(": ") + m_error);
}

bool SmtpVerbindung::Connect()
{
    if (m_connected)
        return true;
    m_socket.connectToHost(m_server, m_port);
    if (m_socket.state() != QAbstractSocket::ConnectedState &&
        !WaitFor(m_socket, &QSslSocket::connected, m_timeOut)) {
        const QString reason = m_socket.error() == QAbstractSocket::UnknownSocketError
                                   ? text::SmtpTimeOut.Str()
                                   : m_socket.errorString();
        return Abandon(
            QStringLiteral("%1: %2 (%3)").arg(ServerName(), text::SmtpCannotConnect.Str(), reason));
    }
    // A server that answered gives its reason; one that said nothing is not answering.
    if (!Read(Expect::Ready))
        return Abandon(ServerName() + QStringLiteral(": ") +
                       (m_code != 0 || !m_reply.isEmpty() ? m_error : text::SmtpNoGreeting.Str()));
    if (!Greet())
        return Abandon(ServerName() + QStringLiteral(": ") + m_error);
    // The offer of encryption binds: from here on, nothing goes out in the clear but the
    // request to encrypt.
    const bool offersTls =
        std::any_of(m_reply.begin() + (m_reply.isEmpty() ? 0 : 1), m_reply.end(),
                    [](const QByteArray& line) { return line.trimmed().toUpper() == "STARTTLS"; });
    if (offersTls && !StartTls())
        return false;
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
