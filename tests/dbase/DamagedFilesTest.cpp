// Damaged tables and memo files give errors: never a crash, a hang or a huge allocation. The
// mutation run is meant for the sanitizer builds too.
#include "TableFixture.h"

#include <QFile>
#include <QFileInfo>

#include <random>

using namespace dbase;
using dbasetest::TableTest;

namespace {

QByteArray ReadFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const std::string& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void Put32(QByteArray& bytes, int at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xFF);
}

// The note of record damaged is damaged, and that of record sound is text.
void ExpectDamagedBeside(Table& table, std::uint32_t damaged, std::uint32_t sound,
                         const std::string& text)
{
    ASSERT_FALSE(table.Go(damaged));
    EXPECT_EQ(table.Record().ReadMemo(4).GetError().kind, ErrorKind::Damaged);
    ASSERT_FALSE(table.Go(sound));
    EXPECT_EQ(table.Record().Memo(4), text);
}

// Opens the table and touches everything a user could: every record, every memo, a change and an
// append. Returns the first error.
Error Exercise(const std::string& path)
{
    auto table = Table::Open(path, {.lockWait = std::chrono::milliseconds(0)});
    if (!table)
        return table.GetError();
    Error first;
    const std::uint32_t count = (*table)->RecCount();
    for (std::uint32_t n = 1; n <= count; ++n) {
        if (Error error = (*table)->Go(n)) {
            first = first ? first : error;
            continue;
        }
        for (std::size_t f = 0; f < (*table)->Fields().size(); ++f) {
            (*table)->Record().Text(int(f));
            if ((*table)->Fields()[f].type == FieldType::Memo) {
                auto memo = (*table)->Record().ReadMemo(int(f));
                if (!memo && !first)
                    first = memo.GetError();
            }
        }
    }
    if (count > 0 && !(*table)->Go(1))
        (*table)->Change();
    (*table)->AppendStart();
    (*table)->Append();
    return first;
}

// Every record as read, with the error of each read, by a table that holds the whole file under
// its lock or takes none.
std::string ReadAll(const std::string& path, bool held)
{
    auto table = Table::Open(path, {.lockWait = std::chrono::milliseconds(0)});
    if (!table)
        return "open " + table.GetError().detail;
    if (held && (*table)->LockAll())
        return "lock";
    std::string seen;
    const std::uint32_t count = (*table)->RecCount();
    for (std::uint32_t n = 1; n <= count + 1; ++n) {
        const Error error = (*table)->Go(n);
        seen += char('0' + int(error.kind));
        if (!error)
            seen += (*table)->Record().Raw();
    }
    return seen;
}

class DamagedFiles : public TableTest
{
protected:
    void SetUp() override
    {
        auto table = CreateTable(PathOf("heil.dbf"));
        for (int i = 0; i < 6; ++i) {
            table->Blank();
            ASSERT_FALSE(table->Record().SetText(0, "Satz " + std::to_string(i)));
            ASSERT_FALSE(table->Record().SetNumber(1, i));
            ASSERT_FALSE(table->Record().SetMemo(4, std::string(std::size_t(200 * i), 'm')));
            ASSERT_FALSE(table->Append());
        }
        table.reset();
        m_dbf = ReadFile(PathOf("heil.dbf"));
        m_dbt = ReadFile(PathOf("heil.dbt"));
    }

    // A new table of six records, with notes of 0, 200, ... 1000 'm', as the fixture's.
    void WithSixNotes(const std::string& path, MemoFormat format)
    {
        auto table = CreateTable(path, dbasetest::SampleFields(), {.memoFormat = format});
        for (int i = 0; i < 6; ++i) {
            table->Blank();
            EXPECT_FALSE(table->Record().SetMemo(4, std::string(std::size_t(200 * i), 'm')));
            EXPECT_FALSE(table->Append());
        }
    }

    // A new table base.dbf of two records, with notes of first 'a' and second 'b'.
    std::unique_ptr<Table> WithTwoNotes(const std::string& base, MemoFormat format,
                                        std::size_t first, std::size_t second)
    {
        auto table = CreateTable(PathOf((base + ".dbf").c_str()), dbasetest::SampleFields(),
                                 {.memoFormat = format});
        for (const char c : {'a', 'b'}) {
            table->Blank();
            EXPECT_FALSE(table->Record().SetMemo(4, std::string(c == 'a' ? first : second, c)));
            EXPECT_FALSE(table->Append());
        }
        return table;
    }

    Error WithFiles(const QByteArray& dbf, const QByteArray& dbt)
    {
        const auto path = PathOf("kaputt.dbf");
        WriteFile(path, dbf);
        WriteFile(PathOf("kaputt.dbt"), dbt);
        return Exercise(path);
    }

