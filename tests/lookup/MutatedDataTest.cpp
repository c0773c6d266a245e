// The directory data and the place-name database meet damaged files: each file of the small test
// data mutated, the others sound, then opened and looked up as the lookups do. Each gives its
// answer or refuses, never a crash, a hang or a huge allocation.
#include "lookup/NationNr.h"
#include "lookup/directory/PlzDaten.h"
#include "lookup/geo/GeoDatei.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "support/AuskunftTestdaten.h"
#include "support/Mutationen.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives the same empty array as an empty file; callers check for
// emptiness before they mutate the bytes.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens the three files and asks what the map and the address assistant ask.
void LookUp(const QString& folder)
{
    // Each stage builds on the one before, and a refusal at any of them ends the look-up as a
    // valid outcome.
    SbDatei sb;
    if (!sb.Open(folder))
        return;
    OrtsIndex index;
    // Load() reports success as 0, unlike the two Open() calls, which return true.
    if (index.Load(sb, folder) != 0)
        return;
    // The count comes from data that may be damaged. The cap keeps a false, huge count from
    // stretching each run, and a negative one skips the loop.
    for (const NamensListe* list : {&index.Places(), &index.PostalCodes(), &index.Streets()})
        for (int i = 0; i < std::min(list->Count(), 1000); ++i)
            list->Name(i);
    index.FindPlace("HAMBURG");
    // The index is searched with Windows-1252 bytes, in which "ö" is a single byte; plain
    // "HAMBURG" needs no conversion.
    index.Streets().FindExact(cp1252::Encode(QStringLiteral("Mönckebergstr.")));
    GeoDatei geo;
    if (!geo.Open(index, sb, folder))
        return;
    geo.FindCoordinates(QStringLiteral("Hamburg (Harburg)"), QStringLiteral("22043"),
                        QStringLiteral("Zollweg"));
    geo.FindCoordinates(QStringLiteral("München"), QStringLiteral("80331"),
                        QStringLiteral("Marienplatz"));
    geo.AllPoints();
}

} // namespace

TEST(MutatedData, PlaceNameDatabaseAnswersOrRefuses)
{
    QTemporaryDir dir;
    ASSERT_TRUE(testdaten::WritePlaceNameDatabase(dir.path()));
    // The list of files is taken once, before the first of them is rewritten.
    for (const QFileInfo& file : QDir(dir.path()).entryInfoList(QDir::Files)) {
        SCOPED_TRACE(file.fileName().toStdString());
        const QByteArray valid = Bytes(file.absoluteFilePath());
        if (valid.isEmpty())
            continue; // a mark that the data are there, read by nobody
        // The path handed to the callback goes unused, because a look-up opens the whole folder,
        // damaged file and sound neighbours together.
        const int run = mutationen::PruefeDatei(valid, file.absoluteFilePath(),
                                                [&](const QString&) { LookUp(dir.path()); });
        // Without a least number of runs, the test would also pass if nothing had been mutated.
        EXPECT_GT(run, 100);
        // The sound bytes go back before the next file's turn, so that just one file is damaged at
        // a time.
        QFile restore(file.absoluteFilePath());
        ASSERT_TRUE(restore.open(QIODevice::WriteOnly | QIODevice::Truncate));
        restore.write(valid);
    }
}

TEST(MutatedData, DirectoryTablesAnswerOrRefuse)
{
    QTemporaryDir root;
    ASSERT_TRUE(testdaten::WriteDirectoryTables(root.path()));
    Settings settings;
    // PlzDaten is given no path here; the settings lead it to the tables, so they are written
    // before the first Open().
    settings.SetValue(u"AuskunftDatei", u"CDAblauf", 1);
    settings.SetValue(u"AuskunftDatei", u"CDLaufwerk", root.path());
    {
        // The indexes are built while the tables are still sound, and the block ends this object
        // before the files are damaged.
        PlzDaten plz;
        plz.Open();
        plz.BuildIndexes();
    }
    // Picks the first entry whenever a look-up asks which one is meant, so that no run waits for a
    // user.
    struct Antworten : AuskunftRueckfrage
    {
        std::optional<int> Pick(const Liste&) override { return 0; }
        void Status(const QString&) override {}
    };
    const QString folder = root.filePath(QStringLiteral("INFO_D"));
    // The tables of places and streets and their indexes: every look-up passes through them.
    for (const QString& name :
         {u"DBCTY_D.DAT"_qs, u"DBCTY_D.MDX"_qs, u"DBSTR_D.DAT"_qs, u"DBSTR_D.MDX"_qs}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = QDir(folder).filePath(name);
        const QByteArray valid = Bytes(path);
        ASSERT_FALSE(valid.isEmpty());
        mutationen::Optionen options;
        options.zufaellige = 150;
        mutationen::PruefeDatei(
            valid, path,
            [&](const QString&) {
                // A new object for each mutation keeps nothing that was read from an earlier one.
                PlzDaten plz;
                plz.Open();
                if (!plz.IsReady())
                    return;
                Antworten ask;
                AdressTeile parts;
                // One search gives a whole name, the other just the beginning of one.
                plz.FindCity(ask, parts, QStringLiteral("bad kreuznach"));
                plz.FindCity(ask, parts, QStringLiteral("ham"));
            },
            options);
        QFile restore(path);
        ASSERT_TRUE(restore.open(QIODevice::WriteOnly | QIODevice::Truncate));
        restore.write(valid);
    }
}

TEST(MutatedData, ForeignDialCodesGiveCountriesOrNone)
{
    const QByteArray valid = "Frankreich; 0; ; 0033; \r\n"
                             "   ; 0; Paris; 0033; 1\r\n"
                             "   ; ; Lyon; ; 4\n"
                             "\xd6sterreich;0;;0043;\n"
                             " ;0;Wien;0043;1\n";
    EXPECT_GT(mutationen::Pruefe(valid,
                                 [](QByteArray bytes) {
                                     // The buffer needs bytes it may point to and change, so the
                                     // callback takes its own copy by value.
                                     QBuffer file(&bytes);
                                     // A failed ASSERT leaves just this callback, not the test,
                                     // which is allowed because the callback returns nothing.
                                     ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                                     ReadNationNr(file);
                                 }),
              200);
}
