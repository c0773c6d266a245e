#include "platform/IniWriter.h"
#include "platform/Settings.h"
#include "platform/SettingsFile.h"
#include "support/DiskRoom.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Values as QSettings keys them, with what makes a writer stumble: umlauts in names and values,
// escaped slashes and blanks in names, a "General" of our own, lists, empty values, quotes,
// separators, blanks at the ends, control characters and the "@" of Qt's notation.
const QMap<QString, QVariant> kValues = {
    {QStringLiteral("Oben"), QStringLiteral("ganz oben")},
    {QStringLiteral("General/Wert"), QStringLiteral("in einem eigenen General")},
    {QStringLiteral("Net/FileDir"), QStringLiteral("/home/jörg/Adressen ä ö ü ß €")},
    {QStringLiteral("Dialogs/2bc/X"), 12},
    {QStringLiteral("Dialogs/2bc/ListeSpalte1"), -40},
    {QStringLiteral("Jörg Müller/%2Fhome%2Fa%2FKunden.tvn:Karte"), QStringLiteral("2")},
    {QStringLiteral("Jörg Müller/C:%5CDaten%5Cx.tvn"), QStringLiteral("3,12")},
    {QStringLiteral("Jörg Müller/Filter:%2Fa%2Fb.tvn-#BEMERKUNG"), QString()},
    {QStringLiteral("Export/Kunden.tvn/Format_1"),
     QStringLiteral("Liste@/tmp/a b.csv@ @3@0@1@2@0@NAME@ORT")},
    {QStringLiteral("Listen/Drei"), QStringList{"a", "b, c", ""}},
    {QStringLiteral("Listen/Leer"), QStringList{}},
    {QStringLiteral("Text/Zeichen"), QStringLiteral("\"zitiert\" \\ ; = \t\n\r ende")},
    {QStringLiteral("Text/Raender"), QStringLiteral("  zwei Blanks  ")},
    {QStringLiteral("Text/At"), QStringLiteral("@Rect(kein Rechteck)")},
    {QStringLiteral("Text/Hex"), QStringLiteral("\x01"
                                                "abc")},
    {QStringLiteral("Text/Fern"), QStringLiteral("中文 \U0001F600")},
    {QStringLiteral("Bytes/B"), QByteArray("\x00\xff\x10"
                                           "7z",
                                           6)},
};

} // namespace

// Our writer and Qt's read each other's files alike: a file written by earlier builds (Qt's
// writer) reads the same through the settings, and one the settings write reads the same in
// Qt's reader.
TEST(SettingsStore, FilesReadAlikeInQtsReaderAndOurs)
{
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.ini"));
    {
        QFile file(ours);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(IniText(kValues));
    }
    const QString qts = dir.filePath(QStringLiteral("qts.ini"));
    {
        QSettings writer(qts, QSettings::IniFormat);
        for (auto it = kValues.cbegin(); it != kValues.cend(); ++it)
            writer.setValue(it.key(), it.value());
    }
    for (const QString& path : {ours, qts}) {
        SCOPED_TRACE(path.toStdString());
        const QSettings reader(path, QSettings::IniFormat);
        EXPECT_EQ(reader.status(), QSettings::NoError);
        EXPECT_EQ(reader.allKeys().size(), kValues.size());
        for (auto it = kValues.cbegin(); it != kValues.cend(); ++it) {
            const QVariant read = reader.value(it.key());
            if (it.value().typeId() == QMetaType::QByteArray)
                EXPECT_EQ(read.toByteArray(), it.value().toByteArray());
            else if (it.value().typeId() == QMetaType::QStringList)
                EXPECT_EQ(read.toStringList(), it.value().toStringList()) << it.key().toStdString();
            else
                EXPECT_EQ(read.toString(), it.value().toString()) << it.key().toStdString();
        }
    }
    // The notation is Qt's own, line by line.
    EXPECT_EQ(Contents(ours), Contents(qts));
}

// The settings read a file as Qt's reader does, names and all.
TEST(SettingsStore, ReadsWhatQtWrote)
{
    const QString file = Settings::FileName(Settings::Scope::User);
    {
        QSettings writer(file, QSettings::IniFormat);
        writer.clear();
        writer.setValue(QStringLiteral("Jörg Müller/%2Fhome%2Fa%2FKunden.tvn:Karte"), 7);
        writer.setValue(QStringLiteral("Listen/Drei"), QStringList{"a", "b, c"});
        writer.setValue(QStringLiteral("Net/FileDir"), QString());
    }
    const Settings settings;
    EXPECT_EQ(settings.Int(u"jörg müller", u"/home/a/Kunden.tvn:Karte"), 7);
    EXPECT_EQ(settings.Value(u"Listen", u"Drei").toStringList(), (QStringList{"a", "b, c"}));
    EXPECT_TRUE(settings.Contains(u"Net", u"FileDir"));
    EXPECT_EQ(settings.String(u"Net", u"FileDir", QStringLiteral("x")), QString());
}

