#include "app/SingleInstance.h"

#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "platform/FolderLock.h"
#include "platform/ProgramFolder.h"
#include "resources/texts/Application.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <csignal>

namespace {

// A second start says at most this much; anything longer is not from a second start.
constexpr qint64 kMaxMessage = 1 << 20;
// How long a second start waits for the running program to take its files. One that answers
// does so at once; one that is hung (or stopped) would leave the second start waiting unseen.
constexpr int kAnswerWaitMs = 5000;
// The last lines of a second start's message: the end of its files, and, after it, that the second
// start gave up waiting and told its user the files were not opened.
constexpr char kEnd[] = "\nend\n";
constexpr char kGivenUp[] = "\nend\ngiven up\n";
// The running program's answer: it took the files.
constexpr char kTaken[] = "taken\n";

// Waits, with the events of this thread going on (a running program in the same process answers
// from them), until the running program says it took the files, or the wait is over.
bool Answered(QLocalSocket& socket, int waitMs)
{
    const auto taken = [&socket] { return socket.peek(qstrlen(kTaken)) == kTaken; };
    if (taken())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        if (taken())
            loop.quit();
    });
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    timer.start(waitMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return taken();
}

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
    // One line per file, each path percent-encoded so that no name can break the lines, and a
    // line that ends them.
    QByteArray message("show\n");
    for (const QString& file : files)
        message += "open " + QUrl::toPercentEncoding(QFileInfo(file).absoluteFilePath()) + '\n';
    return message + QByteArray(kEnd).mid(1);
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
            m_refused = true;
            return false;
        }
        QLocalSocket socket;
        socket.connectToServer(ServerName());
        bool handed = false;
        if (socket.waitForConnected(1000)) {
            socket.write(Message(files));
            socket.flush();
            // The system takes the files even from a program that is hung; only its answer says
            // that it took them.
            handed = Answered(socket, kAnswerWaitMs);
            if (!handed && socket.state() == QLocalSocket::ConnectedState) {
                // Running again later, it finds that this start told its user already.
                socket.write(QByteArray(kGivenUp).mid(qstrlen(kEnd)));
                socket.flush();
                handed = Answered(socket, 0);
            }
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(1000);
        }
        // A running program that takes nothing would leave this start without a word, and the
        // files it was given unopened.
        m_refused = !handed;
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
            // The message is taken once its last line is there, unless the second start gave up
            // waiting meanwhile (this program was hung): it told its user the files were not
            // opened.
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
                if (received->endsWith(kEnd)) {
                    socket->readAll();
                    return;
                }
                *received += socket->readAll();
                const QByteArray start("show\n");
                if (received->size() > kMaxMessage ||
                    !received->startsWith(start.left(received->size()))) {
                    socket->abort();
                    return;
                }
                if (!received->endsWith(kEnd)) {
                    if (received->endsWith(kGivenUp))
                        socket->abort();
                    return;
                }
                socket->write(kTaken);
                socket->flush();
                if (onSecondStart)
                    onSecondStart(FilesOf(*received));
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
}