    QByteArray m_dbf;
    QByteArray m_dbt;
};

} // namespace

TEST_F(DamagedFiles, NamedDamageGivesItsError)
{
    const int headerLength = 32 + 6 * 32 + 1;
    struct Case
    {
        const char* what;
        std::function<void(QByteArray& dbf, QByteArray& dbt)> damage;
        ErrorKind expected;
    };
    const std::vector<Case> cases = {
        {"empty file", [](QByteArray& dbf, QByteArray&) { dbf.clear(); }, ErrorKind::NotDataFile},
        {"text file", [](QByteArray& dbf, QByteArray&) { dbf = QByteArray(300, 'a'); },
         ErrorKind::NotDataFile},
        {"header longer than file",
         [](QByteArray& dbf, QByteArray&) { dbf[8] = char(0xFF), dbf[9] = char(0x7F); },
         ErrorKind::Damaged},
        {"record length not the field sum", [](QByteArray& dbf, QByteArray&) { dbf[10] = 99; },
         ErrorKind::Damaged},
        {"field wider than the record",
         [](QByteArray& dbf, QByteArray&) { dbf[32 + 16] = char(250); }, ErrorKind::Damaged},
        {"date field of nine bytes",
         [](QByteArray& dbf, QByteArray&) { dbf[32 + 2 * 32 + 16] = 9; }, ErrorKind::Damaged},
        {"unknown field type", [](QByteArray& dbf, QByteArray&) { dbf[32 + 11] = 'X'; },
         ErrorKind::Damaged},
        // Another program's table: a general field is none of ours.
        {"general field", [](QByteArray& dbf, QByteArray&) { dbf[32 + 11] = 'G'; },
         ErrorKind::NotDataFile},
        {"unknown field type in a header of the wrong length",
         [=](QByteArray& dbf, QByteArray&) {
             dbf[32 + 11] = 'X';
             dbf[8] = char((headerLength + 32) & 0xFF), dbf[9] = char((headerLength + 32) >> 8);
         },
         ErrorKind::NotDataFile},
        {"memo block beyond the file",
         [=](QByteArray& dbf, QByteArray&) {
             dbf.replace(headerLength + 1 + 30 + 10 + 8 + 1 + 68, 10, "   9999999");
         },
         ErrorKind::Damaged},
        {"memo length beyond the file",
         [](QByteArray&, QByteArray& dbt) { Put32(dbt, 512 + 4, 0xFFFFFFF0u); },
         ErrorKind::Damaged},
        {"memo block without marker", [](QByteArray&, QByteArray& dbt) { dbt[512] = 'x'; },
         ErrorKind::Damaged},
        {"memo file cut short", [](QByteArray&, QByteArray& dbt) { dbt.resize(600); },
         ErrorKind::Damaged},
        {"memo field with letters",
         [=](QByteArray& dbf, QByteArray&) {
             dbf.replace(headerLength + 1 + 30 + 10 + 8 + 1 + 68, 10, "   12abc  ");
         },
         ErrorKind::Damaged},
    };
    for (const auto& c : cases) {
        QByteArray dbf = m_dbf, dbt = m_dbt;
        c.damage(dbf, dbt);
        EXPECT_EQ(WithFiles(dbf, dbt).kind, c.expected) << c.what;
    }
}

