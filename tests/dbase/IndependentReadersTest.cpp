// Other programs read what we write, and we read what another writer made.
#include "TableFixture.h"
#include "dbase/TableIndex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace dbase;
using dbasetest::TableTest;

namespace {

// The record numbers of a tag in its order.
std::vector<std::uint32_t> TagOrder(Table& table, const char* name)
{
    // A missing index or tag fails an expectation and leaves the list empty, so the caller's
    // comparison fails too instead of a null being followed. The checks are EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    std::vector<std::uint32_t> order;
    ProductionIndex* index = ProductionIndexOf(table);
    EXPECT_TRUE(index && index->FindTag(name)) << name;
    if (index && index->FindTag(name)) {
        // The callback returns true to keep the walk going to its end; the false before it asks
        // for the forward direction.
        EXPECT_FALSE(index->Walk(*index->FindTag(name), false, [&](std::string_view, auto recNo) {
            order.push_back(recNo);
            return true;
        }));
    }
    return order;
}

// Runs an outside program to its end and gives back its output as lines. Empty lines are dropped,
// the one after the last newline among them, so expected lists hold only lines with text. A failed
// run is recorded, yet whatever was printed is still returned.
QStringList RunReader(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // This also fails when the program could not be started, not only after 30 seconds.
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The literals here are UTF-8, while the tables hold one byte per character: "ü" goes in as two
// bytes and comes out as the single byte 0xFC. Umlauts and ß have the same codes in cp1252, which
// the dbfread scripts decode with.
std::string Latin1(const char* utf8)
{
    return QString::fromUtf8(utf8).toLatin1().toStdString();
}

// Fields are set by position, so the sample table must keep the order name, amount, date, logical,
// memo. A failed ASSERT leaves only this helper: the test is marked as failed, but the caller goes
// on.
void AddRecord(Table& table, const std::string& name, const char* amount, const char* date,
               bool active, const std::string& memo)
{
    table.Blank();
    ASSERT_FALSE(table.Record().SetText(0, name));
    ASSERT_FALSE(table.Record().SetText(1, amount));
    ASSERT_FALSE(table.Record().SetText(2, date));
    ASSERT_FALSE(table.Record().SetLogical(3, active));
    ASSERT_FALSE(table.Record().SetMemo(4, memo));
    ASSERT_FALSE(table.Append());
}

} // namespace

TEST_F(TableTest, DbfreadReadsOurRecords)
{
    const auto path = PathOf("export.dbf");
    {
        auto table = CreateTable(path);
        AddRecord(*table, Latin1("Müller-Lüdenscheidt"), "1234.5", "19991231", true, "kurz");
        AddRecord(*table, "Gelöscht", "1", "", false, "");
        // Delete acts on the record just appended. The reader must then skip it: three records are
        // written, but a length of 2 and two data lines are expected.
        ASSERT_FALSE(table->Delete());
        AddRecord(*table, Latin1("Straße"), "-0.25", "20240229", false, std::string(3000, 'q'));
    }
    // The table went out of scope above, so its files are closed before another program opens
    // them. The first line printed describes the header; its language driver 87 is 0x57 in
    // decimal.
    const QString script =
        "import dbfread, sys\n"
        "t = dbfread.DBF(sys.argv[1], encoding='cp1252')\n"
        "print(t.dbversion, len(t), t.header.language_driver)\n"
        "for r in t:\n"
        "    print('|'.join(str(r[f]) for f in ('NAME','BETRAG','GEBOREN','AKTIV')))\n";
    const auto lines = RunReader("/usr/bin/python3", {"-c", script, QString::fromStdString(path)});
    EXPECT_EQ(lines, (QStringList{"dBASE IV with memo 2 87",
                                  QString::fromUtf8("Müller-Lüdenscheidt|1234.5|1999-12-31|True"),
                                  QString::fromUtf8("Straße|-0.25|2024-02-29|False")}));
}

TEST_F(TableTest, DbfreadReadsACutTableOnceARecordIsAppended)
{
    const auto path = PathOf("kurz.dbf");
    // Kept outside the block because the file is cut only after the table is closed.
    int recordLength = 0;
    {
        auto table = CreateTable(path);
        for (const char* name : {"Erster", "Zweiter", "Dritter"})
            AddRecord(*table, name, "1", "20240229", true, name);
        recordLength = table->RecordLength();
    }
    // The last record and the end-of-file mark are lost: nothing of them is left to keep.
    const qint64 size = QFileInfo(QString::fromStdString(path)).size();
    // One record length plus one byte for the end mark comes off, so the file ends exactly behind
    // the second record.
    ASSERT_TRUE(QFile::resize(QString::fromStdString(path), size - recordLength - 1));
    {
        auto table = OpenTable(path);
        // The count must follow what the file still holds, 2, although three records were
        // appended.
        ASSERT_EQ(table->RecCount(), 2u);
        AddRecord(*table, "Neuer", "2", "20250101", false, "neu");
    }
    // dbfread counts a memo block's own eight bytes into the text: they come as trailing zeros.
    const QString script = "import dbfread, sys\n"
                           "for r in dbfread.DBF(sys.argv[1], encoding='cp1252'):\n"
                           "    print(r['NAME'], r['NOTIZ'].rstrip('\\0'))\n";
    // The new record takes the place of the lost third one, so "Dritter" must not show up and
    // "Neuer" must come directly after "Zweiter".
    EXPECT_EQ(RunReader("/usr/bin/python3", {"-c", script, QString::fromStdString(path)}),
              (QStringList{"Erster Erster", "Zweiter Zweiter", "Neuer neu"}));
}

TEST_F(TableTest, DbfDumpReadsOurMemos)
{
    // Both memo formats must give the same output. Each pass has its own file name, so the second
    // does not meet the files of the first.
    for (auto format : {MemoFormat::DBase4, MemoFormat::DBase3}) {
        const auto path = PathOf(format == MemoFormat::DBase4 ? "vier.dbf" : "drei.dbf");
        // The text grows to 3490 characters, which needs seven of dBASE III's 512-byte blocks, so
        // the reader must join several. It ends with a space that has to survive as well.
        std::string longMemo;
        for (int i = 0; i < 400; ++i)
            longMemo.append("Zeile").append(std::to_string(i)).append(" ");
        {
            CreateOptions options;
            options.memoFormat = format;
            auto table = CreateTable(path, dbasetest::SampleFields(), options);
            AddRecord(*table, "A", "1", "", true, "Erste Notiz");
            AddRecord(*table, "B", "2", "", true, longMemo);
            AddRecord(*table, "C", "3", "", true, "");
            // A changed memo moves to new blocks; the reader must follow the record.
            ASSERT_FALSE(table->Go(1));
            ASSERT_FALSE(table->Record().SetMemo(4, "Zweite Fassung"));
            ASSERT_FALSE(table->Change());
        }
        // The empty memo of record C still gives the line "C|", which the splitting into lines
        // keeps because it is not empty.
        const auto lines = RunReader("/usr/bin/dbf_dump", {"--fs", "|", "--fields", "NAME,NOTIZ",
                                                           QString::fromStdString(path)});
        EXPECT_EQ(lines,
                  (QStringList{"A|Zweite Fassung", "B|" + QString::fromStdString(longMemo), "C|"}));
    }
}

TEST_F(TableTest, ReadsAndExtendsATableOfAnotherWriter)
{
    // Table, memo and index files are copied under one base name, since the test appends a record
    // and must leave the stored originals unchanged.
    const QString source = QStringLiteral(TOLVARIN_TEST_DATA "/tdbf/kunden.");
    for (const char* extension : {"dbf", "dbt", "mdx"})
        ASSERT_TRUE(QFile::copy(source + extension, m_dir.filePath("kunden.") + extension));
    const auto path = PathOf("kunden.dbf");
    {
        auto table = OpenTable(path, {.productionIndex = OpenProductionIndex()});
        ASSERT_TRUE(table);
        EXPECT_EQ(table->LanguageDriver(), 0x57);
        // Its index: an ascending tag in byte order and a descending one over an expression.
        EXPECT_EQ(TagOrder(*table, "NAME_TAG"), (std::vector<std::uint32_t>{1, 3, 2}));
        EXPECT_EQ(TagOrder(*table, "ORT_TAG"), (std::vector<std::uint32_t>{1, 2, 3}));
        EXPECT_EQ(table->Version(), version::DBase4Memo);
        ASSERT_EQ(table->RecCount(), 3u);
        // This reference stays on the table's current record, so after each Go the same r shows
        // the new one.
        const auto& r = table->Record();
        ASSERT_FALSE(table->Go(1));
        EXPECT_EQ(r.Text(*table->FieldIndex("NAME")), Latin1("Müller"));
        EXPECT_EQ(r.Text(*table->FieldIndex("ORT")), Latin1("Köln"));
        EXPECT_EQ(r.Number(*table->FieldIndex("BETRAG")), 12.5);
        EXPECT_EQ(r.Memo(*table->FieldIndex("NOTIZ")), Latin1("Erste Zeile\r\nZweite Zeile mit ß"));
        EXPECT_EQ(r.Logical(*table->FieldIndex("AKTIV")), true);
        EXPECT_EQ(r.DateValue(*table->FieldIndex("SEIT")), (Date{2021, 3, 14}));
        ASSERT_FALSE(table->Go(2));
        EXPECT_EQ(r.Memo(*table->FieldIndex("NOTIZ")), std::string(700, 'x'));
        EXPECT_EQ(r.Logical(*table->FieldIndex("AKTIV")), false);
        ASSERT_FALSE(table->Go(3));
        EXPECT_EQ(r.Memo(*table->FieldIndex("NOTIZ")), "");
        // A blank date must read as no value at all, not as some zero date.
        EXPECT_EQ(r.DateValue(*table->FieldIndex("SEIT")), std::nullopt);

        table->Blank();
        ASSERT_FALSE(table->Record().SetText(*table->FieldIndex("NAME"), "Neu"));
        ASSERT_FALSE(table->Record().SetMemo(*table->FieldIndex("NOTIZ"), "von uns"));
        ASSERT_FALSE(table->Append());
        // "Neu" sorts after "Müller" by its first letter and before the names of records 3 and 2,
        // so the new record 4 lands in second place.
        EXPECT_EQ(TagOrder(*table, "NAME_TAG"), (std::vector<std::uint32_t>{1, 4, 3, 2}));
    }
    // The index kept up by us still reads for the other side.
    QStringList walked;
    // Only the part after the last space of each line is kept as the record number, so spaces
    // within a key do no harm.
    for (const QString& line : RunReader(
             "/usr/bin/index_dump", {QString::fromStdString(PathOf("kunden.mdx")), "NAME_TAG"}))
        walked << line.section(' ', -1).trimmed();
    EXPECT_EQ(walked, (QStringList{"1", "4", "3", "2"}));
    const auto lines = RunReader(
        "/usr/bin/dbf_dump", {"--fs", "|", "--fields", "NAME,NOTIZ", QString::fromStdString(path)});
    ASSERT_EQ(lines.size(), 5); // the first memo holds a line break
    EXPECT_EQ(lines[2], "Schmidt|" + QString(700, 'x'));
    EXPECT_EQ(lines[4], "Neu|von uns");
}

// Free Pascal's TDbf opens a table of ours for writing, finds every tag, filtered ones included,
// and walks each in our order. (Its UPPER() spoils its heap for texts of 29 characters and more,
// its own files' too, so the names here are shorter.)
TEST_F(TableTest, TdbfOpensOurTableAndWalksItsFilteredTags)
{
    // The program prints one line per tag: its name, a colon and the physical record numbers in
    // walking order. ShowDeleted must be on, or the deleted record that DEL_TAG holds would not be
    // seen.
    const QString program = QStringLiteral(R"(program walk;
{$mode objfpc}{$H+}
uses SysUtils, db, dbf;
var
  t: TDbf;
  i: Integer;
  line: string;
begin
  t := TDbf.Create(nil);
  t.FilePathFull := ExtractFilePath(ParamStr(1));
  t.TableName := ExtractFileName(ParamStr(1));
  t.ShowDeleted := True;
  t.Open;
  for i := 0 to t.Indexes.Count - 1 do
  begin
    t.IndexName := t.Indexes[i].IndexFile;
    line := t.IndexName + ':';
    t.First;
    while not t.EOF do
    begin
      line := line + ' ' + IntToStr(t.PhysicalRecNo);
      t.Next;
    end;
    WriteLn(line);
  end;
  t.Close;
  t.Free;
end.
)");
    const QString source = m_dir.filePath("walk.pas");
    {
        // The block closes the file, so the whole source is on disk before the compiler reads it.
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(program.toUtf8());
    }
    ASSERT_TRUE(QFile::exists("/usr/bin/fpc")) << "Free Pascal comes with the test packages";
    QProcess compiler;
    // The -FE option sends the executable to the temporary folder, where the test later starts it
    // as "walk".
    compiler.start("/usr/bin/fpc", {"-FE" + m_dir.path(), source});
    ASSERT_TRUE(compiler.waitForFinished(120000));
    ASSERT_EQ(compiler.exitCode(), 0) << compiler.readAllStandardOutput().toStdString();

    const auto path = PathOf("kunden.dbf");
    {
        CreateOptions options;
        options.productionIndex = BuildProductionIndex({
            {"DEL_TAG", "NUMER", "DELETED()"},
            {"NR_TAG", "NUMER", ".NOT.DELETED()"},
            {"NAME_", "UPPER(SUBSTR(NAME,1,20))", ".NOT.DELETED()"},
            {"BETRAG", "BETRAG"},
        });
        auto table = CreateTable(path, dbasetest::SampleFields(), options);
        int number = 0;
        for (const char* name : {"Schwarz", "Adler", "Özdemir", "Bauer", "Zander"}) {
            // The amounts fall from 10 to 6 as the record numbers rise, so the ascending BETRAG
            // tag must walk 5 4 3 2 1.
            AddRecord(*table, Latin1(name), std::to_string(10 - number).c_str(), "", true, "");
            // AddRecord leaves field 5 alone, so the number comes in by a second step, "00000001"
            // for the first record. The tags keyed on NUMER thus go through a change of key as
            // well as an append.
            ASSERT_FALSE(table->Record().SetText(5, "0000000" + std::to_string(++number)));
            ASSERT_FALSE(table->Change());
        }
        // Deleting record 4 (Bauer) must move it from NR_TAG and NAME_ to DEL_TAG, while the
        // unfiltered BETRAG keeps it. In NAME_, record 3 comes last because the byte of "Ö" is
        // above that of "Z".
        ASSERT_FALSE(table->Go(4));
        ASSERT_FALSE(table->Delete());
    }
    // Each of a few openings: a heap spoilt by a read shows only now and then.
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        // TDbf evaluates no FOR expression: it walks what the tags hold.
        EXPECT_EQ(
            RunReader(m_dir.filePath("walk"), {QString::fromStdString(path)}),
            (QStringList{"DEL_TAG: 4", "NR_TAG: 1 2 3 5", "NAME_: 2 1 5 3", "BETRAG: 5 4 3 2 1"}));
    }
}
