#include "ExchangeFixture.h"
#include "addressfile/range/RecordRange.h"
#include "exchange/DbaseReader.h"
#include "exchange/DbaseWriter.h"
#include "exchange/ExportLauf.h"
#include "exchange/ImportLauf.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Exchange.h"

#include <QDir>
#include <QFile>

using DbaseExchange = ExchangeTest;

namespace {

const QString kDbfScript = QStringLiteral(R"(
import sys
try:
    import dbfread
except ImportError:
    sys.exit(3)
t = dbfread.DBF(sys.argv[1], encoding='cp1252')
print(' '.join('%s:%s:%d:%d' % (f.name, f.type, f.length, f.decimal_count) for f in t.fields))
for r in t:
    # dbfread reads a dBASE IV memo's eight header bytes too far, as NULs.
    print('|'.join(str(v).rstrip('\x00').replace('\r\n', '<NL>') for v in r.values()))
)");

} // namespace

TEST_F(DbaseExchange, DbfreadReadsTheTableWithItsMemoAndDecimals)
{
    Add("Müller", "Köln", "12.50", "20010803", "T", QStringLiteral("Zeile 1\r\nZeile 2"));
    Add("Schulz", "Bonn", "", "", "F");
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
    const QString path = PathOf(QStringLiteral("export.dbf"));
    DbaseWriter writer(6, false, false);
    const ExportErgebnis result =
        RunExport(table->Table(), range, Columns(), writer, path, {}, nullptr);
    EXPECT_EQ(result.written, 2);
    EXPECT_FALSE(result.failed);
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("~export~.dbf"))));

    QString output;
    if (!Python(kDbfScript, {path}, output))
        GTEST_SKIP() << "no dbfread";
    EXPECT_EQ(output, u"NAME:C:30:0 ORT:C:25:0 BETRAG:N:10:2 DATUM:D:8:0 AKTIV:L:1:0 KDNR:C:9:0 "
                      u"NOTIZEN:M:10:0\n"
                      u"Müller|Köln|12.5|2001-08-03|True||Zeile 1<NL>Zeile 2\n"
                      u"Schulz|Bonn|None|None|False||None\n"_qs);

    // And back: what the reader gives is what the import converts by type.
    DbaseReader reader(false);
    ASSERT_TRUE(reader.Open(path));
    ASSERT_EQ(reader.Fields().size(), 7u);
    QStringList values;
    ASSERT_EQ(reader.Next(values), ImportReader::Step::Record);
    EXPECT_EQ(values, (QStringList{u"Müller"_qs, u"Köln"_qs, u"12.50"_qs, u"20010803"_qs, u"T"_qs,
                                   QString(), u"Zeile 1\r\nZeile 2"_qs}));
}

TEST_F(DbaseExchange, NotesOfDbase3AreTextOf254)
{
    Add("A", "B", "", "", "", QString(300, u'x'));
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
    const QString path = PathOf(QStringLiteral("drei.dbf"));
    DbaseWriter writer(5, false, false);
    EXPECT_TRUE(writer.Companions(path, Columns()).isEmpty());
    EXPECT_EQ(RunExport(table->Table(), range, Columns(), writer, path, {}, nullptr).written, 1);
    DbaseReader reader(false);
    ASSERT_TRUE(reader.Open(path));
    QStringList values;
    ASSERT_EQ(reader.Next(values), ImportReader::Step::Record);
    EXPECT_EQ(values.back(), QString(254, u'x'));
}

// The message about records lost at the file's end reads right for one record and for none.
TEST_F(DbaseExchange, AFileCutShortCountsWhatIsLeftInGoodGerman)
{
    const struct
    {
        int records, kept;
        const char16_t* said;
    } cases[] = {
        {3, 2, u"Von ihren 3 Datensätzen sind nur 2 vorhanden."},
        {2, 1, u"Von ihren 2 Datensätzen ist nur einer vorhanden."},
        {2, 0, u"Von ihren 2 Datensätzen ist keiner vorhanden."},
        {1, 0, u"Der einzige Datensatz ist nicht vorhanden."},
    };
    for (int i = 0; i < 3; ++i)
        Add("Meier", "Köln", "1", "", "T");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records * 10 + c.kept);
        RecordRange range;
        ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
        std::vector<std::uint32_t> recNos = range.RecNos();
        recNos.resize(std::size_t(c.records));
        const QString path = PathOf(QStringLiteral("cut%1%2.dbf").arg(c.records).arg(c.kept));
        DbaseWriter writer(5, false, false);
        ASSERT_EQ(RunExport(table->Table(), RecordRange(Datenbereich::Alle, recNos), Columns(),
                            writer, path, {}, nullptr)
                      .written,
                  c.records);
        {
            // Cut in the middle of the record after those kept.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            const QByteArray head = file.read(12);
            const int header = quint8(head[8]) | quint8(head[9]) << 8;
            const int length = quint8(head[10]) | quint8(head[11]) << 8;
            ASSERT_TRUE(file.resize(header + c.kept * length + length / 2));
        }
        messages.ExpectContaining(QString::fromUtf16(c.said) + u'\n' + path);
        DbaseReader cut(false);
        ASSERT_TRUE(cut.Open(path));
        QStringList values;
        int read = 0;
        while (cut.Next(values) == ImportReader::Step::Record)
            ++read;
        EXPECT_EQ(read, c.kept);
        EXPECT_TRUE(messages.Done());
    }
}

