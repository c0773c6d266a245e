#include "exchange/ImportLauf.h"

#include "ExchangeFixture.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "dbase/FailingAllocation.h"
#include "dbase/FaultyFileSystem.h"
#include "dbase/IndexFile.h"
#include "dbase/TagCursor.h"
#include "exchange/ExportLauf.h"
#include "exchange/TextReader.h"
#include "foundation/FileHelpers.h"
#include "foundation/Numbers.h"
#include "platform/DiskSpace.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"
#include "support/ProgressWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

using ImportRun = ExchangeTest;

namespace {

// The text file an import reads; false when it cannot be written.
bool WriteText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The address file at path, closed and opened again on a file system that may fill up.
std::unique_ptr<AdressTabelle> OpenOnDisk(std::unique_ptr<AdressTabelle>& table,
                                          const std::vector<MaskObject>& mask,
                                          dbase::FileSystem& disk)
{
    const QString path = table->Path();
    table.reset();
    AdressTabelle::Problem problem{};
    auto opened = AdressTabelle::Open(path, mask, problem, &disk);
    EXPECT_TRUE(opened) << int(problem);
    return opened;
}

} // namespace

TEST(ImportedBytes, ConvertsByTheTargetsType)
{
    using dbase::FieldType;
    const dbase::Field date{"D", FieldType::Date, 8};
    const dbase::Field amount{"N", FieldType::Numeric, 10, 2};
    const dbase::Field flag{"L", FieldType::Logical, 1};
    const dbase::Field name{"C", FieldType::Character, 5};
    struct Case
    {
        const dbase::Field& field;
        QString text;
        std::optional<std::string> bytes;
        bool altered;
    };
    const Case cases[] = {
        {date, u"03.08.2001"_qs, "20010803", false},
        {date, u"20010803"_qs, "20010803", false},
        {date, u"gestern"_qs, std::nullopt, false},
        {amount, u"12.50"_qs, "     12.50", false},
        {amount, u"1.234,50"_qs, "   1234.50", false},
        {amount, u"12 Euro"_qs, std::nullopt, false},
        {flag, u"Ja"_qs, "Y", false},
        {flag, u"F"_qs, "N", false},
        {name, u"Łódź am Rhein"_qs,
         "L\xf3"
         "dz ",
         false},
    };
    for (const Case& c : cases) {
        bool altered = false;
        auto bytes = ImportedBytes(c.field, c.text, altered);
        if (bytes && c.field.type == FieldType::Character)
            bytes->resize(5, ' ');
        EXPECT_EQ(bytes, c.bytes) << c.text.toStdString();
    }
    bool altered = false;
    ImportedBytes(name, u"Łódź"_qs, altered);
    EXPECT_TRUE(altered);
}

TEST_F(ImportRun, NumbersStampsDuplicatesAndAlteredValues)
{
    Add("Meier", "Bonn", "", "", "");
    const QString path = PathOf(QStringLiteral("in.txt"));
    ASSERT_TRUE(WriteText(path, "Name;Ort;Datum\nSchulz;Gdańsk;03.08.2001\n\nMEIER;Köln;\nKurz\n"));
    TextReader reader(21, {0, 0, Textoptionen::kLineEnd, false});
    ASSERT_TRUE(reader.Open(path));
    const std::vector<ImportBindung> bindings{{0, 0}, {1, 1}, {3, 2}};
    const ImportErgebnis result = RunImport(*table, mask, reader, bindings,
                                            {.duplicateCheck = true, .user = u"anna"_qs}, nullptr);
    EXPECT_TRUE(result.completed);
    // The title line is a record of a plain text file (its "Datum" fits no date field); MEIER
    // is a duplicate of Meier.
    EXPECT_EQ(result.imported, 3);
    EXPECT_EQ(result.duplicates, 1);
    EXPECT_EQ(result.altered, 2);
    dbase::Table& t = table->Table();
    ASSERT_EQ(t.RecCount(), 4u);
    ASSERT_FALSE(t.Go(3));
    EXPECT_EQ(cp1252::Decode(t.Record().Text(1)), u"Gdansk"_qs);
    EXPECT_EQ(t.Record().Text(3), "20010803");
    EXPECT_EQ(t.Record().Text(*t.FieldIndex("NUMER")), "00000003");
    EXPECT_EQ(t.Record().Text(*t.FieldIndex("SE_NAME")), "anna");
    EXPECT_EQ(t.Record().Text(5), "000000002"); // the customer number counts on
    ASSERT_FALSE(t.Go(4));
    EXPECT_EQ(t.Record().Text(0), "Kurz");
    EXPECT_EQ(t.Record().Text(1), ""); // a missing field stays empty
    EXPECT_EQ(ImportMessage(result),
              u"Import erfolgreich beendet. Es wurden 3 Datensätze importiert.\n"
              u"Eine Dublette wurde ignoriert.\n"_qs +
                  u"2 Werte wurden angepasst: Zeichen ohne Entsprechung im Windows-Zeichensatz "
                  u"wurden durch das nächstliegende ersetzt oder Werte, die das Feld nicht "
                  u"aufnehmen kann, leer gelassen. Zuerst: Der Wert „Datum“ im Feld „Datum“ des "
                  u"Datensatzes 1 ist kein gültiges Datum und wurde leer gelassen."_qs);
    EXPECT_FALSE(ImportFellShort(result));
}

