/*
 * Runs exports and imports through DaoWriter and DaoReader with the Excel, HTML, Paradox, Lotus
 * and Access backends. Typically a test adds records to the fixture's table, ExportAll writes them
 * to a file, and ReadAll brings them back as rows of text with the field names first. Python
 * scripts and a converter program serve as independent readers and writers, and a test ends as
 * skipped where a needed one is missing. Each backend object is moved into one reader or writer,
 * so another pass over a file needs a new one. Where a source must be refused, the expected
 * message is registered before Open and checked with Done afterwards.
 */
#include "ExchangeFixture.h"
#include "addressfile/range/RecordRange.h"
#include "exchange/ExportLauf.h"
#include "exchange/dao/AccessTabelle.h"
#include "exchange/dao/DaoReader.h"
#include "exchange/dao/DaoWriter.h"
#include "exchange/dao/ExcelTabelle.h"
#include "exchange/dao/HtmlTabelle.h"
#include "exchange/dao/LotusTabelle.h"
#include "exchange/dao/ParadoxTabelle.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"

#include <QFile>
#include <QProcess>

#include <functional>

// Adds to the exchange fixture the one step the export tests share.
class DaoExchange : public ExchangeTest
{
protected:
    // The writer comes by reference so that a test can set its table name first. The range check
    // is an EXPECT because a googletest ASSERT cannot stand in a function that returns a value;
    // the caller judges the export by the returned result.
    ExportErgebnis ExportAll(ExportWriter& writer, const QString& path)
    {
        RecordRange range;
        EXPECT_FALSE(RecordRange::All(table->Table(), std::nullopt, range));
        return RunExport(table->Table(), range, Columns(), writer, path, {}, nullptr);
    }
};

namespace {

// Prints the sheet name, then one line per row with cells joined by '|'. A letter before each
// value gives the cell type, so a number stored as text would show as T12.5 instead of N12.5. A
// date gets its time only when that is not midnight. CR LF becomes <NL>, since a real line break
// would split the row when the test splits the output into lines. Exit status 3 tells that xlrd is
// not installed.
const QString kXlrdScript = QStringLiteral(R"(
import sys
try:
    import xlrd
except ImportError:
    sys.exit(3)
book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_index(0)
print(sheet.name)
for r in range(sheet.nrows):
    cells = []
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_DATE:
            when = xlrd.xldate_as_tuple(cell.value, book.datemode)
            cells.append('D' + '-'.join(str(p) for p in when[:3]) + ('' if when[3:] == (0, 0, 0) else ' %d:%02d' % when[3:5]))
        elif cell.ctype == xlrd.XL_CELL_NUMBER:
            cells.append('N' + repr(cell.value))
        elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
            cells.append('B' + str(cell.value))
        elif cell.ctype == xlrd.XL_CELL_TEXT:
            cells.append('T' + cell.value.replace('\r\n', '<NL>'))
        else:
            cells.append('')
    print('|'.join(cells))
)");

// Writes a workbook with another program's writer: texts, numbers, a date, a truth value.
const QString kXlwtScript = QStringLiteral(R"(
import sys, datetime
try:
    import xlwt
except ImportError:
    sys.exit(3)
book = xlwt.Workbook(encoding='utf-8')
sheet = book.add_sheet('Kunden')
dates = xlwt.easyxf(num_format_str='DD.MM.YYYY')
for c, name in enumerate(['Name', 'Ort', 'Betrag', 'Datum', 'Aktiv', 'Gross']):
    sheet.write(0, c, name)
sheet.write(1, 0, 'Müller')
sheet.write(1, 1, 'Köln')
sheet.write(1, 2, 12345.0)
sheet.write(1, 3, datetime.date(2001, 8, 3), dates)
sheet.write(1, 4, True)
sheet.write(1, 5, 123456789012.0)
sheet.write(2, 0, '=1+1')
sheet.write(2, 2, 12.5)
book.save(sys.argv[1])
)");

// Row 0 holds the field names and the records follow, so two records give a size of 3. A refused
// Open gives an empty list. The loop ends at any step other than Record, so a read that stops
// early shows only as too few rows; callers therefore check the size before they index.
std::vector<QStringList> ReadAll(ImportReader& reader, const QString& path)
{
    std::vector<QStringList> rows;
    if (!reader.Open(path))
        return rows;
    QStringList names;
    for (const Quellfeld& field : reader.Fields())
        names << field.name;
    rows.push_back(names);
    QStringList values;
    while (reader.Next(values) == ImportReader::Step::Record)
        rows.push_back(values);
    return rows;
}

} // namespace

