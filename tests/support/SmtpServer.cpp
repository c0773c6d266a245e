/*
 * Runs a Python script as the server process and learns what happened from the files in m_folder.
 * The script is given that folder, and its first line of output is taken as the port. Messages,
 * recipients, session and wire log are read afresh at each call, so a test sees what has been
 * written by then. The same script, started with --read, turns a stored message into JSON.
 */
#include "support/SmtpServer.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>

namespace {
// Debian's Python modules belong to Debian's own interpreter.
const QString Python = QStringLiteral("/usr/bin/python3");
const QString Script = QStringLiteral(TOLVARIN_TEST_DATA "/smtp_server.py");
} // namespace

SmtpServer::SmtpServer(const QStringList& options)
{
    m_server.start(Python, QStringList{Script, m_folder.path()} + options);
    // The port stays 0 when the process does not start or prints nothing within ten seconds.
    if (m_server.waitForStarted() && m_server.waitForReadyRead(10000))
        m_port = static_cast<quint16>(m_server.readLine().trimmed().toUInt());
}

SmtpServer::~SmtpServer()
{
    // The process is ended here, before the members go and m_folder removes the files; it is
    // killed only if it still runs five seconds after its input was closed.
    m_server.closeWriteChannel();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
}

int SmtpServer::Received() const
{
    return static_cast<int>(QDir(m_folder.path()).entryList({QStringLiteral("*.eml")}).size());
}

QJsonObject SmtpServer::Message(int n) const
{
    QProcess reader;
    reader.start(Python, {Script, QStringLiteral("--read"),
                          m_folder.filePath(QStringLiteral("%1.eml").arg(n))});
    reader.waitForFinished(10000);
    // Output that is not JSON gives an empty object.
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

QString SmtpServer::Recipients(int n) const
{
    QFile file(m_folder.filePath(QStringLiteral("%1.rcpt").arg(n)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList SmtpServer::Session() const
{
    QFile file(m_folder.filePath(QStringLiteral("session.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QByteArray SmtpServer::Wire(char side) const
{
    QFile file(m_folder.filePath(QStringLiteral("wire.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    // A line is the side's letter, one separating character and the bytes in hex: "C 4d41" adds
    // "MA" for side 'C'. Lines of the other side are skipped.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.size() > 2 && line[0] == side)
            bytes += QByteArray::fromHex(line.mid(2));
    return bytes;
}

TestZertifikat MakeSelfSignedCertificate(const QString& folder, const QString& name)
{
    // An IPv6 address has colons, which are kept out of the file names: "::1" gives "__1.crt".
    const QString base = QDir(folder).filePath(QString(name).replace(u':', u'_'));
    const TestZertifikat made{base + QStringLiteral(".crt"), base + QStringLiteral(".key")};
    const QString kind = QHostAddress(name).isNull() ? QStringLiteral("DNS") : QStringLiteral("IP");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=") + name, QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=%1:%2").arg(kind, name),
                   QStringLiteral("-keyout"), made.key, QStringLiteral("-out"), made.certificate});
    if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0)
        return {};
    return made;
}
