#include "ExchangeFixture.h"
#include "addressfile/range/RecordRange.h"
#include "exchange/ExportLauf.h"
#include "exchange/ImportLauf.h"
#include "exchange/TextReader.h"
#include "exchange/TextWriter.h"
#include "exchange/WizardSeiten.h"
#include "resources/texts/Exchange.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QStringEncoder>

using TextExchange = ExchangeTest;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

std::vector<QStringList> ReadRecords(const QString& path, int code, const Textoptionen& options,
                                     QStringList* names = nullptr)
{
    TextReader reader(code, options);
    std::vector<QStringList> records;
    if (!reader.Open(path))
        return records;
    if (names)
        for (const Quellfeld& field : reader.Fields())
            *names << field.name;
    QStringList values;
    while (reader.Next(values) == ImportReader::Step::Record)
        records.push_back(values);
    return records;
}

const QString kCsvScript = QStringLiteral(R"(
import csv, sys
with open(sys.argv[1], newline='', encoding='cp1252') as f:
    for row in csv.reader(f, delimiter=sys.argv[2]):
        print('|'.join(v.replace('\r\n', '<NL>').replace('\n', '<NL>') for v in row))
)");

} // namespace

TEST_F(TextExchange, WordMergeDataIsReadByPythonsCsv)
{
    Add("Meier; \"Sohn\"", "Köln", "1234.50", "20010803", "T",
        QStringLiteral("Zeile 1\r\nZeile 2"));
    Add("Schulz", "Bonn", "", "", "F");
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
    const QString path = PathOf(QStringLiteral("merge.doc"));
    TextWriter writer(23, Textoptionen::PresetFor(23), false);
    const ExportErgebnis result = RunExport(table->Table(), range, Columns(), writer, path,
                                            QStringLiteral("Export"), nullptr);
    EXPECT_EQ(result.written, 2);
    EXPECT_FALSE(result.failed);

    QString output;
    if (!Python(kCsvScript, {path, QStringLiteral("\t")}, output))
        GTEST_SKIP() << "no Python";
    EXPECT_EQ(output, u"NAME|ORT|BETRAG|DATUM|AKTIV|KDNR|NOTIZEN\n"
                      u"Meier; \"Sohn\"|Köln|1.234,50|03.08.2001|Ja||Zeile 1<NL>Zeile 2\n"
                      u"Schulz|Bonn|||Nein||\n"_qs);
}

TEST_F(TextExchange, WithoutDelimiterSeparatorsInValuesBecomeBlanks)
{
    Add("A;B", "Ort", "1", "", "T", QStringLiteral("x\r\ny"));
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
    const QString path = PathOf(QStringLiteral("plain.txt"));
    Textoptionen options = Textoptionen::PresetFor(21);
    options.ascii = false;
    TextWriter writer(21, options, false);
    RunExport(table->Table(), range, Columns(), writer, path, {}, nullptr);
    EXPECT_EQ(ReadAll(path), QByteArray("A B;Ort;1,00;;Ja;;x y"));
}

// The range is fixed before the run without reading its records (the marked rows of a table
// view): a record another user deleted meanwhile is passed over.
TEST_F(TextExchange, ARecordDeletedSinceTheRangeWasTakenIsNotExported)
{
    Add("Erster", "Ort", "1", "", "T");
    Add("Zweiter", "Ort", "2", "", "T");
    const RecordRange range(Datenbereich::Markierte, {2, 1});
    ASSERT_FALSE(table->Table().Go(2));
    ASSERT_FALSE(table->Table().Delete());
    const QString path = PathOf(QStringLiteral("marked.txt"));
    TextWriter writer(21, Textoptionen::PresetFor(21), false);
    const ExportErgebnis result =
        RunExport(table->Table(), range, Columns(), writer, path, {}, nullptr);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.written, 1);
    EXPECT_TRUE(ReadAll(path).contains("Erster"));
    EXPECT_FALSE(ReadAll(path).contains("Zweiter"));
}