// One value adjusted is told in the singular, with the record it belongs to and what became of
// it, so that the user can find and mend it.
TEST_F(ImportRun, TheFirstAdjustedValueIsNamedWithItsRecord)
{
    std::vector<MaskObject> named = mask;
    named[0].role = 1; // "Name/Firma1"
    const QString path = PathOf(QStringLiteral("one.txt"));
    struct Case
    {
        QByteArray line;
        QString told;
    };
    const Case cases[] = {
        {"Schulz;Bonn;03.08.2001\nCaf\xe9 \xdc"
         "bel;K\xf6ln;20241301\n",
         u"Ein Wert wurde angepasst: Der Wert „20241301“ im Feld „Datum“ des Datensatzes 2 "
         u"(„Café Übel“) ist kein gültiges Datum und wurde leer gelassen."_qs},
        {";Gda\xc5\x84sk;\n",
         u"Ein Wert wurde angepasst: Im Feld „Ort“ des Datensatzes 1 wurden Zeichen ohne "
         u"Entsprechung im Windows-Zeichensatz durch die nächstliegenden ersetzt."_qs},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteText(path, "Name;Ort;Datum\n" + c.line));
        TextReader reader(21, {0, 0, Textoptionen::kLineEnd, false});
        ASSERT_TRUE(reader.Open(path));
        reader.SkipNamingRecord();
        const ImportErgebnis result =
            RunImport(*table, named, reader, {{0, 0}, {1, 1}, {3, 2}}, {}, nullptr);
        EXPECT_EQ(result.altered, 1);
        EXPECT_TRUE(ImportMessage(result).endsWith(u'\n' + c.told))
            << ImportMessage(result).toStdString();
    }
}

