#include "platform/DiskSpace.h"
#include "platform/Paths.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(ProgramFolder, AnOlderManualIsRenewedAndTheUsersOwnFilesStay)
{
    const QString before = qEnvironmentVariable("TOLVARIN_HOME");
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("Handbuch"))));
    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(home.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write(QStringLiteral("Handbuch/index.html"), "<p>alt</p>");
    write(QStringLiteral("tipps.txt"), "eigene Tipps");
    qputenv("TOLVARIN_HOME", home.path().toUtf8());
    ProgramFolder::Path();
    qputenv("TOLVARIN_HOME", before.toUtf8());
    ProgramFolder::Path();
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString shipped = ProgramFolder::InstalledData();
    EXPECT_EQ(read(home.filePath(QStringLiteral("Handbuch/index.html"))),
              read(shipped + QStringLiteral("/Handbuch/index.html")));
    EXPECT_EQ(read(home.filePath(QStringLiteral("tipps.txt"))), "eigene Tipps");
}