TEST_F(DaoExchange, XlrdReadsTheWorkbookWithUmlautsDatesAndNumbers)
{
    // The note has 9 characters before the 300 x, counting CR and LF. Cut to 255 it keeps 255 - 9
    // = 246 of them, the count expected below.
    Add("Müller", "Köln", "12.50", "20010803", "T",
        QStringLiteral("Zeile 1\r\n") + QString(300, u'x'));
    Add("=SUMME(A1)", "Bonn", "", "", "F");
    // The 97-2000 form, the Excel 5 form and the worksheets of Excel 4 and 3.
    for (const int biff : {8, 5, 4, 3}) {
        SCOPED_TRACE(biff);
        const QString path = PathOf(QStringLiteral("Kunden%1.xls").arg(biff));
        // An older file already stands at the target, so the export has to replace it and not
        // merely create it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older file");
        old.close();
        DaoWriter writer(std::make_unique<ExcelTabelle>(biff), false, false);
        writer.NameTable(QStringLiteral("Kunden"));
        const ExportErgebnis result = ExportAll(writer, path);
        EXPECT_EQ(result.written, 2);
        EXPECT_FALSE(result.failed);
        // Nothing is left beside the target.
        EXPECT_EQ(
            QDir(m_dir.path())
                .entryList({QFileInfo(path).fileName() + u"*"_qs}, QDir::Files | QDir::Hidden),
            QStringList{QFileInfo(path).fileName()});

        QString output;
        // The skip leaves the whole test, so without xlrd only the first of the four forms gets as
        // far as being written.
        if (!Python(kXlrdScript, {path}, output))
            GTEST_SKIP() << "no xlrd";
        const QStringList lines = output.split(u'\n');
        // Sheet name, column names and two records make four lines; the indexes below rely on it.
        ASSERT_GE(lines.size(), 4);
        if (biff >= 5) {
            EXPECT_EQ(lines[0], u"Kunden"_qs);
        }
        EXPECT_EQ(lines[1], u"TName|TOrt|TBetrag|TDatum|TAktiv|TKdnr|TNotizen"_qs);
        // The memo is cut to the 255 characters a cell takes; a formula's text stays text; a
        // date is held at one minute past midnight.
        EXPECT_EQ(lines[2],
                  u"TMüller|TKöln|N12.5|D2001-8-3 0:01|B1||TZeile 1<NL>"_qs + QString(246, u'x'));
        // No notes, no cell: a blank would come back as notes.
        EXPECT_EQ(lines[3], u"T=SUMME(A1)|TBonn|||B0||"_qs);
    }
}

TEST_F(DaoExchange, ReadsAWorkbookWrittenByAnotherProgram)
{
    const QString path = PathOf(QStringLiteral("fremd.xls"));
    QString output;
    if (!Python(kXlwtScript, {path}, output))
        GTEST_SKIP() << "no xlwt";
    // The backend is built without a form number. No table is chosen either, so the reader takes
    // the workbook's only sheet.
    DaoReader reader(std::make_unique<ExcelTabelle>(), false);
    const auto rows = ReadAll(reader, path);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (QStringList{u"Name"_qs, u"Ort"_qs, u"Betrag"_qs, u"Datum"_qs, u"Aktiv"_qs,
                                    u"Gross"_qs}));
    // Whole doubles in their shortest form, large ones unharmed; the date in the stored form.
    EXPECT_EQ(rows[1], (QStringList{u"Müller"_qs, u"Köln"_qs, u"12345"_qs, u"20010803"_qs, u"1"_qs,
                                    u"123456789012"_qs}));
    // Cells that were never written come back as empty strings, so the row keeps the width of the
    // header. xlwt stores a plain string as a text cell, so "=1+1" is a text here and not a
    // formula.
    EXPECT_EQ(rows[2],
              (QStringList{u"=1+1"_qs, QString(), u"12.5"_qs, QString(), QString(), QString()}));
}

