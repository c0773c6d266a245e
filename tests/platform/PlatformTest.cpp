#include "platform/DiskSpace.h"
#include "platform/Paths.h"
#include "platform/ProgramFolder.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "platform/Windows1252.h"
#include "resources/texts/Common.h"
#include "support/WriteProtectedFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>

#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

TEST(Windows1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = cp1252::Decode(all);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0xE4], QChar(u'ä'));
    EXPECT_EQ(cp1252::Encode(text), all);
}

TEST(Windows1252, RefusesCharactersOutsideTheCodePage)
{
    qsizetype bad = 0;
    EXPECT_EQ(cp1252::Encode(QStringLiteral("Łódź"), &bad), "");
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(cp1252::FirstUnencodable(QStringLiteral("Müller €")), -1);
    EXPECT_EQ(cp1252::FirstUnencodable(QStringLiteral("ab\u4e2d")), 2);
}

TEST(Settings, NamesAreCaseBlindAndMayHoldPaths)
{
    Settings settings;
    settings.SetValue(u"Net", u"FileDir", QStringLiteral("/daten"));
    EXPECT_EQ(settings.String(u"NET", u"filedir"), u"/daten");
    settings.SetValue(u"net", u"FILEDIR", QStringLiteral("/anders"));
    EXPECT_EQ(settings.Names(u"Net"), QStringList{QStringLiteral("FileDir")});

    const QString path = QStringLiteral("/home/a/Kunden.tvn:Karte");
    settings.SetValue(u"Hans", path, 2);
    settings.SetValue(u"Hans", u"C:\\Daten\\x.tvn", 3);
    EXPECT_EQ(settings.Int(u"hans", path), 2);
    EXPECT_EQ(settings.Int(u"hans", u"c:\\daten\\X.TVN"), 3);
    EXPECT_TRUE(settings.Names(u"Hans").contains(path));
    ASSERT_TRUE(settings.Sync());
    EXPECT_TRUE(Settings::FileName(Settings::Scope::User).startsWith(ProgramFolder::Home()));
}

TEST(Settings, InstallationScopeIsSeparate)
{
    Settings installation(Settings::Scope::Installation);
    installation.SetValue(u"Sicherheit", u"Wert", 7);
    EXPECT_FALSE(Settings().Contains(u"Sicherheit", u"Wert"));
    EXPECT_EQ(installation.Int(u"sicherheit", u"wert"), 7);
}

TEST(Paths, FindsFilesInAnyLetterCase)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Daten"));
    QFile file(dir.path() + QStringLiteral("/Daten/KUNDEN.DBT"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(paths::Resolve(dir.path() + QStringLiteral("\\daten\\kunden.dbt")), file.fileName());
    EXPECT_EQ(paths::Companion(dir.path() + QStringLiteral("/Daten/Kunden.tvn"), u"DBT"),
              file.fileName());
    EXPECT_EQ(paths::Companion(dir.path() + QStringLiteral("/Daten/Kunden.tvn"), u"MDX"),
              dir.path() + QStringLiteral("/Daten/Kunden.mdx"));
    EXPECT_TRUE(paths::SameFile(file.fileName(),
                                dir.path() + QStringLiteral("/Daten/../Daten/KUNDEN.DBT")));
    EXPECT_FALSE(paths::SameFile(file.fileName(), dir.path()));
}

TEST(DiskSpace, KnowsFreeSpaceAndLocalDrives)
{
    const auto free = disk::FreeBytes(QDir::tempPath() + QStringLiteral("/not/yet/there.tvn"));
    ASSERT_TRUE(free.has_value());
    EXPECT_GT(*free, 0);
    EXPECT_TRUE(disk::IsNetworkPath(QStringLiteral("\\\\srv\\x")));
    EXPECT_FALSE(disk::IsNetworkPath(QString()));
    EXPECT_FALSE(disk::IsNetworkPath(QDir::tempPath()));
    EXPECT_FALSE(disk::IsRemovablePath(QDir::tempPath()));
    EXPECT_FALSE(disk::IsRemovablePath(QString()));
}

TEST(TempFolder, IsPrivate)
{
    const QFileInfo folder(TempFolder::Path());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    auto file = TempFolder::NewFile(QStringLiteral(".txt"));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->fileName().startsWith(TempFolder::Path()));
    EXPECT_TRUE(file->fileName().endsWith(QStringLiteral(".txt")));
}