TEST_F(TextExchange, FixedLengthKeepsEveryColumnsWidth)
{
    Add("Ä", "Ort", "9999999.99", "", "F");
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
    const QString path = PathOf(QStringLiteral("fixed.txt"));
    Textoptionen options = Textoptionen::PresetFor(21);
    options.fieldSeparator = Textoptionen::kFixedLength;
    TextWriter writer(21, options, false);
    std::vector<ExportSpalte> columns = Columns();
    columns.resize(5);
    RunExport(table->Table(), range, columns, writer, path, {}, nullptr);
    const QByteArray bytes = ReadAll(path);
    // 30 + 25 + 10 (grouping dropped to fit) + 10 (an empty date as wide as today's) + 4
    EXPECT_EQ(bytes.size(), 79);
    EXPECT_EQ(bytes.at(0), char(0x8E)); // Ä in the DOS code page
    EXPECT_EQ(bytes.mid(55, 10), QByteArray("9999999,99"));
    EXPECT_TRUE(bytes.endsWith("Nein"));
}

TEST_F(TextExchange, ReadsWhatPythonsCsvWrites)
{
    const QString path = PathOf(QStringLiteral("sheet.csv"));
    QString output;
    const QString script = QStringLiteral(R"(
import csv, sys
with open(sys.argv[1], 'w', newline='', encoding='utf-8') as f:
    w = csv.writer(f, delimiter=';')
    w.writerow(['Name', 'Ort', ''])
    w.writerow(['Łukasz "Luk" Nowak', 'Zeile 1\nZeile 2', 'a;b'])
    w.writerow(['Kurz'])
)");
    if (!Python(script, {path}, output))
        GTEST_SKIP() << "no Python";
    Textoptionen options{0, 0, Textoptionen::kLineEnd, true}; // ASCII chosen: UTF-8 still wins
    QStringList names;
    const auto records = ReadRecords(path, 21, options, &names);
    EXPECT_EQ(names, (QStringList{u"Name"_qs, u"Ort"_qs, QString()}));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1],
              (QStringList{u"Łukasz \"Luk\" Nowak"_qs, u"Zeile 1\nZeile 2"_qs, u"a;b"_qs}));
    EXPECT_EQ(records[2], QStringList{u"Kurz"_qs});
}

// A UTF-16 file is read by its byte-order mark, in either byte order, as a UTF-8 file is.
TEST_F(TextExchange, ReadsUtf16ByItsByteOrderMark)
{
    const QString text = u"Firma;Ort\r\nMüller & Söhne;Łódź\r\n"_qs;
    for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
        const QString path = PathOf(QStringLiteral("utf16.txt"));
        WriteAll(path, encoder.encode(text));
        QStringList names;
        const auto records = ReadRecords(path, 21, {0, 0, Textoptionen::kLineEnd, false}, &names);
        EXPECT_EQ(names, (QStringList{u"Firma"_qs, u"Ort"_qs}));
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[1], (QStringList{u"Müller & Söhne"_qs, u"Łódź"_qs}));
    }
}

TEST_F(TextExchange, RecordsEndAtLfOrCrLfAndBlankLinesAreSkipped)
{
    const QString path = PathOf(QStringLiteral("lines.txt"));
    WriteAll(path, "NAME;ORT\r\n\"M\xfc\"\"ller\";K\xf6ln\r\n\r\nSchulz;\n\nLast;X");
    const auto records = ReadRecords(path, 24, {0, 0, Textoptionen::kLineEnd, false});
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], (QStringList{u"Mü\"ller"_qs, u"Köln"_qs}));
    EXPECT_EQ(records[1], (QStringList{u"Schulz"_qs, QString()}));
    EXPECT_EQ(records[2], (QStringList{u"Last"_qs, u"X"_qs}));
}