TEST_F(DbaseExchange, ADamagedSourceSaysWhatIsMissing)
{
    for (int i = 0; i < 10; ++i)
        Add("Meier", "Köln", "1", "", "T", u"Notiz"_qs);
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
    const QString path = PathOf(QStringLiteral("quelle.dbf"));
    DbaseWriter writer(6, false, false);
    ASSERT_EQ(RunExport(table->Table(), range, Columns(), writer, path, {}, nullptr).written, 10);
    const QString memo = PathOf(QStringLiteral("quelle.dbt"));
    QStringList values;

    // Cut in the middle of its records: those before the cut are read, then the user is told
    // that the others are missing, so the import ends as stopped and not as a success.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() / 2));
    }
    messages.ExpectContaining(u"Von ihren 10 Datensätzen sind nur "_qs);
    DbaseReader cut(false);
    ASSERT_TRUE(cut.Open(path));
    int read = 0;
    while (cut.Next(values) == ImportReader::Step::Record)
        ++read;
    EXPECT_GT(read, 0);
    EXPECT_LT(read, 10);
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text, text::TableIncomplete.Str()
                                                    .replace(u"%1"_qs, QString::number(read))
                                                    .replace(u"%2"_qs, u"10"_qs) +
                                                path);

    // A header that contradicts itself is refused with what is wrong with it, as the address
    // window says it; a table of another program, or with field types dBASE lacks, with the
    // version or fields the import cannot read.
    const auto withHeader = [&](int at, char value, const QString& said) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray before = file.readAll();
        QByteArray bytes = before;
        bytes[at] = value;
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        messages.ExpectContaining(said + path);
        DbaseReader damaged(false);
        EXPECT_FALSE(damaged.Open(path)) << said.toStdString();
        EXPECT_TRUE(messages.Done());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(before);
    };
    withHeader(9, char(0x7F), text::TableHeaderBeyondFile);
    withHeader(32 + 16, 0, text::TableFieldLengthWrong);
    withHeader(0, char(0x30), text::DbaseIsFoxPro.Str().arg(u"FoxPro 3.0"_qs));
    withHeader(0, char(0x04), text::DbaseVersionUnknown.Str().arg(u"0x04"_qs));
    withHeader(32 + 11, 'B', text::DbaseFieldTypeUnknown.Str().arg(u"„NAME“ (Typ B)"_qs));

    // An empty file, or one too short for a header, is no table.
    const QString empty = PathOf(QStringLiteral("leer.dbf"));
    {
        QFile file(empty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x03\x7e");
    }
    messages.ExpectContaining(text::EmptyDbfFile.Str() + u'\n' + empty);
    DbaseReader none(false);
    EXPECT_FALSE(none.Open(empty));
    EXPECT_TRUE(messages.Done());

    // Without its memo file the source is refused, naming the memo file as the table's and why
    // nothing is imported.
    QFile::remove(memo);
    messages.ExpectContaining(text::ImportMemoMissing.Str() + memo + u'\n' +
                              text::ImportMemoMissingConsequence.Str());
    DbaseReader noMemo(false);
    EXPECT_FALSE(noMemo.Open(path));
}

// A table another dBASE program wrote in a DOS code page names it in its language driver, and its
// texts are read in that code page; with no code page named, or a Windows one, they are read as
// the Windows code page.
TEST_F(DbaseExchange, TextsAreReadInTheCodePageTheTableNames)
{
    struct Case
    {
        std::uint8_t driver;
        const char* bytes;
        QString read;
    };
    const Case cases[] = {
        {0x02, "Wei\xE1 G\x84rtnerweg", u"Weiß Gärtnerweg"_qs}, // 850
        {0x01, "Wei\xE1 G\x84rtnerweg", u"Weiß Gärtnerweg"_qs}, // 437
        {0x64, "\x9F\xA0\xE7", u"čáš"_qs},                      // 852
        {0x65, "\x8C\xAE\xE1\xAA\xA2\xA0", u"Москва"_qs},       // 866
        {0x00, "Wei\xE1", u"Weiá"_qs},                          // none: as stored
        {0x57, "Wei\xDF G\xE4rtnerweg", u"Weiß Gärtnerweg"_qs}, // Windows-1252
        {0xC8, "Wei\xDF", u"Weiß"_qs},                          // Windows-1250: as now
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.driver));
        const QString path = PathOf(QStringLiteral("dos%1.dbf").arg(int(c.driver)));
        dbase::CreateOptions options;
        options.language = c.driver;
        auto created = dbase::Table::Create(path.toStdString(),
                                            {{"NAME", dbase::FieldType::Character, 30}}, options);
        ASSERT_TRUE(created);
        (*created)->Blank();
        ASSERT_FALSE((*created)->Record().SetText(0, c.bytes));
        ASSERT_FALSE((*created)->Append());
        (*created).reset();
        DbaseReader reader(false);
        ASSERT_TRUE(reader.Open(path));
        QStringList values;
        ASSERT_EQ(reader.Next(values), ImportReader::Step::Record);
        EXPECT_EQ(values.value(0).trimmed(), c.read);
    }
}