// A worksheet of Excel 4 or 3 has no name of its own; it is offered as "Tabelle1", not by the
// reader library's English word.
TEST_F(DaoExchange, OurWorkbookReadsBack)
{
    Add("Müller", "Köln", "12.50", "20010803", "T");
    for (const int biff : {8, 5, 4, 3}) {
        SCOPED_TRACE(biff);
        const QString path = PathOf(QStringLiteral("rund%1.xls").arg(biff));
        DaoWriter writer(std::make_unique<ExcelTabelle>(biff), false, false);
        writer.NameTable(QStringLiteral("Übersicht"));
        const ExportErgebnis result = ExportAll(writer, path);
        ASSERT_EQ(result.written, 1);
        // The reader is not told which of the four forms was written; it has to find that out from
        // the file.
        DaoReader reader(std::make_unique<ExcelTabelle>(), false);
        bool ok = false;
        const QString sheet = biff >= 5 ? u"Übersicht"_qs : u"Tabelle1"_qs;
        // Tables comes before ChooseTable, and both before Open. The umlaut checks that sheet
        // names survive as well as cell texts. Forms 4 and 3 lose the name given to the writer.
        EXPECT_EQ(reader.Tables(path, ok), QStringList{sheet});
        EXPECT_TRUE(ok);
        reader.ChooseTable(sheet);
        const auto rows = ReadAll(reader, path);
        ASSERT_EQ(rows.size(), 2u);
        // The date comes back without the minute past midnight it is stored with. A truth value
        // arrives from a workbook as "1", not as the word "Ja" that an HTML page gives.
        EXPECT_EQ(rows[1], (QStringList{u"Müller"_qs, u"Köln"_qs, u"12.5"_qs, u"20010803"_qs,
                                        u"1"_qs, QString(), QString()}));
    }
}

// Markup inside a value must not become markup of the page. Numbers, dates and truth values go out
// in German form and return in just that form: "12,5" and "03.08.2001" here, where a workbook
// gives "12.5" and "20010803". A line break travels as <br> and returns as CR LF.
TEST_F(DaoExchange, HtmlExportIsAnEscapedTableThatReadsBack)
{
    Add("<b>Müller & Söhne</b>", "Köln", "12.50", "20010803", "T", QStringLiteral("a\r\nb"));
    const QString path = PathOf(QStringLiteral("kunden.htm"));
    DaoWriter writer(std::make_unique<HtmlTabelle>(), false, false);
    const ExportErgebnis result = ExportAll(writer, path);
    ASSERT_EQ(result.written, 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(u"<td>&lt;b&gt;Müller &amp; Söhne&lt;/b&gt;</td><td>Köln</td>"
                              u"<td>12,5</td><td>03.08.2001</td><td>Ja</td><td></td>"
                              u"<td>a<br>b</td>"_qs))
        << html.toStdString();

    // Python's own parser sees the same cells.
    QString output;
    // Collects the cells of all rows in one list, so the seven names and the seven values come out
    // as 14 parts. The parser may deliver a cell's text in pieces, hence the appending. It
    // resolves the entities itself, and <br> carries no data, which is why the notes read "ab".
    const QString script = QStringLiteral(R"(
import sys, html.parser
class P(html.parser.HTMLParser):
    cells = []; inside = False
    def handle_starttag(self, tag, a):
        if tag in ('td', 'th'): self.inside = True; self.cells.append('')
    def handle_endtag(self, tag):
        if tag in ('td', 'th'): self.inside = False
    def handle_data(self, d):
        if self.inside: self.cells[-1] += d
p = P(); p.feed(open(sys.argv[1], encoding='utf-8').read()); print('|'.join(p.cells))
)");
    ASSERT_TRUE(Python(script, {path}, output));
    EXPECT_EQ(output.trimmed(), u"Name|Ort|Betrag|Datum|Aktiv|Kdnr|Notizen|<b>Müller & Söhne</b>"
                                u"|Köln|12,5|03.08.2001|Ja||ab"_qs);

    DaoReader reader(std::make_unique<HtmlTabelle>(), false);
    const auto rows = ReadAll(reader, path);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1], (QStringList{u"<b>Müller & Söhne</b>"_qs, u"Köln"_qs, u"12,5"_qs,
                                    u"03.08.2001"_qs, u"Ja"_qs, QString(), u"a\r\nb"_qs}));
}