// A header whose length or descriptors contradict each other is refused with what is wrong: a
// header read as longer or shorter than its descriptors would shift every record read or written.
TEST_F(DamagedFiles, AHeaderContradictingItselfIsRefusedWithItsDamage)
{
    const int headerLength = 32 + 6 * 32 + 1;
    const auto setHeaderLength = [](QByteArray& dbf, int length) {
        dbf[8] = char(length & 0xFF), dbf[9] = char(length >> 8);
    };
    struct Case
    {
        const char* what;
        std::function<void(QByteArray& dbf)> damage;
        Damage expected;
    };
    const std::vector<Case> cases = {
        {"header 64 bytes too long",
         [&](QByteArray& dbf) { setHeaderLength(dbf, headerLength + 64); }, Damage::HeaderLength},
        {"header one byte too long, a record's byte after the marker",
         [&](QByteArray& dbf) { setHeaderLength(dbf, headerLength + 1); }, Damage::HeaderLength},
        {"header ending before the marker",
         [&](QByteArray& dbf) { setHeaderLength(dbf, headerLength - 1); }, Damage::HeaderLength},
        {"header without fields", [&](QByteArray& dbf) { setHeaderLength(dbf, 32); },
         Damage::HeaderLength},
        {"header longer than the file", [&](QByteArray& dbf) { setHeaderLength(dbf, 0x7FFF); },
         Damage::HeaderBeyondFile},
        {"file cut inside its header", [](QByteArray& dbf) { dbf.truncate(32 + 2 * 32 + 5); },
         Damage::HeaderCut},
        {"field of length 0", [](QByteArray& dbf) { dbf[32 + 2 * 32 + 16] = 0; },
         Damage::FieldLength},
        {"field of an unknown type", [](QByteArray& dbf) { dbf[32 + 4 * 32 + 11] = 'Q'; },
         Damage::FieldType},
        {"record length not the field sum", [](QByteArray& dbf) { dbf[10] = 99; },
         Damage::RecordLength},
    };
    for (const auto& c : cases) {
        QByteArray dbf = m_dbf;
        c.damage(dbf);
        const Error error = WithFiles(dbf, m_dbt);
        EXPECT_EQ(error.kind, ErrorKind::Damaged) << c.what;
        EXPECT_EQ(error.damage, c.expected) << c.what;
    }

    // A writer may pad the header with zero bytes after the marker: one, or a reserved block.
    for (const int pad : {1, 263}) {
        QByteArray padded = m_dbf;
        padded.insert(headerLength, QByteArray(pad, '\0'));
        setHeaderLength(padded, headerLength + pad);
        WriteFile(PathOf("kaputt.dbf"), padded);
        WriteFile(PathOf("kaputt.dbt"), m_dbt);
        auto table = Table::Open(PathOf("kaputt.dbf"), {});
        ASSERT_TRUE(table) << pad << " " << table.GetError().detail;
        ASSERT_FALSE((*table)->Go(6));
        EXPECT_EQ((*table)->Record().Text(0), "Satz 5") << pad;
    }
}

