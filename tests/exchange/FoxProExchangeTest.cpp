// FoxPro exchange through our engine: exports that another program reads back with their memos,
// a 3.0 table of types we never write, and a damaged memo file that imports nothing.
#include "ExchangeFixture.h"
#include "addressfile/range/RecordRange.h"
#include "exchange/ExportLauf.h"
#include "exchange/dao/DaoReader.h"
#include "exchange/dao/DaoWriter.h"
#include "exchange/dao/FoxProTabelle.h"
#include "resources/texts/AddressFile.h"

#include <QFile>
#include <QtEndian>

namespace {

// Prints the version, the field names and then one line for each record. repr escapes the line
// breaks inside a memo, so a record never spreads over two lines. Exit code 3 tells Python() that
// dbfread is not installed.
const QString kDbfreadScript = QStringLiteral(R"(
import sys
try:
    import dbfread
except ImportError:
    sys.exit(3)
table = dbfread.DBF(sys.argv[1])
print(table.dbversion)
print('|'.join(table.field_names))
for r in table:
    print('|'.join(repr(v) for v in r.values()))
)");

// Runs each of its tests once per FoxPro version, with the version as the test parameter.
class FoxProExchange : public ExchangeTest,
                       public ::testing::WithParamInterface<dbase::FoxProVersion>
{
protected:
    // Makes a new backend on each call, because a writer or reader takes ownership of the one it
    // is given.
    std::unique_ptr<FoxProTabelle> Backend() const
    {
        return std::make_unique<FoxProTabelle>(GetParam());
    }
};

// Replaces what the file held before. The file is closed when the function returns, so the bytes
// are on hand for whoever opens the path next. A failed ASSERT ends this helper, not the calling
// test.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The lowest bytes of the value, least significant first: Le(520, 2) gives 08 02.
QByteArray Le(qint64 value, int bytes)
{
    QByteArray out(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        out[i] = char(value >> (8 * i) & 0xFF);
    return out;
}

// A FoxPro 3.0 table as its own program lays it out: a whole number, currency, date and time, a
// double and a memo, with the 263 bytes after the descriptors and the nulls' system field.
// Its texts in Windows-1252 (code page mark 0x03) or in the DOS code page 850 (0x02).
void WriteFoxPro3(const QString& path, const QString& memoPath, bool damagedMemo,
                  char codePage = 0x03)
{
    const bool dos = codePage == 0x02;
    struct Column
    {
        const char* name;
        char type;
        int length;
    };
    const std::vector<Column> columns{{"NAME", 'C', 20},     {"NUMMER", 'I', 4}, {"BETRAG", 'Y', 8},
                                      {"ZEIT", 'T', 8},      {"WERT", 'B', 8},   {"NOTIZ", 'M', 4},
                                      {"_NullFlags", '0', 1}};
    // Starts at 1 for the deletion mark before the first field; with the columns above the record
    // is 1 + 53 = 54 bytes long.
    int recordLength = 1;
    for (const Column& c : columns)
        recordLength += c.length;
    // With seven columns this is 32 + 224 + 1 + 263 = 520, which is also where the first record
    // starts.
    const int headerLength = 32 + 32 * int(columns.size()) + 1 + 263;
    QByteArray header(headerLength, '\0');
    header[0] = char(0x30);
    header[1] = char(124);
    header[2] = char(5);
    header[3] = char(17);
    header.replace(4, 4, Le(1, 4));
    header.replace(8, 2, Le(headerLength, 2));
    header.replace(10, 2, Le(recordLength, 2));
    // Marks the table as having a memo file.
    header[28] = char(0x02);
    header[29] = codePage;
    // The descriptors begin after the 32 bytes of the file header, and the field offsets begin
    // after the deletion mark: NAME at 1, NUMMER at 21, BETRAG at 25, and so on up to _NullFlags
    // at 53.
    int at = 32, offset = 1;
    for (const Column& c : columns) {
        header.replace(at, int(qstrlen(c.name)), c.name);
        header[at + 11] = c.type;
        header.replace(at + 12, 4, Le(offset, 4));
        header[at + 16] = char(c.length);
        // 0x05 marks the null flags as a system column with binary content; readers are expected
        // to hide it from the field list.
        header[at + 18] = char(c.type == '0' ? 0x05 : 0x00);
        offset += c.length;
        at += 32;
    }
    header[at] = '\x0D';
    // The blank is the mark of a record that is not deleted. What follows must match the columns
    // in order and length, as nothing in the record separates the fields.
    QByteArray record(" ");
    record += QByteArray(dos ? "M\x81ller" : "M\xfcller").leftJustified(20, ' ');
    record += Le(4711, 4);
    record += Le(123456700, 8);                // 12345.67 in ten-thousandths
    record += Le(2452125, 4) + Le(3600000, 4); // 3 August 2001, one in the morning
    double value = 0.125;
    // The double is stored as its bit pattern, so it is copied into an integer of the same size
    // before Le lays out the bytes.
    quint64 bits = 0;
    std::memcpy(&bits, &value, 8);
    record += Le(qint64(bits), 8);
    record += Le(8, 4); // the memo's block, right after the header of 512 bytes
    record += '\0';
    Write(path, header + record + '\x1A');

    // Unlike the table, the memo file counts with the most significant byte first. Bytes 0 to 3
    // name the next free block, 10, and bytes 6 and 7 the block size, 0x0040 = 64. The memo at
    // block 8 thus starts at 8 * 64 = 512 and its 128 bytes fill blocks 8 and 9.
    QByteArray memo(512, '\0');
    memo.replace(0, 4, QByteArray("\x00\x00\x00\x0A", 4));
    memo[6] = char(0x00);
    memo[7] = char(0x40);
    // The literals are split after the escape because the "e" that follows would otherwise be read
    // as another hex digit.
    const QByteArray text(dos ? "Gr\x81\xe1"
                                "e aus Ulm"
                              : "Gr\xfc\xdf"
                                "e aus Ulm");
    // Type 1 stands for text, then come the length and the text. The lengths are given to
    // QByteArray because these bytes contain zeros.
    QByteArray block = QByteArray("\x00\x00\x00\x01", 4);
    // The damaged length claims about 2 GB in a file of 640 bytes; all else in both files stays
    // valid.
    const quint32 length = damagedMemo ? 0x7FFFFFFF : quint32(text.size());
    char be[4];
    qToBigEndian(length, be);
    block += QByteArray(be, 4) + text;
    block = block.leftJustified(128, '\0');
    Write(memoPath, memo + block);
}

} // namespace

TEST_P(FoxProExchange, AnotherProgramReadsTheExportWithItsMemos)
{
    Add("Müller", "Köln", "12.50", "20010803", "T",
        QStringLiteral("Grüße\r\n") + QString(300, u'x'));
    Add("Straße", "Ulm", "", "", "F");
    const QString path = PathOf(QStringLiteral("AUSGABE.DBF"));
    // An older table of that name with its index: both make way.
    Write(path, "older file");
    Write(PathOf(QStringLiteral("AUSGABE.CDX")), "older index");
    DaoWriter writer(Backend(), false, false);
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
    const ExportErgebnis result =
        RunExport(table->Table(), range, Columns(), writer, path, {}, nullptr);
    EXPECT_EQ(result.written, 2);
    EXPECT_FALSE(result.failed);
    // The pattern also takes in hidden files, so a leftover of the export under this name would
    // show up. The old index must be gone and the memo file present.
    EXPECT_EQ(QDir(m_dir.path()).entryList({u"AUSGABE*"_qs}, QDir::Files | QDir::Hidden),
              (QStringList{u"AUSGABE.DBF"_qs, u"AUSGABE.FPT"_qs}));

    QString output;
    // A script that fails for another reason has already recorded a failure, so the skip does not
    // hide it.
    if (!Python(kDbfreadScript, {path}, output))
        GTEST_SKIP() << "no dbfread";
    const QStringList lines = output.split(u'\n');
    // Version, field names and two records, so the indexes up to 3 below exist.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], GetParam() == dbase::FoxProVersion::FoxPro3
                            ? u"Visual FoxPro"_qs
                            : u"FoxPro 2.x (or earlier) with memo"_qs);
    // The reader shows the null flags of 3.0 as a field of their own.
    EXPECT_EQ(lines[1], GetParam() == dbase::FoxProVersion::FoxPro3
                            ? u"NAME|ORT|BETRAG|DATUM|AKTIV|KDNR|NOTIZEN|_NullFlags"_qs
                            : u"NAME|ORT|BETRAG|DATUM|AKTIV|KDNR|NOTIZEN"_qs);
    // Compares the beginning only, since 3.0 adds the null flags after the memo. KDNR was never
    // filled and reads as an empty text.
    EXPECT_TRUE(lines[2].startsWith(
        u"'Müller'|'Köln'|12.5|datetime.date(2001, 8, 3)|True|''|'Grüße\\r\\n"_qs +
        QString(300, u'x') + u"'"_qs))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(u"'Straße'|'Ulm'|"_qs)) << lines[3].toStdString();
}

