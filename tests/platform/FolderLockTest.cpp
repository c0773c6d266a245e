#include "platform/FolderLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

// Ends the child with what it found, running no destructor of the parent's objects.
[[noreturn]] void EndChild(int code)
{
    ::_exit(code);
}

int ExitCodeOf(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// Programs started at the same moment, again and again, each taking the lock and letting it go:
// never do two hold it at once, though every holder removes the file as it lets go. The children
// start together and go on until each has held the lock a few times (or two seconds have
// passed), so that a busy machine starting them one after the other still lets them meet.
TEST(FolderLock, ProgramsStartedAtOnceNeverHoldItTogether)
{
    QTemporaryDir folder;
    const QString lock = folder.filePath(QStringLiteral("tolvarin.lock"));
    const QByteArray inside = QFile::encodeName(folder.filePath(QStringLiteral("inside")));
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int n = 0; n < 6; ++n) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            char go = 0;
            if (::read(start[0], &go, 1) != 0)
                EndChild(3);
            int taken = 0;
            timespec begun{};
            ::clock_gettime(CLOCK_MONOTONIC, &begun);
            for (int round = 0; round < 400 || taken < 20; ++round) {
                timespec now{};
                ::clock_gettime(CLOCK_MONOTONIC, &now);
                if (now.tv_sec - begun.tv_sec >= 2)
                    break;
                FolderLock mine;
                if (mine.Take(lock) != FolderLock::Result::Taken) {
                    ::sched_yield();
                    continue;
                }
                ++taken;
                // Only a holder of the lock may be inside.
                const int fd = ::open(inside.constData(), O_CREAT | O_EXCL | O_WRONLY, 0600);
                if (fd < 0)
                    EndChild(2); // two holders at once
                ::close(fd);
                ::usleep(50);
                ::unlink(inside.constData());
            }
            EndChild(taken > 0 ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]); // every child sees the end of the pipe at once and begins
    int holders = 0;
    for (pid_t child : children) {
        const int code = ExitCodeOf(child);
        EXPECT_NE(code, 2);
        EXPECT_GE(code, 0);
        holders += code == 0 ? 1 : 0;
    }
    EXPECT_GT(holders, 1);
    EXPECT_FALSE(QFile::exists(lock));
}

// A program killed while it holds the lock leaves it to the next start at once, as one that
// ends does; while it runs, the lock is held.
TEST(FolderLock, AKilledHolderLeavesItFree)
{
    QTemporaryDir folder;
    const QString lock = folder.filePath(QStringLiteral("tolvarin.lock"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        FolderLock mine;
        const char taken = mine.Take(lock) == FolderLock::Result::Taken ? 'y' : 'n';
        [[maybe_unused]] const auto written = ::write(ready[1], &taken, 1);
        ::pause();
        EndChild(0);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(taken, 'y');
    FolderLock second;
    EXPECT_EQ(second.Take(lock), FolderLock::Result::Held);
    EXPECT_FALSE(second.Holds());
    ::kill(child, SIGKILL);
    ExitCodeOf(child);
    EXPECT_TRUE(QFile::exists(lock));
    EXPECT_EQ(second.Take(lock), FolderLock::Result::Taken);
    second.Release();
    EXPECT_FALSE(QFile::exists(lock));
}

// Where the file cannot be made or opened for writing the lock is not taken, and the caller
// learns that it failed rather than that another program holds it.
TEST(FolderLock, AFolderThatTakesNoFileFails)
{
    QTemporaryDir folder;
    FolderLock lock;
    EXPECT_EQ(lock.Take(folder.filePath(QStringLiteral("missing/tolvarin.lock"))),
              FolderLock::Result::Failed);
    if (::geteuid() != 0) {
        // A folder the user may not write, with the file of an earlier run in it or without.
        const QString locked = folder.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkpath(locked));
        QFile earlier(locked + QStringLiteral("/old.lock"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.close();
        ASSERT_TRUE(earlier.setPermissions(QFileDevice::ReadOwner));
        ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        EXPECT_EQ(lock.Take(locked + QStringLiteral("/tolvarin.lock")), FolderLock::Result::Failed);
        EXPECT_EQ(lock.Take(earlier.fileName()), FolderLock::Result::Failed);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    }
    EXPECT_FALSE(lock.Holds());
}