// Binary bytes in a source are no values: a record holding control characters its field cannot
// hold is not stored, and the closing message says how many were left out and where the first
// one is, never "erfolgreich". Ordinary text around them, tabs and line breaks stay what they are.
TEST_F(ImportRun, RecordsWithControlCharactersAreRefusedAndCounted)
{
    const QString path = PathOf(QStringLiteral("binary.txt"));
    QByteArray bytes = "Name;Ort\nSchulz;K\xf6ln\n";
    bytes += QByteArray("M\x19\x1b\x0b;\x1c"
                        "Bonn\n") +
             QByteArray("Zoe;A\0\0\xff\xfe\n", 10);
    bytes += "\"Tab\tMann\";\"Zeile 1\nZeile 2\"\n";
    ASSERT_TRUE(WriteText(path, bytes));
    TextReader reader(21, {0, 0, Textoptionen::kLineEnd, false});
    ASSERT_TRUE(reader.Open(path));
    reader.SkipNamingRecord();
    ImportErgebnis result =
        RunImport(*table, mask, reader, {{0, 0}, {1, 1}}, {.user = u"anna"_qs}, nullptr);
    result.source = path;
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(result.refused, 2);
    dbase::Table& t = table->Table();
    ASSERT_EQ(t.RecCount(), 2u);
    ASSERT_FALSE(t.Go(2));
    EXPECT_EQ(t.Record().Text(0), "Tab\tMann");
    EXPECT_EQ(ImportMessage(result),
              u"Import beendet. Es wurden 2 Datensätze importiert.\n2 Datensätze wurden nicht "
              u"importiert: Sie enthalten Steuerzeichen, die ihre Felder nicht aufnehmen können, "
              u"zuerst im Feld „Name“ des Datensatzes 2 der Datei; die Datei ist an diesen Stellen "
              u"beschädigt:\n"_qs +
                  QDir::toNativeSeparators(path));
    // Records left out make the closing message a warning.
    EXPECT_TRUE(ImportFellShort(result));

    // A file of titles and one damaged line: none of its one record came in.
    const QString one = PathOf(QStringLiteral("one.txt"));
    ASSERT_TRUE(WriteText(one, QByteArray("Firma;Name\nA\0\xff\n", 15)));
    TextReader oneReader(21, {0, 0, Textoptionen::kLineEnd, true});
    ASSERT_TRUE(oneReader.Open(one));
    oneReader.SkipNamingRecord();
    ImportErgebnis none = RunImport(*table, mask, oneReader, {{0, 0}, {1, 1}}, {}, nullptr);
    none.source = one;
    EXPECT_EQ(ImportMessage(none),
              u"Import beendet. Keine Datensätze wurden importiert.\nEin Datensatz wurde nicht "
              u"importiert: Sein Feld „Firma“ (Datensatz 1 der Datei) enthält Steuerzeichen, die "
              u"es nicht aufnehmen kann; die Datei ist dort beschädigt:\n"_qs +
                  QDir::toNativeSeparators(one));

    const dbase::Field name{"C", dbase::FieldType::Character, 30};
    const dbase::Field memo{"M", dbase::FieldType::Memo, 10};
    EXPECT_TRUE(HoldsControlCharacters(name, u"a\x19"_qs));
    EXPECT_FALSE(HoldsControlCharacters(memo, u"a\x19"
                                              "b\r\n"_qs)); // keyword list separators
    EXPECT_TRUE(HoldsControlCharacters(memo, QString(QChar(0)) + u"x"_qs));
    EXPECT_TRUE(HoldsControlCharacters(name, u"x\x7f"_qs));
    EXPECT_FALSE(HoldsControlCharacters(name, u"Müller\x81"_qs)); // a byte Windows leaves free
}

// A file in the DOS code page read as Windows text: a byte Windows leaves undefined is never
// stored, and the user learns where it was and which choice reads the file right.
TEST_F(ImportRun, ABytePassingTheCodePageIsNeverStored)
{
    const QString path = PathOf(QStringLiteral("dos.txt"));
    ASSERT_TRUE(WriteText(path, "Name;Ort\nSchulz;Bonn\nMeier;D\x81sseldorf\nLang;\x90vian\n"));
    for (const bool ascii : {false, true}) {
        SCOPED_TRACE(ascii);
        TextReader reader(21, {0, 0, Textoptionen::kLineEnd, ascii});
        ASSERT_TRUE(reader.Open(path));
        reader.SkipNamingRecord();
        const ImportErgebnis result =
            RunImport(*table, mask, reader, {{0, 0}, {1, 1}}, {.ascii = ascii}, nullptr);
        EXPECT_TRUE(result.completed);
        if (!ascii) {
            EXPECT_EQ(result.imported, 1);
            EXPECT_EQ(result.wrongCodePage, 2);
            EXPECT_TRUE(ImportFellShort(result));
            EXPECT_EQ(ImportMessage(result),
                      u"Import beendet. Es wurde ein Datensatz importiert.\n2 Datensätze wurden "
                      u"nicht importiert: Sie enthalten Zeichen, die es im gewählten Zeichensatz "
                      u"nicht gibt, zuerst im Feld „Ort“ des Datensatzes 2 der Datei. Stammt die "
                      u"Datei aus einem DOS-Programm, importieren Sie sie bitte mit dem "
                      u"Zeichensatz „ASCII“."_qs);
        } else {
            // In the DOS code page the German letters are read as such; a byte that is no
            // German letter there is still left out, with no choice left to suggest.
            EXPECT_EQ(result.imported, 2);
            EXPECT_EQ(result.wrongCodePage, 1);
            ASSERT_FALSE(table->Table().Go(3));
            EXPECT_EQ(table->Table().Record().Text(1).substr(0, 10), "D\xfcsseldorf");
            EXPECT_FALSE(ImportMessage(result).contains(u"„ASCII“"_qs));
        }
    }
}

