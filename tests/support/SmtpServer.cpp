#include "support/SmtpServer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {
// Debian's Python modules belong to Debian's own interpreter.
const QString Python = QStringLiteral("/usr/bin/python3");
const QString Script = QStringLiteral(TOLVARIN_TEST_DATA "/smtp_server.py");
} // namespace

SmtpServer::SmtpServer()
{
    m_server.start(Python, {Script, m_folder.path()});
    if (m_server.waitForStarted() && m_server.waitForReadyRead(10000))
        m_port = static_cast<quint16>(m_server.readLine().trimmed().toUInt());
}

SmtpServer::~SmtpServer()
{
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
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

QString SmtpServer::Recipients(int n) const
{
    QFile file(m_folder.filePath(QStringLiteral("%1.rcpt").arg(n)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