TEST(ProgramFolder, FollowsTolvarinHome)
{
    EXPECT_TRUE(ProgramFolder::IsMoved());
    EXPECT_TRUE(QFileInfo(ProgramFolder::Path()).isDir());
    EXPECT_EQ(ProgramFolder::File(u"tipps.txt"),
              ProgramFolder::Home() + QStringLiteral("/tipps.txt"));
}

// Each copy is whole before it gets its name; a mark lies in the folder from before the first name
// until every copy and folder is on the disk, synced only once the start asks for it (when its
// window is up), so that the start after a power loss knows that a copy may have come back empty.
TEST(ProgramFolder, ANewFolderGetsWholeCopiesUnderTheirOwnNamesAndKeepsWhatTheUserChanged)
{
    const QString before = qEnvironmentVariable("TOLVARIN_HOME");
    QTemporaryDir home;
    {
        QFile mine(home.filePath(QStringLiteral("tipps.txt")));
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write("eigene Tipps\n");
    }
    const QString mark = home.filePath(QStringLiteral(".ungesichert"));
    QThreadPool::globalInstance()->waitForDone(); // what earlier fillings still sync
    QStringList syncedCopies, syncedFolders, outOfOrder;
    ProgramFolder::SetSyncWatch([&](const QString& path) {
        // What fillings of other folders before it leave to sync goes on its way first.
        if (!path.startsWith(QDir(home.path()).absolutePath()))
            return;
        if (!QFileInfo::exists(mark))
            outOfOrder << path;
        if (QFileInfo(path).isDir()) {
            syncedFolders << path;
            return;
        }
        syncedCopies << path;
        if (!syncedFolders.isEmpty())
            outOfOrder << path;
    });
    qputenv("TOLVARIN_HOME", home.path().toUtf8());
    const QString filled = ProgramFolder::Path();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(syncedCopies, QStringList());
    EXPECT_TRUE(QFileInfo::exists(mark));
    ProgramFolder::SyncCopies();
    QThreadPool::globalInstance()->waitForDone();
    ProgramFolder::SetSyncWatch({});
    EXPECT_FALSE(QFileInfo::exists(mark));
    ProgramFolder::EndFirstStart();
    qputenv("TOLVARIN_HOME", before.toUtf8());
    ProgramFolder::Path();

    const auto files = [](const QString& folder) {
        QStringList found;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(folder).relativeFilePath(it.next());
        found.sort();
        return found;
    };
    QStringList shipped = files(ProgramFolder::InstalledData())
                              .filter(QRegularExpression(QStringLiteral("^(?!Handbuch/)")));
    ASSERT_GT(shipped.size(), 10);
    // Nothing beside the copies: no half-made file under another name.
    EXPECT_EQ(files(filled), shipped);
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    };
    for (const QString& relative : shipped) {
        const QString copy = filled + u'/' + relative;
        if (relative == QStringLiteral("tipps.txt")) {
            EXPECT_EQ(bytes(copy), QByteArray("eigene Tipps\n"));
            continue;
        }
        EXPECT_EQ(bytes(copy), bytes(ProgramFolder::InstalledData() + u'/' + relative))
            << qPrintable(relative);
        // The user may change a default as any file of theirs.
        EXPECT_TRUE(QFileInfo(copy).isWritable()) << qPrintable(relative);
    }
    QStringList copied;
    QSet<QString> folders;
    for (const QString& relative : shipped) {
        if (relative == QStringLiteral("tipps.txt"))
            continue;
        copied << filled + u'/' + relative;
        folders.insert(QFileInfo(copied.back()).absolutePath());
    }
    syncedCopies.sort();
    copied.sort();
    EXPECT_EQ(syncedCopies, copied);
    folders.insert(QDir(filled).absolutePath());
    EXPECT_EQ(QSet<QString>(syncedFolders.begin(), syncedFolders.end()), folders);
    EXPECT_EQ(syncedFolders.size(), folders.size());
    EXPECT_EQ(outOfOrder, QStringList());
}