TEST_F(DamagedFiles, AbsurdCountIsCutToTheRecordsPresent)
{
    QByteArray dbf = m_dbf;
    Put32(dbf, 4, 0xFFFFFFFFu);
    WriteFile(PathOf("viel.dbf"), dbf);
    WriteFile(PathOf("viel.dbt"), m_dbt);
    auto table = OpenTable(PathOf("viel.dbf"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->RecCount(), 6u);
}

TEST_F(DamagedFiles, ReadsStopWithAnErrorWhenTheFileShrinks)
{
    WriteFile(PathOf("schrumpf.dbf"), m_dbf);
    WriteFile(PathOf("schrumpf.dbt"), m_dbt);
    auto table = OpenTable(PathOf("schrumpf.dbf"));
    ASSERT_FALSE(table->Go(6));
    ASSERT_TRUE(QFile::resize(m_dir.filePath("schrumpf.dbf"), m_dbf.size() - 200));
    ASSERT_TRUE(QFile::resize(m_dir.filePath("schrumpf.dbt"), 512));
    EXPECT_EQ(table->Go(6).kind, ErrorKind::Damaged);
    ASSERT_FALSE(table->Go(1));
    EXPECT_EQ(table->Record().ReadMemo(4).GetError().kind, ErrorKind::None); // empty memo
    ASSERT_FALSE(table->Go(2));
    EXPECT_EQ(table->Record().ReadMemo(4).GetError().kind, ErrorKind::Damaged);
}

TEST_F(DamagedFiles, MutatedFilesNeverCrash)
{
    std::mt19937 random(20240229);
    for (int round = 0; round < 1500; ++round) {
        QByteArray dbf = m_dbf, dbt = m_dbt;
        QByteArray& target = round % 3 == 2 ? dbt : dbf;
        const int changes = 1 + int(random() % 8);
        for (int i = 0; i < changes; ++i) {
            // Most damage goes to the headers, where lengths and offsets live.
            const int span =
                random() % 2 ? std::min<int>(int(target.size()), 600) : int(target.size());
            const int at = int(random() % std::uint32_t(span));
            target[at] = char(random() % 4 == 0 ? 0xFF : random());
        }
        if (round % 7 == 0)
            target.resize(int(random() % std::uint32_t(target.size() + 1)));
        WithFiles(dbf, dbt);
        // Reads under the whole lock, which may come from a mapping of the file, give the same
        // bytes and errors as reads without it.
        if (round % 5 == 0) {
            const auto path = PathOf("kaputt.dbf");
            WriteFile(path, dbf);
            WriteFile(PathOf("kaputt.dbt"), dbt);
            ASSERT_EQ(ReadAll(path, true), ReadAll(path, false)) << "round " << round;
        }
    }
}

TEST_F(DamagedFiles, ACutTableSaysWhatItLostAndAppendsOnlyWhereNothingIsLeft)
{
    const int recordLength = OpenTable(PathOf("heil.dbf"))->RecordLength();
    const auto appendNew = [](dbase::Table& table) {
        table.Blank();
        EXPECT_FALSE(table.Record().SetText(0, "Neu"));
        EXPECT_FALSE(table.Record().SetMemo(4, "neue Notiz"));
        return table.Append();
    };
    // The end-of-file mark and all or part of the last record; the file cut last stays.
    for (const int cut : {recordLength + 1, recordLength / 2 + 1}) {
        SCOPED_TRACE(cut);
        const bool partLeft = cut <= recordLength;
        QByteArray dbf = m_dbf;
        dbf.chop(cut);
        WriteFile(PathOf("kurz.dbf"), dbf);
        WriteFile(PathOf("kurz.dbt"), m_dbt);
        {
            auto table = OpenTable(PathOf("kurz.dbf"));
            ASSERT_TRUE(table);
            EXPECT_EQ(table->StatedCount(), 6u);
            EXPECT_EQ(table->RecCount(), 5u);
            const dbase::Error appended = appendNew(*table);
            if (partLeft) {
                // What is left of the lost record stays as it is: the file is rebuilt first.
                EXPECT_EQ(appended.kind, dbase::ErrorKind::Damaged);
                EXPECT_EQ(ReadFile(PathOf("kurz.dbf")), dbf);
                continue;
            }
            ASSERT_FALSE(appended);
            EXPECT_EQ(table->RecNo(), 6u);
            EXPECT_EQ(table->StatedCount(), 6u); // its header counts the records it holds again
        }
        auto table = OpenTable(PathOf("kurz.dbf"));
        EXPECT_EQ(table->StatedCount(), 6u);
        ASSERT_EQ(table->RecCount(), 6u);
        EXPECT_EQ(ReadFile(PathOf("kurz.dbf")).size(), m_dbf.size());
        for (std::uint32_t n = 1; n <= 5; ++n) {
            ASSERT_FALSE(table->Go(n));
            EXPECT_EQ(table->Record().Text(0), "Satz " + std::to_string(n - 1));
            EXPECT_EQ(table->Record().Memo(4), std::string(std::size_t(200 * (n - 1)), 'm'));
        }
        ASSERT_FALSE(table->Go(6));
        EXPECT_EQ(table->Record().Text(0), "Neu");
        EXPECT_EQ(table->Record().Memo(4), "neue Notiz");
    }
    // Rebuilt alone, the table holds the records left, the part of the lost one with the fields
    // it holds whole and the others blank, and takes new ones again.
    auto table = OpenTable(PathOf("kurz.dbf"), {.exclusive = true});
    ASSERT_TRUE(table);
    std::uint32_t madeWhole = 0;
    ASSERT_FALSE(table->Pack(&madeWhole));
    EXPECT_EQ(madeWhole, 6u);
    EXPECT_EQ(table->StatedCount(), 6u);
    ASSERT_FALSE(table->Go(6));
    EXPECT_EQ(table->Record().Text(0), "Satz 5");
    const dbase::Field& last = table->Fields().back();
    ASSERT_GT(last.offset + last.length, recordLength - recordLength / 2);
    EXPECT_EQ(table->Record().Raw().substr(std::size_t(last.offset), std::size_t(last.length)),
              std::string(std::size_t(last.length), ' '));
    EXPECT_FALSE(appendNew(*table));
    EXPECT_EQ(table->RecCount(), 7u);
}

// A table cut short by another program while it is open: a save never writes beyond the file's
// end, where the gap up to the record written would fill with zero bytes in place of the records
// lost. What is left of the last record stays; a file cut between records takes the new one where
// the first lost began, as at an open.
TEST_F(DamagedFiles, ATableCutWhileOpenIsNeverWrittenBeyondItsEnd)
{
    const int recordLength = OpenTable(PathOf("heil.dbf"))->RecordLength();
    for (const int cut : {recordLength / 2 + 1, 2 * recordLength + 1}) {
        SCOPED_TRACE(cut);
        WriteFile(PathOf("offen.dbf"), m_dbf);
        WriteFile(PathOf("offen.dbt"), m_dbt);
        auto table = OpenTable(PathOf("offen.dbf"));
        ASSERT_TRUE(table);
        ASSERT_EQ(table->RecCount(), 6u);
        ASSERT_FALSE(table->Go(6));
        QByteArray dbf = m_dbf;
        dbf.chop(cut);
        WriteFile(PathOf("offen.dbf"), dbf);
        // The record read before the cut is not written back.
        EXPECT_FALSE(table->Record().SetText(0, "Anders"));
        EXPECT_EQ(table->Change().kind, ErrorKind::Damaged);
        EXPECT_EQ(ReadFile(PathOf("offen.dbf")), dbf);
        table->Blank();
        EXPECT_FALSE(table->Record().SetText(0, "Neu"));
        const Error appended = table->Append();
        if (cut < recordLength) {
            EXPECT_EQ(appended.kind, ErrorKind::Damaged);
            EXPECT_EQ(ReadFile(PathOf("offen.dbf")), dbf);
            EXPECT_EQ(table->StatedCount(), 6u);
            EXPECT_EQ(table->RecCount(), 5u);
            continue;
        }
        ASSERT_FALSE(appended);
        EXPECT_EQ(table->RecNo(), 5u);
        table.reset();
        const QByteArray after = ReadFile(PathOf("offen.dbf"));
        // Past the count, what was there stays, and the new record and the end mark follow.
        EXPECT_EQ(after.size(), dbf.size() + recordLength + 1);
        EXPECT_EQ(after.mid(8, dbf.size() - 8), dbf.mid(8));
        EXPECT_FALSE(after.mid(dbf.size()).contains('\0'));
    }
}

// Packing or removing records, alone or while others have the table open, keeps what a file cut
// short still holds of its first lost record, as the last record.
TEST_F(DamagedFiles, RemovalsKeepThePartOfALostRecord)
{
    const int recordLength = OpenTable(PathOf("heil.dbf"))->RecordLength();
    struct Case
    {
        bool exclusive;
        bool pack; // else records 1 to 2 go
        std::uint32_t left;
    };
    for (const Case c : {Case{false, true, 5}, Case{false, false, 4}, Case{true, false, 4}}) {
        SCOPED_TRACE(testing::Message() << c.exclusive << c.pack);
        QByteArray dbf = m_dbf;
        dbf.chop(recordLength / 2 + 1);
        WriteFile(PathOf("kurz.dbf"), dbf);
        WriteFile(PathOf("kurz.dbt"), m_dbt);
        {
            auto table = OpenTable(PathOf("kurz.dbf"), {.exclusive = c.exclusive});
            ASSERT_TRUE(table);
            auto other = c.exclusive ? nullptr : OpenTable(PathOf("kurz.dbf"));
            if (c.pack) {
                ASSERT_FALSE(table->Go(2));
                ASSERT_FALSE(table->Delete());
            }
            std::uint32_t madeWhole = 0;
            ASSERT_FALSE(c.pack ? table->Pack(&madeWhole) : table->RemoveRecords(1, 2, &madeWhole));
            EXPECT_EQ(madeWhole, c.left);
            EXPECT_EQ(table->RecCount(), c.left);
            if (other) {
                EXPECT_EQ(other->RecCount(), c.left);
            }
        }
        auto table = OpenTable(PathOf("kurz.dbf"));
        EXPECT_EQ(table->StatedCount(), c.left);
        ASSERT_EQ(table->RecCount(), c.left);
        ASSERT_FALSE(table->Go(c.left));
        EXPECT_EQ(table->Record().Text(0), "Satz 5");
        const dbase::Field& last = table->Fields().back();
        EXPECT_EQ(table->Record().Raw().substr(std::size_t(last.offset), std::size_t(last.length)),
                  std::string(std::size_t(last.length), ' '));
        EXPECT_EQ(ReadFile(PathOf("kurz.dbf")).size(),
                  m_dbf.size() - qsizetype(6 - c.left) * recordLength);
    }
}

// The first change of a day writes the date into the header. In a table cut short it leaves the
// count there, which tells the next append, of this or any other program, that records were lost;
// in a shared table it never takes back a count that another user's append has raised meanwhile.
TEST_F(DamagedFiles, TheFirstChangeOfADayKeepsTheCountsOfTheHeader)
{
    QByteArray old = m_dbf;
    old[1] = char(90); // 1990: the table was last written on another day
    QByteArray cut = old;
    cut.chop(OpenTable(PathOf("heil.dbf"))->RecordLength() + 1);
    struct Case
    {
        const char* name;
        QByteArray dbf;
        bool otherAppends;
        std::uint32_t stated, held;
    };
    for (const Case& c : {Case{"kurz.dbf", cut, false, 6, 5}, Case{"alt.dbf", old, true, 7, 7}}) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(c.name);
        WriteFile(path, c.dbf);
        WriteFile(path.substr(0, path.size() - 3) + "dbt", m_dbt);
        {
            auto table = OpenTable(path);
            ASSERT_TRUE(table);
            if (c.otherAppends) {
                auto other = OpenTable(path);
                other->Blank();
                ASSERT_FALSE(other->Record().SetText(0, "Neu"));
                ASSERT_FALSE(other->Append());
            }
            ASSERT_FALSE(table->Go(1));
            ASSERT_FALSE(table->Record().SetText(0, "Anders"));
            ASSERT_FALSE(table->Change());
        }
        auto table = OpenTable(path);
        EXPECT_EQ(table->StatedCount(), c.stated);
        EXPECT_EQ(table->RecCount(), c.held);
        ASSERT_FALSE(table->Go(1));
        EXPECT_EQ(table->Record().Text(0), "Anders");
    }
}