TEST_F(ImportRun, StopsWhenTheAddressNumbersAreUsedUp)
{
    Add("Letzter", "Ort", "", "", "");
    dbase::Table& t = table->Table();
    ASSERT_FALSE(t.Go(1));
    ASSERT_FALSE(t.LockRecord(1));
    ASSERT_FALSE(t.Record().SetText(*t.FieldIndex("NUMER"), "99999999"));
    ASSERT_FALSE(t.Change());
    t.UnlockRecord(1);
    const QString path = PathOf(QStringLiteral("mehr.txt"));
    ASSERT_TRUE(WriteText(path, "Neu;Ort\n"));
    TextReader reader(21, {0, 2, Textoptionen::kLineEnd, false});
    ASSERT_TRUE(reader.Open(path));
    messages.Expect(text::NumbersExhausted);
    const ImportErgebnis result = RunImport(*table, mask, reader, {{0, 0}}, {}, nullptr);
    EXPECT_FALSE(result.completed);
    EXPECT_EQ(result.imported, 0);
    EXPECT_EQ(t.RecCount(), 1u);
    EXPECT_TRUE(ImportMessage(result).startsWith(text::ImportStopped.Str()));
}

// A file cut short lost its last records, whose secondary addresses are still there: the imported
// records take numbers beyond theirs.
TEST_F(ImportRun, IntoAFileCutShortTakesNoNumberOfALostRecord)
{
    Add("Erster", "Bonn", "", "", "");
    Add("Zweiter", "Ulm", "", "", "");
    Add("Verloren", "Hof", "", "", "");
    const QString target = table->Path();
    const qint64 cut = QFileInfo(target).size() - 1 - table->Table().RecordLength();
    table.reset();
    ASSERT_TRUE(QFile::resize(target, cut));
    AdressTabelle::Problem problem{};
    table = AdressTabelle::Open(target, mask, problem);
    ASSERT_TRUE(table) << int(problem);
    const QString path = PathOf(QStringLiteral("neu.txt"));
    ASSERT_TRUE(WriteText(path, "Neu;Kiel\n"));
    TextReader reader(21, {0, 0, Textoptionen::kLineEnd, false});
    ASSERT_TRUE(reader.Open(path));
    const ImportErgebnis result = RunImport(*table, mask, reader, {{0, 0}, {1, 1}}, {}, nullptr);
    EXPECT_EQ(result.imported, 1);
    dbase::Table& t = table->Table();
    ASSERT_EQ(t.RecCount(), 3u);
    ASSERT_FALSE(t.Go(3));
    EXPECT_EQ(t.Record().Text(0), "Neu");
    EXPECT_EQ(t.Record().Text(*t.FieldIndex("NUMER")), "00000004");
}