// A disk without room for the whole file keeps the file as it was, however little room there
// is; the changes stay for the run and are written once there is room again.
TEST(SettingsStore, ANearlyFullDiskKeepsTheFileWholeAndTheChanges)
{
    const QString file = Settings::FileName(Settings::Scope::User);
    {
        Settings settings;
        settings.RemoveSection(u"Voll");
        for (int n = 0; n < 40; ++n)
            settings.SetValue(u"Voll", QStringLiteral("Wert%1").arg(n),
                              QStringLiteral("alt %1").arg(n));
        ASSERT_TRUE(settings.Sync());
    }
    const QByteArray before = Contents(file);
    for (const qsizetype room : {qsizetype(0), qsizetype(60), before.size() / 2, before.size()}) {
        SCOPED_TRACE(room);
        {
            DiskRoom disk{rlim_t(room)};
            Settings settings;
            settings.SetValue(u"Voll", u"Wert1", QStringLiteral("neu und länger als zuvor"));
            settings.Remove(u"Voll", u"Wert2");
            EXPECT_FALSE(settings.Sync());
            EXPECT_FALSE(Settings::Flush());
            EXPECT_EQ(Contents(file), before);
            EXPECT_EQ(Settings().String(u"voll", u"wert1"), u"neu und länger als zuvor");
        }
        EXPECT_TRUE(Settings::Flush());
        const QSettings reader{file, QSettings::IniFormat};
        EXPECT_EQ(reader.value(QStringLiteral("Voll/Wert1")).toString(),
                  u"neu und länger als zuvor");
        EXPECT_FALSE(reader.contains(QStringLiteral("Voll/Wert2")));
        EXPECT_EQ(reader.value(QStringLiteral("Voll/Wert39")).toString(), u"alt 39");
        // Back to the file as it was, for the next room.
        QFile::remove(file);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(before);
    }
}

// A settings file that is there and cannot be read (no right to read it, a read error) is never
// replaced by a run that did not read it, not even once it can be read again: the run's values
// are the defaults, and they would take the place of every stored one. A file read at the start
// that cannot be read for a while is written once it can, with what it held.
TEST(SettingsStore, AFileNotReadIsNeverReplacedByTheDefaults)
{
    static int failure = 0;
    const SettingsFile::ReadCheck real =
        SettingsFile::SetReadCheck([](const QString&) { return failure; });
    const auto writeStored = [](const QString& path, const QByteArray& stored) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(stored);
    };
    const QTemporaryDir dir;
    const QByteArray stored = "[Optionen]\nA=gespeichert\nB=2\n";
    for (const bool readAtStart : {false, true}) {
        SCOPED_TRACE(readAtStart);
        const QString path = dir.filePath(readAtStart ? "gelesen.ini" : "ungelesen.ini");
        writeStored(path, stored);
        failure = readAtStart ? 0 : EACCES;
        SettingsFile& file = SettingsFile::Of(path);
        EXPECT_EQ(file.NotReadAtStart(), failure);
        EXPECT_EQ(file.Contains(QStringLiteral("Optionen/A")), readAtStart);
        // Written again on the disk, and now it cannot be read.
        QThread::msleep(5);
        writeStored(path, stored);
        failure = EIO;
        file.Set(QStringLiteral("Optionen/A"), QStringLiteral("neu"));
        EXPECT_FALSE(file.Write());
        EXPECT_EQ(file.ReadError(), EIO);
        EXPECT_EQ(Contents(path), stored);
        // The rights given back, "Wiederholen".
        failure = 0;
        EXPECT_EQ(file.Write(), readAtStart);
        const QSettings reader{path, QSettings::IniFormat};
        EXPECT_EQ(reader.value(QStringLiteral("Optionen/A")).toString(),
                  readAtStart ? u"neu" : u"gespeichert");
        EXPECT_EQ(reader.value(QStringLiteral("Optionen/B")).toInt(), 2);
    }
    SettingsFile::SetReadCheck(real);
}

// A large file (a value under the path of every address file ever opened, say) costs a lookup
// no more than a small one: the start reads hundreds of values, most of them not there.
TEST(SettingsStore, LookupsInALargeFileStayQuick)
{
    const QString file = Settings::FileName(Settings::Scope::User);
    {
        QMap<QString, QVariant> values;
        for (int n = 0; n < 60000; ++n)
            values.insert(QStringLiteral("Benutzer/%2Fdaten%2Fkunde%1.tvn:1").arg(n), n);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(IniText(values));
    }
    QElapsedTimer clock;
    clock.start();
    Settings settings;
    int found = 0;
    for (int n = 0; n < 2000; ++n) {
        found += settings.Int(u"BENUTZER", QStringLiteral("/Daten/Kunde%1.tvn:1").arg(n * 30),
                              -1) == n * 30;
        settings.SetValue(u"benutzer", QStringLiteral("Neu%1").arg(n), n);
        found += settings.Int(u"Benutzer", QStringLiteral("fehlt%1").arg(n), -1) == -1;
    }
    EXPECT_EQ(found, 4000);
    EXPECT_EQ(settings.Names(u"Benutzer").size(), 62000);
    EXPECT_LT(clock.elapsed(), 3000);
    settings.RemoveSection(u"Benutzer");
    EXPECT_TRUE(settings.Sync());
}