// Values read in runs give what reading them a character at a time gives: quoted values with
// separators, doubled delimiters and line breaks, a delimiter or a lone carriage return inside an
// unquoted value, empty values and blank lines, over many chunks of the file.
TEST_F(TextExchange, ValuesOfEveryKindComeBackWholeAcrossTheFilesChunks)
{
    QByteArray bytes = "A;B;C;D\r\n";
    std::vector<QStringList> expected;
    for (int i = 0; i < 6000; ++i) {
        const QByteArray number = QByteArray::number(i);
        QStringList record{u"Name"_qs + QString::fromLatin1(number)};
        bytes += "Name" + number + ';';
        if (i % 3 == 0) {
            bytes += "\"a;b\"\"c\r\nd\"";
            record << u"a;b\"c\r\nd"_qs;
        } else {
            bytes += "Ort" + number;
            record << u"Ort"_qs + QString::fromLatin1(number);
        }
        bytes += ';';
        record << (i % 5 == 0 ? u"x\"y"_qs : i % 5 == 1 ? u"z\rq"_qs : QString());
        bytes += i % 5 == 0 ? "x\"y" : i % 5 == 1 ? "z\rq" : "";
        bytes += ';' + QByteArray(i % 50 + 1, '\xe4');
        record << QString(i % 50 + 1, u'ä');
        bytes += i % 7 == 0 ? "\n" : "\r\n";
        if (i % 11 == 0)
            bytes += "\r\n";
        expected.push_back(record);
    }
    ASSERT_GT(bytes.size(), 4 * 65536);
    const QString path = PathOf(QStringLiteral("runs.txt"));
    WriteAll(path, bytes);
    const auto records = ReadRecords(path, 24, {0, 0, Textoptionen::kLineEnd, false});
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        ASSERT_EQ(records[i], expected[i]) << "record " << i;
}

TEST_F(TextExchange, AFileCutInsideAQuotedValueSaysSo)
{
    // The records before the cut come in; the cut one does not, since its last value is not
    // what the source held: the user is told, and the import ends as stopped instead of as a
    // success. So too when the cut record is the only one, held back to see that there is one.
    const QString path = PathOf(QStringLiteral("cut.txt"));
    WriteAll(path, "NAME;ORT\r\n\"Meier\";\"K\xf6ln\"\r\n\"Schulz\";\"Bo");
    TextReader reader(24, {0, 0, Textoptionen::kLineEnd, false});
    ASSERT_TRUE(reader.Open(path));
    reader.SkipNamingRecord();
    QStringList values;
    ASSERT_EQ(reader.Next(values), ImportReader::Step::Record);
    EXPECT_EQ(values, (QStringList{u"Meier"_qs, u"Köln"_qs}));
    messages.ExpectContaining(text::SourceValueUnclosed.Str() + path);
    EXPECT_EQ(reader.Next(values), ImportReader::Step::Failed);
    EXPECT_TRUE(messages.Done());

    WriteAll(path, "\"Schulz\";\"Bo");
    TextReader merge(21, {0, 0, Textoptionen::kLineEnd, false});
    ASSERT_TRUE(merge.Open(path));
    ASSERT_TRUE(merge.HasRecords());
    messages.ExpectContaining(text::SourceValueUnclosed.Str() + path);
    EXPECT_EQ(merge.Next(values), ImportReader::Step::Failed);
    EXPECT_TRUE(messages.Done());

    // A last value closed by its delimiter ends the file quietly.
    WriteAll(path, "NAME;ORT\r\n\"Schulz\";\"Bonn\"");
    EXPECT_EQ(ReadRecords(path, 24, {0, 0, Textoptionen::kLineEnd, false}).size(), 1u);
}