// Where the mark cannot be made (the disk has no room left for it, say; here its name is taken
// by a link to nowhere), nothing would tell the start after a power loss that a copy may have
// come back empty: each copy is then on the disk before it gets its name.
TEST(ProgramFolder, WithoutItsMarkEachCopyIsOnTheDiskBeforeItGetsItsName)
{
    const QString before = qEnvironmentVariable("TOLVARIN_HOME");
    QTemporaryDir home;
    const QString folder = QDir(home.path()).absolutePath();
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/fehlt/.ungesichert"),
                            folder + QStringLiteral("/.ungesichert")));
    QThreadPool::globalInstance()->waitForDone(); // what earlier fillings still sync
    QStringList synced, named;
    ProgramFolder::SetSyncWatch([&](const QString& path) {
        if (!path.startsWith(folder) || QFileInfo(path).isDir())
            return;
        // Its first sync, before or after it got its name.
        if (!synced.contains(path) && QFileInfo::exists(path))
            named << path;
        synced << path;
    });
    qputenv("TOLVARIN_HOME", home.path().toUtf8());
    ProgramFolder::Path();
    QStringList shipped;
    QDirIterator it(ProgramFolder::InstalledData(), QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(ProgramFolder::InstalledData()).relativeFilePath(it.next());
        if (!relative.startsWith(QStringLiteral("Handbuch/")))
            shipped << folder + u'/' + relative;
    }
    ProgramFolder::SyncCopies();
    QThreadPool::globalInstance()->waitForDone();
    ProgramFolder::SetSyncWatch({});
    qputenv("TOLVARIN_HOME", before.toUtf8());
    ProgramFolder::Path();
    ASSERT_GT(shipped.size(), 10);
    synced.removeDuplicates();
    synced.sort();
    shipped.sort();
    EXPECT_EQ(synced, shipped);
    EXPECT_EQ(named, QStringList()) << "synced only after getting its name";
}

// After a power loss before the copies were on the disk a copy may come back under its name but
// empty: while the mark says so, the next start copies such a file again. A start that finds the
// mark and nothing to copy (the start before it ended before its sync) syncs the copies there and
// takes the mark away. Without the mark an empty file is the user's and stays.
TEST(ProgramFolder, ACopyThatCameBackEmptyIsCopiedAgainWhileTheMarkLies)
{
    const QString before = qEnvironmentVariable("TOLVARIN_HOME");
    QTemporaryDir home, other;
    const QString tips = home.filePath(QStringLiteral("tipps.txt"));
    const QString mark = home.filePath(QStringLiteral(".ungesichert"));
    const auto start = [&] {
        qputenv("TOLVARIN_HOME", other.path().toUtf8());
        ProgramFolder::Path();
        qputenv("TOLVARIN_HOME", home.path().toUtf8());
        ProgramFolder::Path();
        ProgramFolder::SyncCopies();
        QThreadPool::globalInstance()->waitForDone();
    };
    const auto startWith = [&](bool marked) {
        QThreadPool::globalInstance()->waitForDone();
        QFile(tips).open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (marked)
            QFile(mark).open(QIODevice::WriteOnly);
        start();
        return QFileInfo(tips).size();
    };
    qputenv("TOLVARIN_HOME", home.path().toUtf8());
    ProgramFolder::Path();
    const qint64 shipped =
        QFileInfo(ProgramFolder::InstalledData() + QStringLiteral("/tipps.txt")).size();
    ASSERT_GT(shipped, 0);
    EXPECT_EQ(startWith(true), shipped);
    EXPECT_FALSE(QFileInfo::exists(mark));
    EXPECT_EQ(startWith(false), 0);

    // The start before ended after naming its copies, before syncing them: nothing to copy.
    QFile(tips).remove();
    start();
    ASSERT_EQ(QFileInfo(tips).size(), shipped);
    QFile(mark).open(QIODevice::WriteOnly);
    QStringList synced;
    ProgramFolder::SetSyncWatch([&](const QString& path) { synced << path; });
    start();
    ProgramFolder::SetSyncWatch({});
    EXPECT_TRUE(synced.contains(tips));
    EXPECT_TRUE(synced.contains(home.filePath(QStringLiteral("Beispieldateien/Kunden.tvn"))));
    EXPECT_FALSE(QFileInfo::exists(mark));
    // The user empties the file later on: it stays theirs.
    EXPECT_EQ(startWith(false), 0);
    qputenv("TOLVARIN_HOME", before.toUtf8());
    ProgramFolder::Path();
}