TEST_F(DamagedFiles, AMemoHeaderPointingPastTheEndPutsTheNextTextAtTheEnd)
{
    for (const std::uint32_t word : {0x00FFFFFFu, 0xFFFFFFF0u}) {
        QByteArray dbt = m_dbt;
        Put32(dbt, 0, word);
        WriteFile(PathOf("wort.dbf"), m_dbf);
        WriteFile(PathOf("wort.dbt"), dbt);
        {
            auto table = OpenTable(PathOf("wort.dbf"));
            ASSERT_FALSE(table->Go(2));
            ASSERT_FALSE(table->Record().SetMemo(4, "geändert"));
            ASSERT_FALSE(table->Change());
        }
        // The text, after one block left free as for a file cut short: never far out.
        EXPECT_LE(ReadFile(PathOf("wort.dbt")).size(), m_dbt.size() + 2 * 512) << word;
        auto table = OpenTable(PathOf("wort.dbf"));
        for (std::uint32_t n = 1; n <= 6; ++n) {
            ASSERT_FALSE(table->Go(n));
            EXPECT_EQ(table->Record().Memo(4),
                      n == 2 ? "geändert" : std::string(std::size_t(200 * (n - 1)), 'm'));
        }
    }
}

// A memo file cut short lost the notes of the last records, which still point to their blocks: a
// note written afterwards goes beyond them, so that no record ever shows it as its own; also when
// the file was cut to a fraction, so that the header's next free block lies far beyond its end;
// and in a batch, whose records before the note are not on the disk yet.
TEST_F(DamagedFiles, ANoteWrittenIntoACutMemoFileIsNoLostNotesText)
{
    for (const int kept : {int(m_dbt.size()) - 1024, 1024, -1024}) {
        SCOPED_TRACE(kept);
        const bool batch = kept < 0;
        WriteFile(PathOf("memo.dbf"), m_dbf);
        WriteFile(PathOf("memo.dbt"), m_dbt.left(std::abs(kept)));
        {
            auto table = OpenTable(PathOf("memo.dbf"));
            if (batch) {
                ASSERT_FALSE(table->BeginBatch());
                table->Blank();
                ASSERT_FALSE(table->Append());
            }
            table->Blank();
            ASSERT_FALSE(table->Record().SetText(0, "Neu"));
            ASSERT_FALSE(table->Record().SetMemo(4, std::string(600, 'n')));
            ASSERT_FALSE(table->Append());
            if (batch) {
                ASSERT_FALSE(table->EndBatch());
            }
        }
        auto table = OpenTable(PathOf("memo.dbf"));
        for (std::uint32_t n = 2; n <= 6; ++n) {
            ASSERT_FALSE(table->Go(n));
            const auto text = table->Record().ReadMemo(4);
            if (text && !text->empty())
                EXPECT_EQ(*text, std::string(std::size_t(200 * (n - 1)), 'm')) << n;
            else
                EXPECT_GE(*ParseMemoBlock(table->Record().Raw().substr(
                              std::size_t(table->Fields()[4].offset), 10)) *
                              512,
                          std::uint64_t(std::abs(kept)))
                    << n;
        }
        ASSERT_FALSE(table->Go(batch ? 8 : 7));
        EXPECT_EQ(table->Record().Memo(4), std::string(600, 'n'));
        ASSERT_FALSE(table->Go(2));
        EXPECT_EQ(table->Record().Memo(4), std::string(200, 'm'));
    }
}