// Covers what a page made by hand may contain: tags in capitals, cells without end tags, entities,
// inline markup and a row with too few cells. The row "Schulz" is filled up to the two columns of
// the header. Text outside the table and the second table are ignored.
TEST_F(DaoExchange, ReadsTheFirstTableOfAPageWrittenByHand)
{
    const QString path = PathOf(QStringLiteral("seite.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The two escaped bytes are "ö" in UTF-8. The page names no character set, so the expected
    // "Köln" also shows that such a page is read as UTF-8.
    file.write("<html><head><title>x</title></head><body><p>Liste</p>\n"
               "<TABLE><thead><tr><th>Name<th>Ort</tr></thead>\n"
               "<tbody><tr><td>M&uuml;ller &amp; Co<td><i>K\xc3\xb6ln</i> <br>Rhein</tr>\n"
               "<tr><td>Schulz</td></tr></tbody></TABLE>"
               "<table><tr><td>zweite</td></tr></table></body></html>");
    file.close();
    DaoReader reader(std::make_unique<HtmlTabelle>(), false);
    const auto rows = ReadAll(reader, path);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (QStringList{u"Name"_qs, u"Ort"_qs}));
    // The blank before <br> is dropped and the <i> tags leave no trace; only the break itself
    // stays, as CR LF.
    EXPECT_EQ(rows[1], (QStringList{u"Müller & Co"_qs, u"Köln\r\nRhein"_qs}));
    EXPECT_EQ(rows[2], (QStringList{u"Schulz"_qs, QString()}));
}

// Each damaged source must fail in Open with the message, and the reader must stay usable
// afterwards: Total gives 0 and Next gives End at once.
TEST_F(DaoExchange, DamagedSourcesAreRefusedWithAMessage)
{
    // A valid workbook to cut short and to spoil.
    Add("Müller", "Köln", "12.50", "20010803", "T");
    const QString good = PathOf(QStringLiteral("gut.xls"));
    DaoWriter writer(std::make_unique<ExcelTabelle>(), false, false);
    const ExportErgebnis result = ExportAll(writer, good);
    ASSERT_EQ(result.written, 1);
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // The first 512 bytes are the header of the compound file that holds the workbook. They stay
    // intact, so the file still looks like a workbook from outside and the damage is met only
    // further in.
    QByteArray spoiled = bytes;
    for (qsizetype i = 512; i < spoiled.size(); ++i)
        spoiled[i] = char(0xFF);
    // A directory name longer than its entry, and a first record longer than its stream.
    QByteArray longName = bytes;
    // Directory names are UTF-16, so the search text contains NUL bytes and needs its length of 16
    // given. The name takes the first 0x40 bytes of an entry and its length the next two; 0xFFFF
    // there exceeds the whole entry.
    const qsizetype entry = longName.indexOf(QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16));
    ASSERT_GT(entry, 0);
    longName[entry + 0x40] = longName[entry + 0x41] = char(0xFF);
    QByteArray longRecord = bytes;
    // A record starts with two bytes of type and two of length, low byte first. The bytes at +2
    // and +3 turn the length from 16 into 65535, more than the stream holds. The explicit 4 is
    // needed because the pattern ends in a NUL.
    const qsizetype bof = longRecord.indexOf(QByteArray("\x09\x08\x10\x00", 4));
    ASSERT_GT(bof, 0);
    longRecord[bof + 2] = longRecord[bof + 3] = char(0xFF);

    // The backend follows from the case: html selects the HTML one, a name ending in .mdb the
    // Access one, and the others go to Excel.
    struct Case
    {
        const char* name;
        QByteArray content;
        bool html;
    };
    // The 700 bytes of "kurz.xls" reach 188 bytes past the 512-byte header, so the container
    // begins properly and then breaks off. "text.mdb" holds the words "Standard Jet DB" and
    // nothing more.
    const std::vector<Case> cases{
        {"leer.xls", {}, false},
        {"kurz.xls", bytes.left(700), false},
        {"zerstoert.xls", spoiled, false},
        {"name.xls", longName, false},
        {"satz.xls", longRecord, false},
        {"text.xls", "Name;Ort\nMüller;Köln\n", false},
        {"keine.htm", "<html><body><p>keine Tabelle</p></body></html>", true},
        {"leer.htm", {}, true},
        {"leer.mdb", {}, false},
        {"text.mdb", "Standard Jet DB", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = PathOf(QString::fromLatin1(c.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content);
        out.close();
        // The expectation has to stand before Open, which is where the message appears; Done then
        // confirms that it was shown.
        messages.ExpectContaining(text::FileCannotBeOpened.Str().trimmed());
        std::unique_ptr<DaoTabelle> backend;
        if (c.html)
            backend = std::make_unique<HtmlTabelle>();
        else if (QString::fromLatin1(c.name).endsWith(u".mdb"))
            backend = std::make_unique<AccessTabelle>();
        else
            backend = std::make_unique<ExcelTabelle>();
        DaoReader reader(std::move(backend), false);
        EXPECT_FALSE(reader.Open(path));
        EXPECT_EQ(reader.Total(), 0);
        QStringList values;
        EXPECT_EQ(reader.Next(values), ImportReader::Step::End);
        EXPECT_TRUE(messages.Done());
    }
}

// Doubles keep a decimal point and their shortest form: 0.1 stays "0.1", and 4294967296, which is
// 2 to the power of 32, must not be squeezed through a 32-bit integer. 1e20 lies beyond qint64 and
// comes in exponent form. Binary data and a missing value both give an empty text.
TEST_F(DaoExchange, ValuesConvertAsTheImportTakesThem)
{
    struct Case
    {
        QVariant value;
        QString text;
    };
    const std::vector<Case> cases{
        {12345.0, u"12345"_qs},
        {12.5, u"12.5"_qs},
        {0.1, u"0.1"_qs},
        {4294967296.0, u"4294967296"_qs},
        {1e20, u"1e+20"_qs},
        {qint64(7), u"7"_qs},
        {true, u"Ja"_qs},
        {false, u"Nein"_qs},
        {QByteArray("\x01\x02"), QString()},
        {QDate(2001, 8, 3), u"20010803"_qs},
        {QVariant(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaoReader::Text(c.value), c.text) << c.value.toString().toStdString();
}

// A missing date gives an empty text, but a stored 0 gives "0", so an empty field and a zero stay
// apart. Truth values arrive as "Ja" and "Nein", unlike those of a workbook.
TEST_F(DaoExchange, ReadsAParadoxTableWrittenByAnotherWriter)
{
    const QString path = PathOf(QStringLiteral("KUNDEN.DB"));
    ASSERT_TRUE(WriteParadox(path));
    DaoReader reader(std::make_unique<ParadoxTabelle>(), false);
    const auto rows = ReadAll(reader, path);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0],
              (QStringList{u"Name"_qs, u"Datum"_qs, u"Betrag"_qs, u"Menge"_qs, u"Aktiv"_qs}));
    EXPECT_EQ(rows[1], (QStringList{u"Müller"_qs, u"20010803"_qs, u"12345"_qs, u"7"_qs, u"Ja"_qs}));
    EXPECT_EQ(rows[2], (QStringList{u"Schulz"_qs, QString(), u"12.5"_qs, u"0"_qs, u"Nein"_qs}));

    // Cut short or overwritten, it is refused.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    // One case keeps only the first 40 bytes, the other keeps the full size but overwrites every
    // byte with 0xFF, so a check of the file size alone would not catch both.
    for (const QByteArray& damaged : {bytes.left(40), QByteArray(bytes.size(), '\xff')}) {
        // Reading left the position at the end, and resize does not move it back; without the seek
        // the new bytes would land behind a gap.
        file.resize(0);
        file.seek(0);
        file.write(damaged);
        // The file object stays open while the reader opens the same path, so the bytes must have
        // left its buffer first.
        file.flush();
        messages.ExpectContaining(text::FileCannotBeOpened.Str().trimmed());
        DaoReader broken(std::make_unique<ParadoxTabelle>(), false);
        EXPECT_FALSE(broken.Open(path));
        EXPECT_TRUE(messages.Done());
    }
}

// The second argument of writer and reader is the ASCII choice, and it has to match on both sides.
// Read without it, the exported "Müller" shows other letters; read with it, the umlauts return.
TEST_F(DaoExchange, TheAsciiChoiceTakesUmlautsThroughTheDosCodePage)
{
    Add("Müller", "Köln", "", "", "F");
    const QString path = PathOf(QStringLiteral("dos.htm"));
    DaoWriter writer(std::make_unique<HtmlTabelle>(), true, false);
    ASSERT_EQ(ExportAll(writer, path).written, 1);
    DaoReader plain(std::make_unique<HtmlTabelle>(), false);
    const auto stored = ReadAll(plain, path);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_NE(stored[1][0], u"Müller"_qs);
    DaoReader ascii(std::make_unique<HtmlTabelle>(), true);
    const auto back = ReadAll(ascii, path);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1][0], u"Müller"_qs);
    EXPECT_EQ(back[1][1], u"Köln"_qs);
}

