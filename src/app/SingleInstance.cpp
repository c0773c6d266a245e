#include "app/SingleInstance.h"

#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "platform/FolderLock.h"
#include "platform/ProgramFolder.h"
#include "resources/texts/Application.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

#include <cerrno>
#include <csignal>

namespace {

// A second start says at most this much; anything longer is not from a second start.
constexpr qint64 kMaxMessage = 1 << 20;

QString ServerName()
{
    const QByteArray home = QDir(ProgramFolder::Home()).canonicalPath().toUtf8();
    return QStringLiteral("tolvarin-") +
           QString::fromLatin1(
               QCryptographicHash::hash(home, QCryptographicHash::Sha1).toHex().left(16));
}

// Takes the lock file, clearing one whose holder on this machine has ended. Qt clears a stale
// lock file only under a lock of the system, which the folders that need this lock refuse.
FolderLock::Result TakeFileLock(QLockFile& lock)
{
    if (lock.tryLock(100))
        return FolderLock::Result::Taken;
    if (lock.error() != QLockFile::LockFailedError)
        return FolderLock::Result::Failed;
    qint64 pid = 0;
    QString host;
    QString program;
    if (lock.getLockInfo(&pid, &host, &program) && pid > 0 && host == QSysInfo::machineHostName() &&
        ::kill(pid_t(pid), 0) != 0 && errno == ESRCH) {
        QFile::remove(lock.fileName());
        if (lock.tryLock(0))
            return FolderLock::Result::Taken;
    }
    return FolderLock::Result::Held;
}

} // namespace

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

QByteArray SingleInstance::Message(const QStringList& files)
{
    // One line per file, each path percent-encoded so that no name can break the lines.
    QByteArray message("show\n");
    for (const QString& file : files)
        message += "open " + QUrl::toPercentEncoding(QFileInfo(file).absoluteFilePath()) + '\n';
    return message;
}

QStringList SingleInstance::FilesOf(const QByteArray& message)
{
    QStringList files;
    for (const QByteArray& line : message.split('\n')) {
        if (!line.startsWith("open "))
            continue;
        const QString path = QUrl::fromPercentEncoding(line.mid(5));
        if (QFileInfo(path).isAbsolute())
            files << path;
    }
    return files;
}

bool SingleInstance::Claim(const QStringList& files)
{
    QDir().mkpath(ProgramFolder::Home());
    m_lock = std::make_unique<FolderLock>();
    const QString lockPath = ProgramFolder::Home() + QStringLiteral("/tolvarin.lock");
    FolderLock::Result taken = m_lock->Take(lockPath);
    // A program that is just ending lets the lock go in a moment.
    for (int wait = 0; taken == FolderLock::Result::Held && wait < 10; ++wait) {
        QThread::msleep(10);
        taken = m_lock->Take(lockPath);
    }
    if (taken == FolderLock::Result::Unsupported) {
        // Where the folder keeps no locks of the system, a lock file that names its holder keeps
        // a second program out instead: it must be written, and a killed holder's is found
        // stale by its process number.
        m_fileLock = std::make_unique<QLockFile>(lockPath + QStringLiteral(".pid"));
        m_fileLock->setStaleLockTime(0);
        taken = TakeFileLock(*m_fileLock);
    }
    if (taken != FolderLock::Result::Taken) {
        if (taken == FolderLock::Result::Failed) {
            ShowMessageText(text::ProgramFolderNotWritable.Str().arg(
                                QDir::toNativeSeparators(ProgramFolder::Home())),
                            Buttons::Ok, Icon::Error);
            return false;
        }
        QLocalSocket socket;
        socket.connectToServer(ServerName());
        bool handed = false;
        if (socket.waitForConnected(1000)) {
            socket.write(Message(files));
            handed = socket.waitForBytesWritten(1000) || socket.bytesToWrite() == 0;
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(1000);
        }
        // A running program that takes nothing would leave this start without a word, and the
        // files it was given unopened.
        if (!handed)
            ShowMessageText(files.isEmpty()
                                ? text::RunningProgramNotAnswering.Str() + u' ' +
                                      text::RunningProgramWaitOrEnd.Str()
                                : FileProblemText(text::RunningProgramNotAnswering,
                                                  text::FilesNotOpened.Str() + u'\n' +
                                                      QDir::toNativeSeparators(files.join(u'\n')),
                                                  {text::RunningProgramWaitOrEnd}),
                            Buttons::Ok, Icon::Warning);
        return false;
    }
    m_server = new QLocalServer(this);
    QLocalServer::removeServer(ServerName());
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->listen(ServerName());
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            // The message is read whole once the second start has gone.
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::readyRead, socket, [socket, received] {
                *received += socket->readAll();
                if (received->size() > kMaxMessage)
                    socket->abort();
            });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket, received] {
                *received += socket->readAll();
                socket->deleteLater();
                if (onSecondStart && received->size() <= kMaxMessage &&
                    received->startsWith("show\n"))
                    onSecondStart(FilesOf(*received));
            });
        }
    });
    return true;
}