// A dBASE III text runs to its end mark: one that the file ends in before the mark was cut short,
// and is damaged rather than shown as far as it got.
TEST_F(DamagedFiles, ADBase3TextCutShortIsDamaged)
{
    const auto path = PathOf("drei.dbf");
    {
        auto table =
            CreateTable(path, dbasetest::SampleFields(), {.memoFormat = MemoFormat::DBase3});
        for (const std::size_t length : {100u, 1500u}) {
            table->Blank();
            ASSERT_FALSE(table->Record().SetMemo(4, std::string(length, 'x')));
            ASSERT_FALSE(table->Append());
        }
    }
    ASSERT_TRUE(QFile::resize(m_dir.filePath("drei.dbt"), 1024 + 1000));
    auto table = OpenTable(path);
    ASSERT_FALSE(table->Go(1));
    EXPECT_EQ(table->Record().Memo(4), std::string(100, 'x'));
    ASSERT_FALSE(table->Go(2));
    EXPECT_EQ(table->Record().ReadMemo(4).GetError().kind, ErrorKind::Damaged);

    // Cut before the text began, which a text written after it then follows: the hole between
    // is no text, and never runs on into the new one.
    ASSERT_TRUE(QFile::resize(m_dir.filePath("drei.dbt"), 1024));
    table->Blank();
    ASSERT_FALSE(table->Record().SetMemo(4, "neu"));
    ASSERT_FALSE(table->Append());
    ASSERT_FALSE(table->Go(2));
    EXPECT_EQ(table->Record().ReadMemo(4).GetError().kind, ErrorKind::Damaged);
    ASSERT_FALSE(table->Go(3));
    EXPECT_EQ(table->Record().Memo(4), "neu");
}