// The text "=Köln" must stay a text and not turn into a formula. The line break in the notes
// becomes a single blank, so unlike in a workbook it does not come back.
TEST_F(DaoExchange, ALotusSheetGoesOutAndComesBack)
{
    Add("Müller", "=Köln", "12.50", "20010803", "T", QStringLiteral("Zeile 1\r\nZeile 2"));
    const QString path = PathOf(QStringLiteral("kunden.wk1"));
    DaoWriter writer(std::make_unique<LotusTabelle>(), false, false);
    ASSERT_EQ(ExportAll(writer, path).written, 1);

    // The converter of Debian's spreadsheet library reads it as a sheet.
    QProcess convert;
    convert.start(QStringLiteral("wks2csv"), {path});
    // This is also false when the program could not be started, so a machine without the converter
    // skips the rest of the test.
    if (!convert.waitForFinished(30000))
        GTEST_SKIP() << "no wks2csv";
    // The record is taken from the third line of the output. value() gives an empty string when
    // there are fewer lines, so the checks below fail with a message and do not index out of
    // range.
    const QString line = QString::fromUtf8(convert.readAllStandardOutput()).split(u'\n').value(2);
    // The quotes belong to the search text, so a whole cell has to match. The date shows as
    // month/day/year, the converter's rendering of a date cell.
    for (const QString& cell : {u"\"Müller\""_qs, u"\"=Köln\""_qs, u"\"12.5\""_qs,
                                u"\"08/03/01\""_qs, u"\"Zeile 1 Zeile 2\""_qs})
        EXPECT_TRUE(line.contains(cell)) << line.toStdString();

    DaoReader reader(std::make_unique<LotusTabelle>(), false);
    const auto rows = ReadAll(reader, path);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{u"Name"_qs, u"Ort"_qs, u"Betrag"_qs, u"Datum"_qs, u"Aktiv"_qs,
                                    u"Kdnr"_qs, u"Notizen"_qs}));
    // The date was stored as a date and returns in the stored form 20010803; the truth value
    // returns as "1".
    EXPECT_EQ(rows[1], (QStringList{u"Müller"_qs, u"=Köln"_qs, u"12.5"_qs, u"20010803"_qs, u"1"_qs,
                                    QString(), u"Zeile 1 Zeile 2"_qs}));

    // The five bytes are a record header of type 0 and length 2, followed by only one of the two
    // announced bytes. Their length is given explicitly because the literal starts with NULs.
    for (const QByteArray& damaged : {QByteArray(), QByteArray("\x00\x00\x02\x00\x06", 5)}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        messages.ExpectContaining(text::FileCannotBeOpened.Str().trimmed());
        DaoReader broken(std::make_unique<LotusTabelle>(), false);
        EXPECT_FALSE(broken.Open(path));
        EXPECT_TRUE(messages.Done());
    }
}