// A disk that fills during the import: the run stops, says so, and counts only the records that
// the file holds, not those kept back for the batch and lost with it.
TEST_F(ImportRun, ADiskThatFillsCountsOnlyTheRecordsStored)
{
    Add("Erster", "Bonn", "", "", "");
    const QString target = PathOf(QStringLiteral("Kunden.tvn"));
    dbasetest::FaultyFileSystem disk(-1, dbasetest::FaultyFileSystem::Fault::DiskFull);
    table = OpenOnDisk(table, mask, disk);
    ASSERT_TRUE(table);
    const QString path = PathOf(QStringLiteral("viele.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 300; ++i)
            file.write(QByteArray("Neu") + QByteArray::number(i) + ";Ort\n");
    }
    TextReader reader(21, {0, 2, Textoptionen::kLineEnd, false});
    ASSERT_TRUE(reader.Open(path));
    disk.SetFull(true);
    messages.ExpectContaining(text::ImportedSoFarKept);
    const ImportErgebnis result = RunImport(*table, mask, reader, {{0, 0}, {1, 1}}, {}, nullptr);
    EXPECT_EQ(messages.Shown().back().id, text::RecordWriteDiskFull.id);
    disk.SetFull(false);
    EXPECT_FALSE(result.completed);
    table.reset();
    auto stored = dbase::Table::Open(NativePath(target));
    ASSERT_TRUE(stored);
    EXPECT_EQ(result.imported, int((*stored)->RecCount()) - 1);
    EXPECT_TRUE(ImportMessage(result).startsWith(text::ImportStopped.Str()));
}

// Too little room found by the check before a record says, in the one layout, which file it was,
// that the records imported so far stay and how to import the rest; the summary keeps the count.
TEST_F(ImportRun, TooLittleRoomBeforeARecordSaysWhatStays)
{
    Add("Erster", "Bonn", "", "", "");
    const QString path = PathOf(QStringLiteral("zwei.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Neu;Ort\nNeu2;Ort\n");
    }
    TextReader reader(21, {0, 2, Textoptionen::kLineEnd, false});
    ASSERT_TRUE(reader.Open(path));
    disk::SetFreeBytes(4096);
    messages.ExpectContaining(text::ImportedSoFarKept);
    const ImportErgebnis result = RunImport(*table, mask, reader, {{0, 0}, {1, 1}}, {}, nullptr);
    disk::SetFreeBytes(std::nullopt);
    ASSERT_TRUE(messages.Done());
    const Message& said = messages.Shown().back();
    EXPECT_EQ(said.id, text::NotEnoughSpace.id);
    EXPECT_EQ(said.icon, Icon::Warning);
    const QString file = QDir::toNativeSeparators(PathOf(QStringLiteral("Kunden.tvn")));
    EXPECT_EQ(said.text, u"Zu wenig Platz auf dem Datenträger!\n"_qs + file + u'\n' +
                             u"Nötig sind mindestens 13 KB, frei sind 4 KB. "_qs +
                             text::ImportedSoFarKept.Str() + u' ' +
                             FreeRoomAdvice(text::ImportAgainWithDuplicateCheck));
    EXPECT_FALSE(result.completed);
    EXPECT_EQ(result.imported, 0);
    EXPECT_TRUE(ImportMessage(result).startsWith(text::ImportStopped.Str()));
}

// A disk that fills just as the index is written after the batch: the records and the count are
// on the disk, so the import counts them all and says so, tells that the index lacked room, and
// the file opened again (its index completed when the room came back before closing, or built
// anew when only after) holds every record in the order of its numbers.
TEST_F(ImportRun, ADiskThatFillsAtTheIndexReportsTheRecordsStored)
{
    Add("Erster", "Bonn", "", "", "");
    const QString target = PathOf(QStringLiteral("Kunden.tvn"));
    const QString path = PathOf(QStringLiteral("viele.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 300; ++i)
            file.write(QByteArray("Neu") + QByteArray::number(i) + ";Ort\n");
    }
    // The index's file layer finds no room while one lives.
    struct FullIndexDisk
    {
        FullIndexDisk() { dbase::IndexFile::SetDiskFull(true); }
        ~FullIndexDisk() { dbase::IndexFile::SetDiskFull(false); }
    };
    for (const bool roomBeforeClosing : {true, false}) {
        const std::uint32_t before = table->Table().RecCount();
        TextReader reader(21, {0, 2, Textoptionen::kLineEnd, false});
        ASSERT_TRUE(reader.Open(path));
        std::optional<FullIndexDisk> full(std::in_place);
        const ImportErgebnis result =
            RunImport(*table, mask, reader, {{0, 0}, {1, 1}}, {}, nullptr);
        EXPECT_TRUE(result.completed);
        EXPECT_EQ(result.imported, 300);
        EXPECT_EQ(result.indexUnwritten, dbase::ErrorKind::DiskFull);
        EXPECT_EQ(ImportMessage(result),
                  u"Import erfolgreich beendet. Es wurden 300 Datensätze importiert.\n"_qs +
                      text::ImportIndexNoRoom.Str());
        EXPECT_EQ(table->Table().RecCount(), before + 300);
        if (roomBeforeClosing)
            full.reset();
        table.reset();
        full.reset();

        AdressTabelle::Problem problem{};
        table = AdressTabelle::Open(target, mask, problem);
        ASSERT_TRUE(table) << int(problem);
        ASSERT_EQ(table->Table().RecCount(), before + 300);
        const std::optional<int> numbers =
            table->FindTag(QString::fromLatin1(SystemFields::kNumberTag));
        ASSERT_TRUE(numbers && table->Index());
        dbase::TagCursor cursor(table->Records(), table->Index(), numbers);
        ASSERT_FALSE(cursor.Top());
        std::uint32_t walked = 0;
        while (!cursor.Eof()) {
            EXPECT_EQ(cursor.RecNo(), ++walked) << roomBeforeClosing;
            ASSERT_FALSE(cursor.Skip(1));
        }
        EXPECT_EQ(walked, before + 300) << roomBeforeClosing;
    }
}

namespace {

// A source of the given records (name, place) that runs a step of the test as it is asked for
// each record, and once more at its end, with the number of the records handed out so far.
class ListedReader final : public ImportReader
{
public:
    ListedReader(std::vector<QStringList> records, std::function<void(std::size_t)> step)
        : m_records(std::move(records))
        , m_step(std::move(step))
    {}
    bool Open(const QString&) override { return true; }
    const std::vector<Quellfeld>& Fields() const override { return m_fields; }
    Step Next(QStringList& values) override
    {
        m_step(m_next);
        if (m_next == m_records.size())
            return Step::End;
        values = m_records[m_next++];
        return Step::Record;
    }
    qint64 Done() const override { return qint64(m_next); }
    qint64 Total() const override { return qint64(m_records.size()); }

private:
    std::vector<QStringList> m_records;
    std::function<void(std::size_t)> m_step;
    std::vector<Quellfeld> m_fields{{u"Name"_qs, 67, -1, 0}, {u"Ort"_qs, 67, -1, 0}};
    std::size_t m_next = 0;
};

} // namespace

// The index of the file finds no memory for the keys of the batch's first record: that record is
// stored, and the batch goes on without the index. The duplicate check still sees every record
// imported before and after it, also when another user builds the index anew from the file in
// between, so that none is imported twice; the file opened again agrees with its index.
TEST_F(ImportRun, TheDuplicateCheckSeesTheRecordsImportedAfterTheIndexFailed)
{
    if (!dbase::test::FailingAllocation::Available())
        GTEST_SKIP() << "the sanitizer keeps its own allocator";
    Add("Meier", "Bonn", "", "", "");
    const QString target = PathOf(u"Kunden.tvn"_qs);
    for (const bool otherUser : {false, true}) {
        const QString round = otherUser ? u" b"_qs : u" a"_qs;
        std::vector<QStringList> records;
        for (const char16_t* name : {u"Erster", u"Zweiter", u"Dritter", u"Vierter"})
            records.push_back({QString::fromUtf16(name) + round, u"Ort"_qs});
        for (std::size_t i = 0; i < 4; ++i)
            records.push_back(records[i]);
        records.push_back({u"Meier"_qs, u"Köln"_qs});
        AdressTabelle::Problem problem{};
        std::unique_ptr<AdressTabelle> other =
            otherUser ? AdressTabelle::Open(target, mask, problem) : nullptr;
        ASSERT_TRUE(other || !otherUser) << int(problem);
        const std::uint32_t before = table->Table().RecCount();
        std::optional<dbase::test::FailingAllocation> noMemory;
        int failed = 0;
        ListedReader reader(records, [&](std::size_t next) {
            // The index keeps the keys of the records that the batch appends, each with its
            // record number: the first number it keeps finds no memory.
            if (next == 0) {
                noMemory.emplace(sizeof(std::uint32_t));
                return;
            }
            if (noMemory) {
                failed = dbase::test::FailingAllocation::Failed();
                noMemory.reset();
            }
            // The other user reads by the index, which builds it anew from what the file counts.
            if (next == 1 && other) {
                dbase::TagCursor cursor(
                    other->Records(), other->Index(),
                    other->FindTag(QString::fromLatin1(SystemFields::kNumberTag)));
                EXPECT_FALSE(cursor.Top());
            }
        });
        const ImportErgebnis result =
            RunImport(*table, mask, reader, {{0, 0}, {1, 1}}, {.duplicateCheck = true}, nullptr);
        EXPECT_GT(failed, 0) << otherUser;
        EXPECT_TRUE(result.completed);
        EXPECT_EQ(result.imported, 4) << otherUser;
        EXPECT_EQ(result.duplicates, 5) << otherUser;
        EXPECT_NE(result.indexUnwritten, dbase::ErrorKind::None);
        EXPECT_EQ(table->Table().RecCount(), before + 4) << otherUser;
        other.reset();
    }
    table.reset();
    AdressTabelle::Problem problem{};
    table = AdressTabelle::Open(target, mask, problem);
    ASSERT_TRUE(table) << int(problem);
    const std::optional<int> numbers =
        table->FindTag(QString::fromLatin1(SystemFields::kNumberTag));
    dbase::TagCursor cursor(table->Records(), table->Index(), numbers);
    ASSERT_FALSE(cursor.Top());
    std::uint32_t walked = 0;
    while (!cursor.Eof()) {
        EXPECT_EQ(cursor.RecNo(), ++walked);
        ASSERT_FALSE(cursor.Skip(1));
    }
    EXPECT_EQ(walked, 9u);
}

// While every record read is a duplicate, the progress window says that none has been imported
// so far: its counter stood empty until the first record was taken.
TEST_F(ImportRun, TheProgressCountsWhileEveryRecordIsADuplicate)
{
    Add("Meier", "Bonn", "", "", "");
    std::vector<QStringList> records(3, {u"Meier"_qs, u"Bonn"_qs});
    records.push_back({u"Schulz"_qs, u"Köln"_qs});
    std::vector<QStringList> shown;
    ListedReader reader(records, [&](std::size_t next) {
        if (next > 0 && next < 4)
            if (const LProgressDialog* window = ShownProgressWindow())
                shown.push_back(ProgressLines(*window));
    });
    const ImportErgebnis result =
        RunImport(*table, mask, reader, {{0, 0}, {1, 1}}, {.duplicateCheck = true}, nullptr);
    EXPECT_EQ(result.duplicates, 3);
    EXPECT_EQ(result.imported, 1);
    ASSERT_EQ(shown.size(), 3u);
    for (const QStringList& lines : shown)
        EXPECT_TRUE(lines.contains(u"0"_qs)) << lines.join(u'|').toStdString();
}

// The disk fills as a record's notes are written, past the first megabyte of records: the
// records that reached the disk whole are imported with their notes, counted in the file and
// found by its index; the full disk is told once, though the records kept back then find no
// room either; the closing message counts what was kept. Once room is freed, the same import
// runs to its end.
TEST_F(ImportRun, ADiskThatFillsMidImportKeepsWhatReachedItAndTellsItOnce)
{
    Add("Erster", "Bonn", "", "", "");
    const QString target = PathOf(QStringLiteral("Kunden.tvn"));
    dbasetest::FaultyFileSystem disk(-1, dbasetest::FaultyFileSystem::Fault::DiskFull);
    table = OpenOnDisk(table, mask, disk);
    ASSERT_TRUE(table);
    const int notes = *table->FieldIndex(QStringLiteral("MEMO1"));
    const std::size_t firstPiece = (1u << 20) / std::size_t(table->Table().RecordLength()) + 1;
    std::vector<QStringList> records;
    for (std::size_t i = 0; i < firstPiece + 300; ++i)
        records.push_back({u"Neu %1"_qs.arg(i + 1), u"Ort"_qs});
    const std::vector<ImportBindung> bindings{{0, 0}, {1, 1}, {notes, 0}};
    const std::uint32_t before = table->Table().RecCount();

    ListedReader filling(records, [&](std::size_t next) {
        if (next == firstPiece + 200)
            disk.SetFull(true);
    });
    // The message names the file, that the records imported so far stay, and how to import the
    // rest without importing those twice.
    const QString noRoom =
        u"Fehler beim Schreiben des Datensatzes!\n"_qs + QDir::toNativeSeparators(target) +
        u"\nAuf dem Datenträger ist kein Platz mehr. Die bis dahin importierten "
        u"Datensätze bleiben gespeichert; ihre Anzahl nennt die folgende "
        u"Meldung. Bitte löschen Sie die unnötigen Dateien und importieren Sie die "
        u"Datei dann erneut mit eingeschalteter Dublettenkontrolle; sie lässt die "
        u"schon importierten Datensätze aus."_qs;
    messages.ExpectContaining(noRoom);
    const ImportErgebnis result = RunImport(*table, mask, filling, bindings, {}, nullptr);
    disk.SetFull(false);
    ASSERT_TRUE(messages.Done());
    EXPECT_EQ(messages.Shown().back().text, noRoom);
    EXPECT_EQ(messages.Shown().back().id, text::RecordWriteDiskFull.id);
    EXPECT_EQ(messages.Shown().back().icon, Icon::Warning);
    EXPECT_FALSE(result.completed);
    EXPECT_TRUE(result.stoppedForRoom);
    EXPECT_GE(result.imported, int(firstPiece));
    EXPECT_LT(result.imported, int(firstPiece) + 200);
    const QString message = ImportMessage(result);
    EXPECT_TRUE(message.startsWith(text::ImportStopped.Str())) << message.toStdString();
    EXPECT_TRUE(message.contains(WithCount(text::RecordsImported, result.imported).trimmed()))
        << message.toStdString();
    // The summary keeps its count and does not say again that there is no room.
    EXPECT_FALSE(message.contains(u"kein Platz"_qs)) << message.toStdString();
    // Where the index waits for room, the summary says only that.
    ImportErgebnis indexWaits;
    indexWaits.imported = 2408;
    indexWaits.indexUnwritten = dbase::ErrorKind::DiskFull;
    indexWaits.stoppedForRoom = true;
    EXPECT_EQ(ImportMessage(indexWaits),
              u"Import abgebrochen. Es wurden 2408 Datensätze importiert.\nDer Index der Datei "
              u"wird vervollständigt, sobald wieder Platz ist."_qs);
    table.reset();
    AdressTabelle::Problem problem{};
    table = AdressTabelle::Open(target, mask, problem);
    ASSERT_TRUE(table) << int(problem);
    dbase::Table& stored = table->Table();
    ASSERT_EQ(stored.RecCount(), before + std::uint32_t(result.imported));
    ASSERT_FALSE(stored.Go(stored.RecCount()));
    const QString last = u"Neu %1"_qs.arg(result.imported);
    EXPECT_EQ(QString::fromStdString(stored.Record().Text(0)), last);
    const auto memo = stored.Record().ReadStoredMemo(notes);
    ASSERT_TRUE(memo);
    EXPECT_EQ(*memo, last.toStdString());
    const std::optional<int> numbers =
        table->FindTag(QString::fromLatin1(SystemFields::kNumberTag));
    dbase::TagCursor cursor(table->Records(), table->Index(), numbers);
    ASSERT_FALSE(cursor.Bottom());
    EXPECT_EQ(cursor.RecNo(), stored.RecCount());

    ListedReader again(records, [](std::size_t) {});
    const ImportErgebnis rest = RunImport(*table, mask, again, bindings, {}, nullptr);
    EXPECT_TRUE(rest.completed);
    EXPECT_EQ(rest.imported, int(records.size()));
    EXPECT_EQ(table->Table().RecCount(), before + std::uint32_t(result.imported + rest.imported));
}

// A million records read with thousands points in the closing messages of both directions.
TEST(ExchangeMessages, CountsCarryThousandsPoints)
{
    ExportErgebnis exported;
    exported.written = 1234567;
    exported.secondary = 23456;
    exported.ignored = 3456;
    ImportErgebnis imported;
    imported.imported = 1234567;
    imported.duplicates = 23456;
    imported.altered = 3456;
    imported.completed = true;
    for (const QString& message : {ExportMessage(exported), ImportMessage(imported)}) {
        EXPECT_TRUE(message.contains(u" 1.234.567 Datensätze"_qs)) << message.toStdString();
        EXPECT_TRUE(message.contains(u"23.456 "_qs)) << message.toStdString();
        EXPECT_TRUE(message.contains(u"3456 "_qs)) << message.toStdString();
    }
}