// Compressing a memo file cut short leaves the notes lost with its end empty, so that it succeeds
// at all; a note that is damaged but still there fails it, as its bytes are not given up.
TEST_F(DamagedFiles, CompressingACutMemoFileGivesUpOnlyTheLostNotes)
{
    for (const bool marker : {false, true}) {
        SCOPED_TRACE(marker);
        QByteArray dbt = m_dbt.left(m_dbt.size() - 1024); // the last record's note
        if (marker)
            dbt[512] = 'x'; // the second record's note, still there
        WriteFile(PathOf("pack.dbf"), m_dbf);
        WriteFile(PathOf("pack.dbt"), dbt);
        auto table = OpenTable(PathOf("pack.dbf"), {.exclusive = true});
        const Error error = table->CompressMemo();
        if (marker) {
            EXPECT_EQ(error.kind, ErrorKind::Damaged);
            continue;
        }
        ASSERT_FALSE(error) << error.detail;
        table.reset();
        table = OpenTable(PathOf("pack.dbf"));
        for (std::uint32_t n = 1; n <= 6; ++n) {
            ASSERT_FALSE(table->Go(n));
            EXPECT_EQ(table->Record().Memo(4),
                      n == 6 ? std::string() : std::string(std::size_t(200 * (n - 1)), 'm'));
        }
    }
}

// A memo file cut anywhere, in the middle of a note too, then grown again by a note written into
// it: every record shows its own note or a damaged one, never a run into the hole and the new
// note; and compressing it afterwards gives up the notes lost or cut short with its end, instead
// of failing every time.
TEST_F(DamagedFiles, ACutMemoFileGrownAgainShowsNoOtherNoteAndCompresses)
{
    const auto path = PathOf("wachsen.dbf");
    const auto memoPath = m_dir.filePath("wachsen.dbt");
    for (const MemoFormat format : {MemoFormat::DBase3, MemoFormat::DBase4}) {
        for (const int cut : {-300, 1124, 1024, 600}) {
            SCOPED_TRACE(std::to_string(int(format)) + " " + std::to_string(cut));
            QFile::remove(QString::fromStdString(path));
            QFile::remove(memoPath);
            WithSixNotes(path, format);
            const qint64 size = QFileInfo(memoPath).size();
            ASSERT_TRUE(QFile::resize(memoPath, cut < 0 ? size + cut : cut));
            {
                auto table = OpenTable(path);
                ASSERT_FALSE(table->Go(1));
                ASSERT_FALSE(table->Record().SetMemo(4, std::string(700, 'n')));
                ASSERT_FALSE(table->Change());
            }
            const auto check = [&](bool compressed) {
                auto table = OpenTable(path);
                ASSERT_FALSE(table->Go(1));
                EXPECT_EQ(table->Record().Memo(4), std::string(700, 'n'));
                for (std::uint32_t n = 2; n <= 6; ++n) {
                    ASSERT_FALSE(table->Go(n));
                    const auto text = table->Record().ReadMemo(4);
                    if (!text) {
                        EXPECT_FALSE(compressed) << n;
                        EXPECT_EQ(text.GetError().kind, ErrorKind::Damaged) << n;
                    } else if (!text->empty() || !compressed) {
                        // A dBASE IV text may hold any byte: one cut short shows what is left of
                        // it and the zeros of the hole, up to its length.
                        const std::string whole(std::size_t(200 * (n - 1)), 'm');
                        const std::size_t kept = format == MemoFormat::DBase4
                                                     ? std::min(text->find('\0'), text->size())
                                                     : text->size();
                        EXPECT_EQ(text->size(), whole.size()) << n;
                        EXPECT_EQ(text->substr(0, kept), whole.substr(0, kept)) << n;
                        EXPECT_EQ(text->find_first_not_of('\0', kept), std::string::npos) << n;
                    }
                }
            };
            check(false);
            {
                auto table = OpenTable(path, {.exclusive = true});
                const Error error = table->CompressMemo();
                ASSERT_FALSE(error) << error.detail;
            }
            check(true);
        }
    }
}