TEST_P(FoxProExchange, ExportAndImportAgreeOnEveryValue)
{
    Add("Müller", "Köln", "12.50", "20010803", "T", QStringLiteral("Notiz"));
    const QString path = PathOf(QStringLiteral("zurueck.dbf"));
    Write(PathOf(QStringLiteral("zurueck.cdx")), "someone else's");
    DaoWriter writer(Backend(), false, false);
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
    ASSERT_EQ(RunExport(table->Table(), range, Columns(), writer, path, {}, nullptr).written, 1);
    // A new target leaves a file of its name alone.
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("zurueck.cdx"))));
    DaoReader reader(Backend(), false);
    ASSERT_TRUE(reader.Open(path));
    QStringList values;
    ASSERT_EQ(reader.Next(values), ImportReader::Step::Record);
    // Values come back in the reader's form, not the stored one: "12.50" as 12.5 and "T" as "Ja".
    // The replace turns the last digit of the date into 3, giving 20010803. KDNR, the sixth value,
    // is left out.
    EXPECT_EQ(values.mid(0, 5), (QStringList{u"Müller"_qs, u"Köln"_qs, u"12.5"_qs,
                                             u"20010801"_qs.replace(7, 1, u'3'), u"Ja"_qs}));
    // The memo is last for both versions, so the null flags of 3.0 are not handed on as a value.
    EXPECT_EQ(values.last(), u"Notiz"_qs);
}