// A first start killed at any moment of its filling, or two starts filling one new folder at
// once, leave no part of a file under a shipped name: the next start ends with every copy whole
// and nothing beside them.
TEST(ProgramFolder, AFillingKilledOrRunTwiceAtOnceLeavesEveryCopyWhole)
{
    const QString before = qEnvironmentVariable("TOLVARIN_HOME");
    const QString installed = ProgramFolder::InstalledData();
    const auto files = [](const QString& folder) {
        QMap<QString, QByteArray> found;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(folder).relativeFilePath(path);
            if (relative.startsWith(QStringLiteral("Handbuch/")) || relative.startsWith(u'.'))
                continue;
            QFile file(path);
            found[relative] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
        }
        return found;
    };
    const QMap<QString, QByteArray> shipped = files(installed);
    ASSERT_GT(shipped.size(), 10);
    // Children that fill the folder; each is killed after its delay in microseconds, or ends.
    // Each is this test program started afresh (a bare fork would inherit the locks other
    // threads of this process hold, and a thread of the child could wait on one for ever); each
    // says when it is ready, and all start filling at one word, from which the delays count.
    const auto fillIn = [](const QString& folder, const std::vector<int>& delays) {
        int ready[2];
        int go[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(go), 0);
        const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
        const QByteArray filter = "--gtest_filter=ProgramFolder.FillsAFolderWhenStartedForIt";
        const QByteArray fds = QByteArray::number(ready[1]) + ' ' + QByteArray::number(go[0]);
        std::vector<pid_t> children;
        for (size_t n = 0; n < delays.size(); ++n) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::setenv("TOLVARIN_TEST_FILL_HOME", folder.toUtf8().constData(), 1);
                ::setenv("TOLVARIN_TEST_FILL_PIPES", fds.constData(), 1);
                char* const args[] = {const_cast<char*>(program.constData()),
                                      const_cast<char*>(filter.constData()), nullptr};
                ::execv(program.constData(), args);
                ::_exit(127);
            }
            children.push_back(child);
        }
        ::close(ready[1]);
        ::close(go[0]);
        for (size_t n = 0; n < children.size(); ++n) {
            pollfd wait{ready[0], POLLIN, 0};
            char byte = 0;
            const bool started = ::poll(&wait, 1, 60000) == 1 && ::read(ready[0], &byte, 1) == 1;
            if (!started) {
                for (const pid_t child : children)
                    ::kill(child, SIGKILL);
            }
            ASSERT_TRUE(started) << "a child did not start";
        }
        ASSERT_EQ(::write(go[1], std::string(children.size(), 'g').data(), children.size()),
                  ssize_t(children.size()));
        for (size_t n = 0; n < children.size(); ++n) {
            if (delays[n] >= 0) {
                ::usleep(delays[n]);
                ::kill(children[n], SIGKILL);
            }
            int status = 0;
            ::waitpid(children[n], &status, 0);
            if (delays[n] < 0) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << n;
            }
        }
        ::close(ready[0]);
        ::close(go[1]);
    };
    int run = 0;
    // A fresh test program starts filling some milliseconds after the word, varying with the
    // machine's load: the kills are spread over that time in half milliseconds.
    std::vector<std::vector<int>> runs{{0}};
    for (int delay = 2000; delay <= 14000; delay += 500)
        runs.push_back({delay});
    runs.insert(runs.end(), {{-1, -1}, {-1, -1, -1}, {6000, -1}, {9000, -1}});
    for (const std::vector<int>& delays : runs) {
        QTemporaryDir home;
        fillIn(home.path(), delays);
        const QMap<QString, QByteArray> left = files(home.path());
        for (auto it = left.cbegin(); it != left.cend(); ++it) {
            // What a kill leaves is a whole copy or a leftover under a name of its own.
            if (!it.key().endsWith(QStringLiteral(".kopie~"))) {
                EXPECT_EQ(it.value(), shipped.value(it.key()))
                    << qPrintable(it.key()) << " run " << run;
            }
        }
        qputenv("TOLVARIN_HOME", home.path().toUtf8());
        ProgramFolder::Path();
        qputenv("TOLVARIN_HOME", before.toUtf8());
        ProgramFolder::Path();
        EXPECT_EQ(files(home.path()), shipped) << "run " << run;
        ++run;
    }
}