// In these two forms the date goes out as the text "03.08.2001", as both the converter and our
// reader show. A .wk1 sheet holds a real date and gives back 20010803.
TEST_F(DaoExchange, Release3And4SheetsGoOutAndComeBack)
{
    Add("Müller", "=Köln", "12.50", "20010803", "T", QStringLiteral("Zeile 1\r\nZeile 2"));
    for (const auto form : {LotusTabelle::Form::Wk3, LotusTabelle::Form::Wk4}) {
        const QString path =
            PathOf(form == LotusTabelle::Form::Wk3 ? u"kunden.wk3"_qs : u"kunden.wk4"_qs);
        SCOPED_TRACE(path.toStdString());
        DaoWriter writer(std::make_unique<LotusTabelle>(form), false, false);
        ASSERT_EQ(ExportAll(writer, path).written, 1);

        QProcess convert;
        convert.start(QStringLiteral("wks2csv"), {path});
        if (!convert.waitForFinished(30000))
            GTEST_SKIP() << "no wks2csv";
        const QString line =
            QString::fromUtf8(convert.readAllStandardOutput()).split(u'\n').value(2);
        for (const QString& cell : {u"\"Müller\""_qs, u"\"=Köln\""_qs, u"\"12.5\""_qs,
                                    u"\"03.08.2001\""_qs, u"\"Zeile 1 Zeile 2\""_qs})
            EXPECT_TRUE(line.contains(cell)) << line.toStdString();

        // The reader gets no form; the same default backend must recognise both releases from the
        // file.
        DaoReader reader(std::make_unique<LotusTabelle>(), false);
        const auto rows = ReadAll(reader, path);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1], (QStringList{u"Müller"_qs, u"=Köln"_qs, u"12.5"_qs, u"03.08.2001"_qs,
                                        u"1"_qs, QString(), u"Zeile 1 Zeile 2"_qs}));
    }
}