// A memo field pointing past the end of its memo file: the record is imported without that text,
// and the closing message says so, naming the field, the record and the memo file, instead of
// reporting a success.
TEST_F(DbaseExchange, AMemoThatCannotBeReadIsToldWithItsFile)
{
    const QString path = PathOf(QStringLiteral("badmemo.dbf"));
    const QString memo = PathOf(QStringLiteral("badmemo.dbt"));
    {
        dbase::CreateOptions options;
        options.memoFormat = dbase::MemoFormat::DBase3;
        auto created = dbase::Table::Create(
            path.toStdString(),
            {{"NAME", dbase::FieldType::Character, 20}, {"NOTIZ", dbase::FieldType::Memo, 10}},
            options);
        ASSERT_TRUE(created);
        for (const char* name : {"Meier", "Schulz", "Bauer"}) {
            (*created)->Blank();
            ASSERT_FALSE((*created)->Record().SetText(0, name));
            ASSERT_FALSE((*created)->Record().SetMemo(1, std::string(name) + " notiert"));
            ASSERT_FALSE((*created)->Append());
        }
    }
    // The first and the last record name block 9999 of a memo file of a few blocks.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray head = file.read(12);
        const int header = quint8(head[8]) | quint8(head[9]) << 8;
        const int length = quint8(head[10]) | quint8(head[11]) << 8;
        for (int record : {0, 2}) {
            ASSERT_TRUE(file.seek(header + record * length + 1 + 20));
            ASSERT_EQ(file.write("      9999"), 10);
        }
    }
    ASSERT_TRUE(QFile::exists(memo));

    DbaseReader reader(false);
    ASSERT_TRUE(reader.Open(path));
    const ImportErgebnis result = RunImport(*table, mask, reader, {{0, 0}, {1, 1}}, {}, nullptr);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(result.imported, 3);
    dbase::Table& t = table->Table();
    ASSERT_FALSE(t.Go(2));
    EXPECT_EQ(t.Record().Text(1), "Schulz notiert");
    ASSERT_FALSE(t.Go(1));
    EXPECT_EQ(t.Record().Text(0), "Meier");
    EXPECT_EQ(t.Record().Text(1), "");
    EXPECT_TRUE(ImportFellShort(result));
    EXPECT_EQ(ImportMessage(result),
              u"Import beendet. Es wurden 3 Datensätze importiert.\n"
              u"Bei 2 Datensätzen konnten Memotexte nicht gelesen werden, zuerst im Feld „Notiz“ "
              u"des Datensatzes 1 der Datei; sie wurden ohne diese Texte importiert. Die "
              u"Memodatei ist beschädigt:\n"_qs +
                  QDir::toNativeSeparators(memo));

    // One such record is told in the singular; a memo field left unbound is no loss.
    DbaseReader again(false);
    ASSERT_TRUE(again.Open(path));
    QStringList values;
    ASSERT_EQ(again.Next(values), ImportReader::Step::Record);
    EXPECT_EQ(again.UnreadFrom(1), memo);
    EXPECT_TRUE(again.UnreadFrom(0).isEmpty());
    ImportErgebnis one;
    one.completed = true;
    one.imported = 1;
    one.unread = 1;
    one.firstUnreadRecord = 1;
    one.firstUnreadField = u"Notiz"_qs;
    one.unreadFile = memo;
    EXPECT_TRUE(ImportMessage(one).contains(u"Bei einem Datensatz konnte der Memotext des "
                                            u"Feldes „Notiz“ (Datensatz 1 der Datei) nicht "
                                            u"gelesen werden"_qs));
    DbaseReader unbound(false);
    ASSERT_TRUE(unbound.Open(path));
    EXPECT_FALSE(ImportFellShort(RunImport(*table, mask, unbound, {{0, 0}}, {}, nullptr)));
}