// The child of the test above: started for a folder, it says it is ready, waits for the word and
// fills the folder. Run on its own it has nothing to do.
TEST(ProgramFolder, FillsAFolderWhenStartedForIt)
{
    const QByteArrayList fds = qgetenv("TOLVARIN_TEST_FILL_PIPES").split(' ');
    if (fds.size() != 2)
        GTEST_SKIP() << "only started by the test of a killed filling";
    const int ready = fds[0].toInt();
    const int go = fds[1].toInt();
    char byte = 'r';
    if (::write(ready, &byte, 1) != 1 || ::read(go, &byte, 1) != 1)
        ::_exit(2);
    qputenv("TOLVARIN_HOME", qgetenv("TOLVARIN_TEST_FILL_HOME"));
    ProgramFolder::Path();
    ::_exit(0);
}

// A first start cut off after the filling (killed, or the power gone) has made no user table
// yet: the next start must be a first start again, or nobody could ever log in.
TEST(ProgramFolder, AFirstStartCutOffBeforeItEndedIsTheFirstStartAgain)
{
    const QString before = qEnvironmentVariable("TOLVARIN_HOME");
    QTemporaryDir home;
    QTemporaryDir other;
    const auto startIn = [&](const QTemporaryDir& folder) {
        qputenv("TOLVARIN_HOME", folder.path().toUtf8());
        ProgramFolder::Path();
        return ProgramFolder::IsNew();
    };
    EXPECT_TRUE(startIn(home));
    ASSERT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("Beispieldateien"))));
    EXPECT_TRUE(startIn(other)); // the run ends here, before setting the folder up
    EXPECT_TRUE(startIn(home));
    ProgramFolder::EndFirstStart();
    EXPECT_TRUE(startIn(other));
    EXPECT_FALSE(startIn(home));
    qputenv("TOLVARIN_HOME", before.toUtf8());
    ProgramFolder::Path();
}