namespace {

// A release 3 or 4 file of unnamed sheets, as 1-2-3 writes them: each a list of rows, names in
// the first; an empty sheet holds no cell.
QByteArray LotusSheets(quint16 release, const std::vector<std::vector<QStringList>>& sheets)
{
    QByteArray out;
    // Writes one record: type and body length as 16-bit numbers with the low byte first, then the
    // body. The length is taken from the body, so the two always agree for bodies below 64 KB.
    const auto record = [&out](quint16 type, const QByteArray& body) {
        out += char(type & 0xFF);
        out += char(type >> 8);
        out += char(body.size() & 0xFF);
        out += char(body.size() >> 8);
        out += body;
    };
    // Both counts start at 1, so that the "last" values below do not fall under 0 when no sheet
    // holds a cell.
    std::size_t rows = 1;
    int columns = 1;
    for (const auto& sheet : sheets) {
        rows = std::max(rows, sheet.size());
        for (const QStringList& row : sheet)
            columns = std::max(columns, int(row.size()));
    }
    // Row, sheet and column limits go into one byte each, so a test may use at most 256 of each,
    // and needs at least one sheet. Three sheets, for example, give a last sheet of 2.
    QByteArray bof(26, '\0');
    bof[0] = char(release & 0xFF);
    bof[1] = char(release >> 8);
    bof[8] = char(rows - 1);           // last row
    bof[10] = char(sheets.size() - 1); // last sheet
    bof[11] = char(columns - 1);       // last column
    record(0x0000, bof);
    // A cell's body is the row in two bytes, the sheet, the column, an apostrophe as the label
    // prefix, the text in Windows-1252 and a closing NUL. "Köln" in the second row and column of
    // the first sheet gives 01 00 00 01, the apostrophe, four letters and 00. An empty sheet adds
    // no record; it shows only in the numbers of the sheets after it and in the last sheet of the
    // header.
    for (std::size_t s = 0; s < sheets.size(); ++s)
        for (std::size_t r = 0; r < sheets[s].size(); ++r)
            for (int c = 0; c < sheets[s][r].size(); ++c)
                record(0x0016, QByteArray(1, char(r)) + '\0' + char(s) + char(c) + '\'' +
                                   QByteArray::fromStdString(cp1252::Encode(sheets[s][r][c])) +
                                   '\0');
    // The closing record has no body, so it is just its type and a length of 0.
    record(0x0001, {});
    return out;
}

// Both sheets have the same column names and differ only in their record, so the first value alone
// tells which sheet was read.
QByteArray TwoLotusSheets(quint16 release)
{
    return LotusSheets(release, {{{u"Name"_qs, u"Ort"_qs}, {u"Müller"_qs, u"Köln"_qs}},
                                 {{u"Name"_qs, u"Ort"_qs}, {u"Weiß"_qs, u"Jena"_qs}}});
}

} // namespace

