// Every import reader meets damaged sources: a small valid file of its format, written by our
// export or by another program's writer, and a few hundred mutations of it and of its companion
// files. Each gives its records or a message, never a crash, a hang or a huge allocation.
#include "ExchangeFixture.h"
#include "addressfile/range/RecordRange.h"
#include "exchange/Austauschformat.h"
#include "exchange/ExportLauf.h"
#include "exchange/dao/AccessTabelle.h"
#include "exchange/dao/DaoReader.h"
#include "exchange/dao/ParadoxTabelle.h"
#include "support/Mutationen.h"

#include <QDir>
#include <QFile>

namespace {

// Reads the source as the import does: its tables, the first one chosen, then every record.
void ReadThrough(ImportReader& reader, const QString& path)
{
    bool ok = true;
    const QStringList tables = reader.Tables(path, ok);
    if (!ok)
        return;
    if (!tables.isEmpty())
        reader.ChooseTable(tables.front());
    if (!reader.Open(path))
        return;
    QStringList values;
    for (int records = 0; reader.Next(values) == ImportReader::Step::Record; ++records)
        if (records > 100000) {
            ADD_FAILURE() << "the records do not end";
            return;
        }
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Quelle
{
    const char* name;
    int code;                // the format written
    int readCode;            // the format read
    int fieldSeparator = -1; // the text options' own when -1
};

} // namespace

class MutatedSources : public ExchangeTest
{
protected:
    // Mutates the source and then each companion beside it, the others valid; returns the
    // variants run.
    int MutateAll(const QString& path, const std::function<std::unique_ptr<ImportReader>()>& make)
    {
        const QFileInfo source(path);
        QStringList files{path};
        for (const QFileInfo& companion :
             QDir(source.path()).entryInfoList({source.completeBaseName() + u".*"_qs}, QDir::Files))
            if (companion.absoluteFilePath() != source.absoluteFilePath())
                files << companion.absoluteFilePath();
        int run = 0;
        for (const QString& file : files) {
            SCOPED_TRACE(file.toStdString());
            const QByteArray valid = Bytes(file);
            run += mutationen::PruefeDatei(valid, file, [&](const QString&) {
                auto reader = make();
                ReadThrough(*reader, path);
            });
            QFile restore(file);
            EXPECT_TRUE(restore.open(QIODevice::WriteOnly | QIODevice::Truncate));
            restore.write(valid);
        }
        messages.Install();
        return run;
    }
};

TEST_F(MutatedSources, EveryExportFormatReadsItsOwnFilesDamagedWithoutHarm)
{
    Add("Müller", "Köln", "12.50", "20010803", "T", u"Erste Zeile\nzweite Zeile"_qs);
    Add("Schulz", "Bonn", "-3.00", "", "F");
    const std::vector<Quelle> sources{
        {"getrennt.txt", 21, 21}, {"fest.txt", 21, 21, Textoptionen::kFixedLength},
        {"serie.doc", 23, 23},    {"dosserie.txt", 24, 24},
        {"wordstar.txt", 25, 25}, {"dbase3.dbf", 5, 5},
        {"dbase4.dbf", 6, 6},     {"clipper.dbf", 26, 26},
        {"excel3.xls", 1, 1},     {"excel5.xls", 3, 3},
        {"excel97.xls", 4, 4},    {"lotus.wk1", 16, 16},
        {"lotus.wk3", 17, 17},    {"lotus.wk4", 18, 18},
        {"seite.htm", 19, 20},    {"foxpro2.dbf", 8, 8},
        {"foxpro3.dbf", 11, 11},
    };
    for (const Quelle& source : sources) {
        SCOPED_TRACE(source.name);
        const Austauschformat* written = Austauschformate::Find(source.code);
        const Austauschformat* read = Austauschformate::Find(source.readCode);
        ASSERT_TRUE(written && written->writer && read && read->reader);
        Textoptionen options = Textoptionen::PresetFor(source.code);
        if (source.fieldSeparator >= 0)
            options.fieldSeparator = source.fieldSeparator;
        const QString folder = PathOf(QString::fromLatin1(source.name) + u".d"_qs);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + u'/' + QString::fromLatin1(source.name);
        RecordRange range;
        ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
        auto writer = written->writer(source.code, options);
        ASSERT_EQ(RunExport(table->Table(), range, Columns(), *writer, path, {}, nullptr).written,
                  2);
        EXPECT_GT(MutateAll(path, [&] { return read->reader(source.readCode, options); }), 300);
    }
}

TEST_F(MutatedSources, AddressBooksDamagedWithoutHarm)
{
    // Both versions the address books of others write: folded lines, quoted-printable, a
    // character set, structured values with escapes.
    ASSERT_TRUE(QDir().mkpath(PathOf(u"vcf"_qs)));
    const QString path = PathOf(u"vcf/adressen.vcf"_qs);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1:M\xfcller;Eva;;;\r\n"
        "FN:Eva M=C3=BCller\r\nADR;WORK;ENCODING=QUOTED-PRINTABLE:;;Hauptstra=DFe 1;K=\r\n"
        "=F6ln;;50667;Deutschland\r\nTEL;WORK:0221 12345\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:abc-1\r\nFN:Hans Schulz\r\nN:Schulz;Hans;;Dr.;\r\n"
        "ORG:Schulz\\, Meier & Co;Vertrieb\r\nEMAIL;TYPE=INTERNET:hans@example.org\r\n"
        "NOTE:eine lange Zeile\r\n  die weitergeht\r\nX-ANDERES:bleibt\r\nEND:VCARD\r\n");
    file.close();
    EXPECT_GT(MutateAll(path, [] { return Austauschformate::Find(27)->reader(27, {}); }), 300);
}

TEST_F(MutatedSources, ParadoxAndAccessSourcesDamagedWithoutHarm)
{
    // Each in a folder of its own, apart from the address file.
    ASSERT_TRUE(QDir().mkpath(PathOf(u"px"_qs)) && QDir().mkpath(PathOf(u"mdb"_qs)));
    const QString paradox = PathOf(u"px/KUNDEN.DB"_qs);
    ASSERT_TRUE(WriteParadox(paradox));
    EXPECT_GT(MutateAll(paradox,
                        [] {
                            return std::make_unique<DaoReader>(std::make_unique<ParadoxTabelle>(),
                                                               false);
                        }),
              300);

    // No writer of ours or of Debian's makes an Access file: its first page as the engine
    // stamps it, which the reader's catalogue search then walks off.
    QByteArray access(4096 * 2, '\0');
    access.replace(0, 20, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20));
    access[0x14] = 1; // version 4
    const QString path = PathOf(u"mdb/kunden.mdb"_qs);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(access);
    file.close();
    EXPECT_GT(MutateAll(path,
                        [] {
                            return std::make_unique<DaoReader>(std::make_unique<AccessTabelle>(),
                                                               false);
                        }),
              300);
}