// A dBASE IV length word grown by damage, but still within the file, runs on into the texts
// after it: damaged, never shown with the other records' notes in it.
TEST_F(DamagedFiles, ADBase4LengthRunningIntoAnotherTextIsDamaged)
{
    QByteArray dbt = m_dbt;
    Put32(dbt, 512 + 4, std::uint32_t(dbt.size() - 512)); // the second record's note, to the end
    WriteFile(PathOf("lang.dbf"), m_dbf);
    WriteFile(PathOf("lang.dbt"), dbt);
    auto table = OpenTable(PathOf("lang.dbf"));
    ExpectDamagedBeside(*table, 2, 3, std::string(400, 'm'));
}

// A long note cut off at a block's end by a memo file cut to a fraction, with no record pointing
// beyond the cut: the note written next leaves a block free after it, so that the cut note runs
// into the hole rather than on into the new note.
TEST_F(DamagedFiles, ALongNoteCutAtABlocksEndNeverRunsOnIntoTheNextNote)
{
    for (const MemoFormat format : {MemoFormat::DBase3, MemoFormat::DBase4}) {
        SCOPED_TRACE(int(format));
        const std::string base = "block" + std::to_string(int(format));
        const auto path = PathOf((base + ".dbf").c_str());
        auto table = WithTwoNotes(base, format, 100, 5000);
        table.reset();
        ASSERT_TRUE(
            QFile::resize(QString::fromStdString(PathOf((base + ".dbt").c_str())), 4 * 512));
        table = OpenTable(path);
        table->Blank();
        ASSERT_FALSE(table->Record().SetMemo(4, std::string(100, 'n')));
        ASSERT_FALSE(table->Append());
        ExpectDamagedBeside(*table, 2, 3, std::string(100, 'n'));
    }
}

// A block number pointing into the midst of another record's note, as damage leaves it: damaged,
// never the other note's rest shown as this record's.
TEST_F(DamagedFiles, AMemoBlockInTheMidstOfAnotherNoteIsDamaged)
{
    for (const MemoFormat format : {MemoFormat::DBase3, MemoFormat::DBase4}) {
        SCOPED_TRACE(int(format));
        const std::string base = "mitte" + std::to_string(int(format));
        auto table = WithTwoNotes(base, format, 1500, 100);
        ASSERT_FALSE(table->Go(2));
        ASSERT_FALSE(table->Record().SetBytes(4, FormatMemoBlock(2)));
        ASSERT_FALSE(table->Change());
        table = OpenTable(table->Path());
        ExpectDamagedBeside(*table, 2, 1, std::string(1500, 'a'));
    }
}

// A memo file cut within its header, to nothing say, lost every note but nothing else: the table
// opens, its notes are damaged, a note written next goes after every block the records still point
// to and writes the header again, and compressing gives the lost notes up.
TEST_F(DamagedFiles, AMemoFileCutWithinItsHeaderOpensWithItsNotesLost)
{
    for (const MemoFormat format : {MemoFormat::DBase3, MemoFormat::DBase4}) {
        for (const int kept : {0, 10}) {
            SCOPED_TRACE(std::to_string(int(format)) + " " + std::to_string(kept));
            const std::string base = "leer" + std::to_string(int(format)) + std::to_string(kept);
            const auto path = PathOf((base + ".dbf").c_str());
            const QString memoPath = m_dir.filePath(QString::fromStdString(base + ".dbt"));
            WithSixNotes(path, format);
            ASSERT_TRUE(QFile::resize(memoPath, kept));
            {
                auto table = OpenTable(path);
                ASSERT_TRUE(table);
                ASSERT_FALSE(table->Go(3));
                EXPECT_EQ(table->Record().ReadMemo(4).GetError().kind, ErrorKind::Damaged);
                ASSERT_FALSE(table->Go(1));
                ASSERT_FALSE(table->Record().SetMemo(4, std::string(700, 'n')));
                ASSERT_FALSE(table->Change());
            }
            {
                auto table = OpenTable(path);
                ASSERT_FALSE(table->Go(1));
                EXPECT_EQ(table->Record().Memo(4), std::string(700, 'n'));
                for (std::uint32_t n = 2; n <= 6; ++n) {
                    ASSERT_FALSE(table->Go(n));
                    EXPECT_FALSE(table->Record().ReadMemo(4)) << n;
                }
            }
            {
                auto table = OpenTable(path, {.exclusive = true});
                const Error error = table->CompressMemo();
                ASSERT_FALSE(error) << error.detail;
            }
            auto table = OpenTable(path);
            ASSERT_FALSE(table->Go(1));
            EXPECT_EQ(table->Record().Memo(4), std::string(700, 'n'));
            ASSERT_FALSE(table->Go(6));
            EXPECT_EQ(table->Record().Memo(4), "");
        }
    }
}