// A value whose closing delimiter is missing does not swallow the lines after it: the next
// line's opening delimiter, followed by its text, shows that the value ended at its line, and
// that record is read line by line. A value that really holds a line break stays one value.
TEST_F(TextExchange, AnUnclosedValueEndsAtItsLine)
{
    struct Case
    {
        const char* text;
        std::vector<QStringList> records;
    };
    const Case cases[] = {
        // The next line's opening delimiter shows where the open value ended; a value that
        // really holds a line break stays one value.
        {"FIRMA;VORNAME;NAME;ORT\r\n"
         "\"M\xfcller GmbH;Hans;M\xfcller;K\xf6ln\r\n"
         "\"Schmidt AG\";Peter;Schmidt;Bonn\r\n"
         "\"Weber KG\";\"Zeile 1\r\nZeile 2\";Weber;Ulm\r\n",
         {{u"Müller GmbH"_qs, u"Hans"_qs, u"Müller"_qs, u"Köln"_qs},
          {u"Schmidt AG"_qs, u"Peter"_qs, u"Schmidt"_qs, u"Bonn"_qs},
          {u"Weber KG"_qs, u"Zeile 1\r\nZeile 2"_qs, u"Weber"_qs, u"Ulm"_qs}}},
        // No closing delimiter anywhere after it: the value does not run to the file's end and
        // take every line after it; each line is a record of its own, and nothing is said to be
        // cut off.
        {"FIRMA;NAME;ORT\r\n"
         "\"Offen GmbH;Anfang;Berlin\r\n"
         "Zweite KG;Zwei;Hamburg\r\n"
         "Dritte AG;Drei;Bremen\r\n",
         {{u"Offen GmbH"_qs, u"Anfang"_qs, u"Berlin"_qs},
          {u"Zweite KG"_qs, u"Zwei"_qs, u"Hamburg"_qs},
          {u"Dritte AG"_qs, u"Drei"_qs, u"Bremen"_qs}}},
    };
    const QString path = PathOf(QStringLiteral("unclosed.txt"));
    for (const Case& c : cases) {
        WriteAll(path, c.text);
        EXPECT_EQ(ReadRecords(path, 24, {0, 0, Textoptionen::kLineEnd, false}), c.records)
            << c.text;
    }
}

TEST_F(TextExchange, DosLettersComeBackUnderAscii)
{
    const QString path = PathOf(QStringLiteral("dos.txt"));
    WriteAll(path, "\x81\x9a\x94\x99\x84\x8e\xe1;x");
    const auto records = ReadRecords(path, 21, {0, 2, Textoptionen::kLineEnd, true});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].front(), u"üÜöÖäÄß"_qs);
}

TEST_F(TextExchange, AFailedWriteEndsTheRunAndCountsNothingKept)
{
    // A target that fails on its third record, as a full disk would; it keeps nothing.
    struct Failing : ExportWriter
    {
        int writes = 0;
        QStringList Companions(const QString&, const std::vector<ExportSpalte>&) const override
        {
            return {};
        }
        bool Open(const QString&, const std::vector<ExportSpalte>&) override { return true; }
        bool Write(const dbase::RecordAccess&) override { return ++writes < 3; }
        bool Close() override { return writes < 3; }
    };
    for (int i = 0; i < 5; ++i)
        Add("Meier", "Köln", "1", "", "T");
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
    Failing writer;
    const ExportErgebnis result =
        RunExport(table->Table(), range, Columns(), writer, PathOf(u"x.txt"_qs), {}, nullptr);
    EXPECT_EQ(writer.writes, 3);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(ExportMessage(result), QString());
}

// The separators a format fixes are greyed, and their labels with them. The import's group
// "Importsatz" frames the three separator lists, with the character set after it; the export's
// "Exportsatz" frames the character set, after the lists.
TEST(TextOptionsPage, LabelsGreyWithTheirBoxesAndTheGroupFramesItsControls)
{
    using WizardSeiten::TextGroup;
    for (const TextGroup framed : {TextGroup::Separators, TextGroup::Charset}) {
        SCOPED_TRACE(int(framed));
        QWidget page;
        WizardSeiten::TextControls controls =
            WizardSeiten::TextOptions(&page, u"Text"_qs, u"Satz"_qs, framed, u"Hinweis"_qs);
        const auto* group = page.findChild<QGroupBox*>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), u"Satz"_qs);
        const bool separators = framed == TextGroup::Separators;
        for (QWidget* box :
             {static_cast<QWidget*>(controls.field), static_cast<QWidget*>(controls.delimiter),
              static_cast<QWidget*>(controls.record)})
            EXPECT_EQ(group->isAncestorOf(box), separators);
        for (QWidget* choice :
             {static_cast<QWidget*>(controls.ansi), static_cast<QWidget*>(controls.ascii)})
            EXPECT_EQ(group->isAncestorOf(choice), !separators);
        for (const bool editable : {false, true}) {
            controls.Show({0, 0, Textoptionen::kLineEnd, false}, editable);
            int labels = 0;
            for (const QLabel* label : page.findChildren<QLabel*>())
                if (label->buddy()) {
                    ++labels;
                    EXPECT_EQ(label->isEnabled(), editable) << label->text().toStdString();
                }
            EXPECT_EQ(labels, 3);
        }
    }
}