// A workbook or sheet file read for a chosen table gives that table, and one it does not hold is
// refused with its name: the reader never takes the first in its place.
TEST_F(DaoExchange, TheChosenSheetIsReadAndOneTheFileLacksIsRefused)
{
    Add("Müller", "Köln", "12.50", "20010803", "T");
    const QString workbook = PathOf(u"kunden.xls"_qs);
    {
        // No table name is set here, so the sheet takes the name of the file, "kunden". The block
        // ends the writer's life before the workbook is read.
        DaoWriter writer(std::make_unique<ExcelTabelle>(), false, false);
        ASSERT_EQ(ExportAll(writer, workbook).written, 1);
    }
    // backend is a factory and not an object, because each case needs two readers and each reader
    // takes over its backend. first is the first value of the chosen sheet's record; gone is a
    // name the file lacks.
    struct Case
    {
        QString path;
        std::function<std::unique_ptr<DaoTabelle>()> backend;
        QStringList sheets;
        QString chosen, first, gone;
    };
    // The Lotus sheets have no names and are offered as letters. One case asks for "C", the letter
    // just after the last sheet, the other for a word that is no letter at all.
    const std::vector<Case> cases{
        {workbook,
         [] { return std::make_unique<ExcelTabelle>(); },
         {u"kunden"_qs},
         u"kunden"_qs,
         u"Müller"_qs,
         u"Adressen"_qs},
        {PathOf(u"zwei.wk3"_qs),
         [] { return std::make_unique<LotusTabelle>(); },
         {u"A"_qs, u"B"_qs},
         u"B"_qs,
         u"Weiß"_qs,
         u"C"_qs},
        {PathOf(u"zwei.wk4"_qs),
         [] { return std::make_unique<LotusTabelle>(); },
         {u"A"_qs, u"B"_qs},
         u"B"_qs,
         u"Weiß"_qs,
         u"Adressen"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The workbook exists already; the Lotus files are made here. 0x1000 marks the .wk3 file
        // and 0x1002 the .wk4 file. The file object closes at the end of this block, before the
        // reader opens the path.
        if (c.path.endsWith(u".wk3") || c.path.endsWith(u".wk4")) {
            QFile file(c.path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(TwoLotusSheets(c.path.endsWith(u".wk3") ? 0x1000 : 0x1002));
        }
        DaoReader reader(c.backend(), false);
        bool ok = false;
        EXPECT_EQ(reader.Tables(c.path, ok), c.sheets);
        EXPECT_TRUE(ok);
        reader.ChooseTable(c.chosen);
        const auto rows = ReadAll(reader, c.path);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].value(0), c.first);

        messages.ExpectContaining(u"Die Tabelle „"_qs + c.gone + u"“ ist in der Datei"_qs);
        // A second reader is used, so the refusal cannot rest on anything the successful reading
        // left behind.
        DaoReader lacking(c.backend(), false);
        lacking.ChooseTable(c.gone);
        EXPECT_FALSE(lacking.Open(c.path));
        EXPECT_EQ(lacking.Total(), 0);
        EXPECT_TRUE(messages.Done());
    }
}

// An empty sheet between two filled ones keeps the letters of the sheets after it, and a sheet
// chosen by its letter gives its own rows only, however many columns the sheets before it had.
TEST_F(DaoExchange, AnEmptySheetKeepsTheLettersOfTheSheetsAfterIt)
{
    const QString path = PathOf(u"luecke.wk3"_qs);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LotusSheets(0x1000, {{{u"Name"_qs, u"Ort"_qs}, {u"Müller"_qs, u"Köln"_qs}},
                                        {},
                                        {{u"Name"_qs, u"Ort"_qs, u"Kundennr"_qs},
                                         {u"Weiß"_qs, u"Jena"_qs, u"4711"_qs}}}));
    }
    DaoReader reader(std::make_unique<LotusTabelle>(), false);
    bool ok = false;
    const QStringList sheets = reader.Tables(path, ok);
    EXPECT_TRUE(ok);
    // "B" is listed although it has no cell, so the third sheet stays "C" and does not move up.
    EXPECT_EQ(sheets, (QStringList{u"A"_qs, u"B"_qs, u"C"_qs}));
    // The header names three columns for the whole file, yet the record of sheet A must have just
    // its own two values and that of sheet C all three.
    for (const auto& [sheet, first] :
         {std::pair{u"A"_qs, QStringList{u"Müller"_qs, u"Köln"_qs}},
          std::pair{u"C"_qs, QStringList{u"Weiß"_qs, u"Jena"_qs, u"4711"_qs}}}) {
        SCOPED_TRACE(sheet.toStdString());
        DaoReader chosen(std::make_unique<LotusTabelle>(), false);
        chosen.ChooseTable(sheet);
        const auto rows = ReadAll(chosen, path);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1], first);
    }
    // The empty sheet gives no records, never those of its neighbour.
    DaoReader empty(std::make_unique<LotusTabelle>(), false);
    // An empty sheet opens successfully, while a missing one is refused. Total is 0 in both cases,
    // so only the result of Open tells them apart.
    empty.ChooseTable(u"B"_qs);
    EXPECT_TRUE(empty.Open(path));
    EXPECT_EQ(empty.Total(), 0);
}