// A first start killed mid-copy leaves the copy under its temporary name and the file missing.
// The next start copies the file again and removes what is left of the cut-off copy; files of
// the user that only look alike stay.
TEST(ProgramFolder, TheNextStartRemovesWhatACopyCutOffLeftAndNothingOfTheUsers)
{
    const QString before = qEnvironmentVariable("TOLVARIN_HOME");
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Beispieldateien")));
    const QStringList leftovers{QStringLiteral("DBLAB_D.DAT.a1B2c3.kopie~"),
                                QStringLiteral("Beispieldateien/Kunden.tvn.Zz09yY.kopie~")};
    const QStringList users{
        QStringLiteral("DBLAB_D.DAT.backup"),       // as long as a temporary name
        QStringLiteral("eigene.dat.a1B2c3.kopie~"), // no shipped file of that name
        QStringLiteral("tipps.txt.a1B2c3.kopie~"),  // its file is there: no copy was cut off
        QStringLiteral("DBLAB_D.DAT.kopie~"),       // no random part
        QStringLiteral("Beispieldateien/Kunden.tvn~"),
    };
    for (const QString& name : leftovers + users + QStringList{QStringLiteral("tipps.txt")}) {
        QFile file(home.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(name);
        file.write("halb");
    }
    qputenv("TOLVARIN_HOME", home.path().toUtf8());
    ProgramFolder::Path();
    qputenv("TOLVARIN_HOME", before.toUtf8());
    ProgramFolder::Path();

    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(home.filePath(name))) << qPrintable(name);
    for (const QString& name : users)
        EXPECT_TRUE(QFileInfo::exists(home.filePath(name))) << qPrintable(name);
    for (const QString& name :
         {QStringLiteral("DBLAB_D.DAT"), QStringLiteral("Beispieldateien/Kunden.tvn")})
        EXPECT_EQ(QFileInfo(home.filePath(name)).size(),
                  QFileInfo(ProgramFolder::InstalledData() + u'/' + name).size())
            << qPrintable(name);
}

TEST(ProgramFolder, TheManualIsReadWhereItIsInstalledAndNotCopied)
{
    const QString before = qEnvironmentVariable("TOLVARIN_HOME");
    QTemporaryDir home;
    qputenv("TOLVARIN_HOME", home.path().toUtf8());
    const QString filled = ProgramFolder::Path();
    qputenv("TOLVARIN_HOME", before.toUtf8());
    ProgramFolder::Path();
    EXPECT_TRUE(QFileInfo::exists(filled + QStringLiteral("/tipps.txt")));
    EXPECT_FALSE(QFileInfo::exists(filled + QStringLiteral("/Handbuch")));
    EXPECT_TRUE(ProgramFolder::Manual().startsWith(ProgramFolder::InstalledData()));
    EXPECT_TRUE(QFileInfo::exists(ProgramFolder::Manual()));
}

// A write refused by the folder or its medium is told apart from one refused by the file, both
// when a file is to be replaced and when one was being written.
TEST(SaveFile, TellsAProtectedMediumOrFolderFromAProtectedFile)
{
    const struct
    {
        WriteProtectedFolder::Kind kind;
        const Text& reason;
    } cases[] = {
        {WriteProtectedFolder::Kind::Medium, text::ReadOnlyMedium},
        {WriteProtectedFolder::Kind::NoRight, text::FolderNoRight},
    };
    int tried = 0;
    for (const auto& item : cases) {
        QTemporaryDir dir;
        const WriteProtectedFolder folder(item.kind, dir.filePath(QStringLiteral("zu")));
        if (!folder.Ready())
            continue;
        ++tried;
        const QString path = QDir(folder.Path()).filePath(QStringLiteral("Liste.pdf"));
        EXPECT_EQ(WriteFailureReason(path), item.reason.Str());
        QSaveFile file(path);
        EXPECT_FALSE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(SaveFileOpenReason(file), item.reason.Str());
    }
    // A file the user may not write, in a folder that takes new files.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Liste.pdf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    ASSERT_TRUE(old.setPermissions(QFileDevice::ReadOwner));
    if (::geteuid() != 0) {
        ++tried;
        EXPECT_EQ(WriteFailureReason(path), text::FileAccessDenied.Str());
    }
    EXPECT_EQ(WriteFailureReason(dir.filePath(QStringLiteral("fehlt/Liste.pdf"))),
              text::FolderMissing.Str());
    if (tried == 0)
        GTEST_SKIP() << "no write-protected folder can be made here";
}