INSTANTIATE_TEST_SUITE_P(Versions, FoxProExchange,
                         ::testing::Values(dbase::FoxProVersion::FoxPro2,
                                           dbase::FoxProVersion::FoxPro3));

// Also when its code page mark names the DOS code page its texts are in.
TEST_F(ExchangeTest, ReadsAFoxPro3TableOfTypesWeNeverWrite)
{
    // Both passes write the same two files anew and expect the same texts: "ü" is 0xFC under mark
    // 0x03 and 0x81 under 0x02.
    for (const char codePage : {char(0x03), char(0x02)}) {
        SCOPED_TRACE(int(codePage));
        const QString path = PathOf(QStringLiteral("fremd.dbf"));
        WriteFoxPro3(path, PathOf(QStringLiteral("fremd.fpt")), false, codePage);
        DaoReader reader(std::make_unique<FoxProTabelle>(dbase::FoxProVersion::FoxPro3), false);
        ASSERT_TRUE(reader.Open(path));
        QStringList names;
        for (const Quellfeld& field : reader.Fields())
            names << field.name;
        EXPECT_EQ(names, (QStringList{u"NAME"_qs, u"NUMMER"_qs, u"BETRAG"_qs, u"ZEIT"_qs,
                                      u"WERT"_qs, u"NOTIZ"_qs}));
        QStringList values;
        ASSERT_EQ(reader.Next(values), ImportReader::Step::Record);
        // The time of day in ZEIT is dropped and only its date is kept.
        EXPECT_EQ(values, (QStringList{u"Müller"_qs, u"4711"_qs, u"12345.67"_qs, u"20010803"_qs,
                                       u"0.125"_qs, u"Grüße aus Ulm"_qs}));
        EXPECT_EQ(reader.Next(values), ImportReader::Step::End);
    }
}

TEST_F(ExchangeTest, ADamagedFoxProMemoImportsNothing)
{
    const QString path = PathOf(QStringLiteral("kaputt.dbf"));
    WriteFoxPro3(path, PathOf(QStringLiteral("kaputt.fpt")), true);
    // Must be announced before Open, which is where the message appears; TearDown checks that it
    // was shown.
    messages.ExpectContaining(text::FileCannotBeOpened.Str().trimmed());
    DaoReader reader(std::make_unique<FoxProTabelle>(dbase::FoxProVersion::FoxPro3), false);
    EXPECT_FALSE(reader.Open(path));
    QStringList values;
    // After a failed Open the reader delivers no record, although the table file itself holds a
    // valid one.
    EXPECT_EQ(reader.Next(values), ImportReader::Step::End);
}
