/*
 * Exercises a table from creation to packing on files in the fixture's directory, checking the
 * bytes as well as the typed values. The usual path is to fill the table's one current record
 * through its setters, write it with Append or Change, and fetch it again with Go, often after
 * closing and reopening so that the files themselves are tested. Calls return an error that
 * converts to true on failure, so ASSERT_FALSE around a call means that it must succeed. Locking
 * is tested by several openings of one path with short waits. The last tests hook a recording
 * index into the table and interrupt the exchange of a table and its memo file.
 */
#include "TableFixture.h"
#include "dbase/Companion.h"
#include "dbase/FileSetReplacement.h"

#include <QDir>
#include <QFile>

using namespace dbase;
using dbasetest::SampleFields;
using dbasetest::TableTest;

namespace {

// Gives record i values that can be computed again from i. For i = 4 they are "Name 4", 6.0, 5 May
// 2004, true and "Notiz 4"; a multiple of 3 gets an empty memo. The tests' expected values rely on
// these formulas. A failing ASSERT here leaves only Fill, and the calling test goes on with a
// half-filled record.
void Fill(Table& table, int i)
{
    auto& r = table.Record();
    ASSERT_FALSE(r.SetText(0, "Name " + std::to_string(i)));
    ASSERT_FALSE(r.SetNumber(1, i * 1.5));
    ASSERT_FALSE(r.SetDate(2, Date{2000 + i % 20, 1 + i % 12, 1 + i % 28}));
    ASSERT_FALSE(r.SetLogical(3, i % 2 == 0));
    ASSERT_FALSE(r.SetMemo(4, i % 3 ? "Notiz " + std::to_string(i) : std::string()));
}

} // namespace

TEST_F(TableTest, StoresAndReadsBackEveryType)
{
    const auto path = PathOf("adressen.tvn");
    {
        // The inner block closes the writing table before the file is opened again, so the checks
        // below read what was stored and not what was still in memory.
        auto table = CreateTable(path);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->Version(), version::DBase4Memo);
        EXPECT_EQ(table->LanguageDriver(), 0x57);
        for (int i = 1; i <= 5; ++i) {
            table->Blank();
            Fill(*table, i);
            ASSERT_FALSE(table->Append());
            // Append leaves the table on the record it has just written; other tests rely on this
            // when they call Delete or Change straight after it.
            EXPECT_EQ(table->RecNo(), std::uint32_t(i));
        }
    }
    auto table = OpenTable(path, {.readOnly = true});
    ASSERT_TRUE(table);
    EXPECT_EQ(table->MemoPath(), PathOf("adressen.dbt"));
    ASSERT_EQ(table->RecCount(), 5u);
    ASSERT_FALSE(table->Go(4));
    // The reference stays bound to the table's current record: after Go(3) further down, the same
    // r shows record 3.
    const auto& r = table->Record();
    EXPECT_EQ(r.Text(0), "Name 4");
    // The number is stored as text, right-aligned in ten characters with two decimals.
    EXPECT_EQ(r.Bytes(1), "      6.00");
    EXPECT_EQ(r.Number(1), 6.0);
    EXPECT_EQ(r.DateValue(2), (Date{2004, 5, 5}));
    EXPECT_EQ(r.Bytes(3), "Y");
    EXPECT_EQ(r.Logical(3), true);
    EXPECT_EQ(r.Memo(4), "Notiz 4");
    ASSERT_FALSE(table->Go(3));
    EXPECT_EQ(r.Memo(4), "");
    // Record 3 got an empty memo, because 3 is a multiple of 3. No block number is stored for it,
    // and its ten bytes in the record stay blank.
    EXPECT_EQ(r.Bytes(4), std::string(10, ' '));
    // Record numbers run from 1 to RecCount, here 5, so both 6 and 0 lie just outside.
    EXPECT_EQ(table->Go(6).kind, ErrorKind::NotFound);
    EXPECT_EQ(table->Go(0).kind, ErrorKind::NotFound);
    // The table was opened read-only, which makes writing an invalid call rather than a locking
    // conflict.
    EXPECT_EQ(table->Append().kind, ErrorKind::Invalid);
}

TEST_F(TableTest, TextAndMemosAreBinarySafe)
{
    auto table = CreateTable(PathOf("bin.dbf"));
    std::string memo;
    // 3000 bytes run through all 256 byte values more than eleven times, so zero bytes, line ends
    // and 0x1A all occur inside the memo and must not end it.
    for (int i = 0; i < 3000; ++i)
        memo += char(i % 256);
    // The length must be given: without it the string would end at the zero byte after the "a".
    // The seven bytes are a, 0, b, 0x1A, 0x1F, 0xE4 and 0xFF.
    const std::string text("a\0b\x1A\x1F\xE4\xFF", 7);
    table->Blank();
    ASSERT_FALSE(table->Record().SetText(0, text));
    ASSERT_FALSE(table->Record().SetMemo(4, memo));
    ASSERT_FALSE(table->Append());
    ASSERT_FALSE(table->Go(1));
    EXPECT_EQ(table->Record().Text(0), text);
    EXPECT_EQ(table->Record().Memo(4), memo);
}

TEST_F(TableTest, TypedLayerRefusesWhatTheFieldCannotHold)
{
    auto table = CreateTable(PathOf("typed.dbf"));
    auto& r = table->Record();
    // One character more than the text field holds; the value is refused, not cut.
    EXPECT_EQ(r.SetText(0, std::string(31, 'x')).kind, ErrorKind::Invalid);
    EXPECT_EQ(r.SetNumber(1, 12345678.9).kind, ErrorKind::Invalid); // 11 characters
    // With its two decimals this is "-123456.50", exactly the ten characters of the field, so the
    // sign counts towards the width.
    EXPECT_FALSE(r.SetNumber(1, -123456.5));
    EXPECT_EQ(r.Bytes(1), "-123456.50");
    // SetText checks the text against the type of the field: letters in a number, 30 February in a
    // date and, below, a memo for a character field are refused.
    EXPECT_EQ(r.SetText(1, "12a").kind, ErrorKind::Invalid);
    EXPECT_EQ(r.SetText(2, "20230230").kind, ErrorKind::Invalid);
    EXPECT_EQ(r.SetMemo(0, "x").kind, ErrorKind::Invalid);
    EXPECT_FALSE(r.SetText(3, "T"));
    EXPECT_EQ(r.Logical(3), true);
    EXPECT_FALSE(r.SetText(3, "f"));
    EXPECT_EQ(r.Logical(3), false);
    // A question mark is a valid third state, neither true nor false, and reads back as no value.
    EXPECT_FALSE(r.SetText(3, "?"));
    EXPECT_EQ(r.Logical(3), std::nullopt);
    // Rounding to two decimals gives zero, which must be stored without the minus sign.
    EXPECT_FALSE(r.SetNumber(1, -0.001));
    EXPECT_EQ(r.Bytes(1), "      0.00");
}

TEST_F(TableTest, ChangeDeleteRecallAndNewMemoBlocks)
{
    auto table = CreateTable(PathOf("change.dbf"));
    table->Blank();
    Fill(*table, 1);
    ASSERT_FALSE(table->Record().SetMemo(4, "erste Fassung"));
    ASSERT_FALSE(table->Append());
    // Kept to show later that the second record's text went into blocks of its own.
    const auto firstBlock = table->Record().MemoBlock(4);

    // The append start keeps the fields but not the memo block of the record it came from.
    table->AppendStart();
    EXPECT_EQ(table->Record().Text(0), "Name 1");
    EXPECT_EQ(table->Record().Memo(4), "");
    ASSERT_FALSE(table->Record().SetMemo(4, "zweite"));
    ASSERT_FALSE(table->Append());
    EXPECT_NE(table->Record().MemoBlock(4), firstBlock);

    ASSERT_FALSE(table->Go(1));
    // Far longer than the text it replaces. The last check of this test, that record 2 still has
    // "zweite", shows that the longer text did not run over its neighbour's blocks.
    ASSERT_FALSE(table->Record().SetMemo(4, std::string(2000, 'm')));
    ASSERT_FALSE(table->Record().SetText(0, "Meier"));
    ASSERT_FALSE(table->Change());
    ASSERT_FALSE(table->Delete());
    // Moving away and back fetches record 1 again, so the checks do not merely look at the record
    // as Change and Delete left it.
    ASSERT_FALSE(table->Go(2));
    ASSERT_FALSE(table->Go(1));
    EXPECT_TRUE(table->Record().Deleted());
    EXPECT_EQ(table->Record().Text(0), "Meier");
    EXPECT_EQ(table->Record().Memo(4), std::string(2000, 'm'));
    ASSERT_FALSE(table->Recall());
    ASSERT_FALSE(table->Go(1));
    EXPECT_FALSE(table->Record().Deleted());
    ASSERT_FALSE(table->Go(2));
    EXPECT_EQ(table->Record().Memo(4), "zweite");
}

TEST_F(TableTest, WithoutMemoFieldsNoMemoFileAndVersionThree)
{
    const auto path = PathOf("plain.dat");
    auto table = CreateTable(path, {{"A", FieldType::Character, 5}});
    EXPECT_EQ(table->Version(), version::Plain);
    EXPECT_EQ(table->MemoPath(), "");
    // Both spellings are checked, since on a file system that distinguishes case a file with one
    // would not be found under the other.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("plain.DBT")));
    EXPECT_FALSE(QFile::exists(m_dir.filePath("plain.dbt")));
}

TEST_F(TableTest, DBase3MemosRoundTrip)
{
    const auto path = PathOf("drei.dbf");
    // With the six bytes appended next the memo has 1506, more than two blocks of 512, so it must
    // be read on across block borders.
    std::string memo(1500, 'x');
    memo.append("\r\nEnde");
    {
        CreateOptions options;
        options.memoFormat = MemoFormat::DBase3;
        auto table = CreateTable(path, SampleFields(), options);
        EXPECT_EQ(table->Version(), version::DBase3Memo);
        table->Blank();
        ASSERT_FALSE(table->Record().SetMemo(4, memo));
        ASSERT_FALSE(table->Append());
        table->AppendStart();
        // The literal is split because a hexadecimal escape takes every hex digit that follows:
        // "\x1Ab" would be read as one character. The byte 0x1A ends a text in this memo format,
        // so it cannot be part of one. SetMemo still accepts it; the refusal comes from Append,
        // and the count of 1 below shows that no record was added.
        EXPECT_FALSE(table->Record().SetMemo(4, std::string("a\x1A") + "b"));
        EXPECT_EQ(table->Append().kind, ErrorKind::Invalid);
    }
    auto table = OpenTable(path);
    ASSERT_EQ(table->RecCount(), 1u);
    ASSERT_FALSE(table->Go(1));
    EXPECT_EQ(table->Record().Memo(4), memo);
}

TEST_F(TableTest, ManyFieldsAndLongRecords)
{
    std::vector<Field> fields;
    for (int i = 0; i < 125; ++i)
        fields.push_back({std::string("F").append(std::to_string(i)), FieldType::Character, 244});
    const auto path = PathOf("breit.dbf");
    {
        auto table = CreateTable(path, fields);
        ASSERT_TRUE(table);
        // 125 fields of 244 bytes and one byte for the deletion mark, 30501 in all.
        EXPECT_EQ(table->RecordLength(), 125 * 244 + 1);
        table->Blank();
        ASSERT_FALSE(table->Record().SetText(124, "letztes"));
        ASSERT_FALSE(table->Append());
    }
    auto table = OpenTable(path);
    ASSERT_EQ(table->Fields().size(), 125u);
    ASSERT_FALSE(table->Go(1));
    // The field was created as "F124"; it is found whatever the case of the letters.
    EXPECT_EQ(table->Record().Text(*table->FieldIndex("f124")), "letztes");
    // A 126th field, which would bring the record to 30755 bytes, makes Create refuse the whole
    // definition.
    fields.push_back({"ZUVIEL", FieldType::Character, 254});
    EXPECT_EQ(Table::Create(PathOf("zubreit.dbf"), fields).GetError().kind, ErrorKind::Invalid);
}

TEST_F(TableTest, RemoveRangeAndPack)
{
    // Removing and packing must give the same result whether the table is shared or opened
    // exclusively; each run has a file of its own.
    for (bool exclusive : {false, true}) {
        const auto path = PathOf(exclusive ? "pack-x.dbf" : "pack-s.dbf");
        auto table = CreateTable(path, SampleFields(), {.exclusive = exclusive});
        for (int i = 1; i <= 10; ++i) {
            table->Blank();
            Fill(*table, i);
            ASSERT_FALSE(table->Append());
            if (i % 4 == 0) {
                ASSERT_FALSE(table->Delete());
            }
        }
        // The arguments are the first and the last record, both included: 2 and 3 go, which leaves
        // 8. The marked records 4 and 8 are still there, now as numbers 2 and 6, until Pack drops
        // them and leaves 6.
        ASSERT_FALSE(table->RemoveRecords(2, 3));
        ASSERT_EQ(table->RecCount(), 8u);
        ASSERT_FALSE(table->Pack());
        ASSERT_EQ(table->RecCount(), 6u);
        std::vector<std::string> names;
        for (std::uint32_t n = 1; n <= 6; ++n) {
            ASSERT_FALSE(table->Go(n));
            names.push_back(table->Record().Text(0));
            if (n == 2) {
                // Records that move up take their memos with them: the second record is now the
                // former fifth.
                EXPECT_EQ(table->Record().Memo(4), "Notiz 5");
            }
        }
        EXPECT_EQ(names, (std::vector<std::string>{"Name 1", "Name 5", "Name 6", "Name 7", "Name 9",
                                                   "Name 10"}));
        // An end far beyond the last record is allowed and means up to the end of the table.
        ASSERT_FALSE(table->RemoveRecords(1, 1000000000));
        EXPECT_EQ(table->RecCount(), 0u);
        // The table is closed before its size is taken. An emptied table must have been cut down
        // to 32 + 192 + 1 + 1 = 226 bytes, not just have its count set to 0.
        table.reset();
        EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(),
                  32 + 6 * 32 + 1 + 1); // header, terminator, end-of-file mark
    }
}

TEST_F(TableTest, CompressMemoKeepsOnlyLiveTexts)
{
    const auto path = PathOf("memo.dbf");
    auto table = CreateTable(path, SampleFields(), {.exclusive = true});
    table->Blank();
    ASSERT_FALSE(table->Append());
    // Every Change with a new text leaves the former one unused in the memo file. After twenty
    // rounds only the last, of the letter "t", still belongs to the record.
    for (int i = 0; i < 20; ++i) {
        ASSERT_FALSE(table->Record().SetMemo(4, std::string(5000, char('a' + i))));
        ASSERT_FALSE(table->Change());
    }
    const auto before = QFileInfo(QString::fromStdString(table->MemoPath())).size();
    ASSERT_FALSE(table->CompressMemo());
    const auto after = QFileInfo(QString::fromStdString(table->MemoPath())).size();
    // About one text of 5000 bytes remains out of twenty, so the file must shrink to less than a
    // tenth, even with its header and partly filled blocks.
    EXPECT_LT(after * 10, before);
    ASSERT_FALSE(table->Go(1));
    EXPECT_EQ(table->Record().Memo(4), std::string(5000, 't'));
    // The exclusive opening has to end first. In a plain assignment OpenTable would run while the
    // old table was still open, and be locked out.
    table.reset();
    table = OpenTable(path);
    ASSERT_FALSE(table->Go(1));
    EXPECT_EQ(table->Record().Memo(4), std::string(5000, 't'));
    // This opening is not exclusive, and compressing moves texts that other openings may be
    // reading, so it is refused.
    EXPECT_EQ(table->CompressMemo().kind, ErrorKind::Locked);
}

TEST_F(TableTest, BatchAppendsAreVisibleAfterItsEnd)
{
    const auto path = PathOf("batch.dbf");
    auto table = CreateTable(path);
    ASSERT_FALSE(table->BeginBatch());
    for (int i = 1; i <= 3000; ++i) {
        table->Blank();
        Fill(*table, i);
        ASSERT_FALSE(table->Append());
    }
    // Opened while the batch is running, this second table sees none of the 3000 records. After
    // EndBatch it sees them all without being opened again.
    auto other = OpenTable(path, {.readOnly = true});
    EXPECT_EQ(other->RecCount(), 0u);
    ASSERT_FALSE(table->Go(1500)); // reading inside a batch sees its records
    EXPECT_EQ(table->Record().Text(0), "Name 1500");
    ASSERT_FALSE(table->EndBatch());
    EXPECT_EQ(other->RecCount(), 3000u);
    ASSERT_FALSE(other->Go(2999));
    EXPECT_EQ(other->Record().Memo(4), "Notiz 2999");
}

TEST_F(TableTest, LocksConflictBetweenOpenings)
{
    const auto path = PathOf("locks.dbf");
    // The short wait keeps the test quick: each refused lock below is tried for 50 milliseconds
    // before it is reported as locked.
    auto a = CreateTable(path, SampleFields(), {.lockWait = std::chrono::milliseconds(50)});
    a->Blank();
    ASSERT_FALSE(a->Append());
    ASSERT_FALSE(a->Append());
    auto b = OpenTable(path, {.lockWait = std::chrono::milliseconds(50)});

    ASSERT_FALSE(a->LockRecord(1));
    ASSERT_FALSE(b->Go(1)); // reading is not hindered by a record lock
    EXPECT_EQ(b->Change().kind, ErrorKind::Locked);
    // One record locked elsewhere is enough to refuse the lock of the whole table, while record 2
    // can still be changed.
    EXPECT_EQ(b->LockAll().kind, ErrorKind::Locked);
    ASSERT_FALSE(b->Go(2));
    EXPECT_FALSE(b->Change());
    a->Unlock();
    EXPECT_FALSE(b->LockAll());
    EXPECT_EQ(a->Append().kind, ErrorKind::Locked);
    EXPECT_EQ(a->LockRecord(2).kind, ErrorKind::Locked);
    b->Unlock();
    EXPECT_FALSE(a->Append());
    // Two records from the start and the one just appended; the append refused while b held the
    // table added nothing.
    EXPECT_EQ(b->RecCount(), 3u);

    // A held table stays locked over the unlocking of the writes in between.
    ASSERT_FALSE(a->HoldAll());
    ASSERT_FALSE(a->LockRecord(1));
    a->Unlock();
    EXPECT_EQ(b->LockRecord(2).kind, ErrorKind::Locked);
    EXPECT_EQ(b->Append().kind, ErrorKind::Locked);
    // The holder itself can go on writing, and neither this append nor the Unlock after it ends
    // the hold; only ReleaseHold does.
    EXPECT_FALSE(a->Append());
    a->Unlock();
    EXPECT_EQ(b->LockAll().kind, ErrorKind::Locked);
    a->ReleaseHold();
    EXPECT_FALSE(b->LockRecord(2));
    b->Unlock();

    // Exclusive opening excludes every other opening, and the other way round.
    EXPECT_EQ(Table::Open(path, {.exclusive = true, .lockWait = std::chrono::milliseconds(20)})
                  .GetError()
                  .kind,
              ErrorKind::Locked);
    // Both openings must be closed, since either one alone would keep the exclusive opening out.
    a.reset();
    b.reset();
    auto x = OpenTable(path, {.exclusive = true});
    EXPECT_EQ(Table::Open(path, {.lockWait = std::chrono::milliseconds(20)}).GetError().kind,
              ErrorKind::Locked);
}

TEST_F(TableTest, CreateRefusesExistingFiles)
{
    const auto path = PathOf("da.dbf");
    CreateTable(path);
    EXPECT_EQ(Table::Create(path, dbasetest::SampleFields()).GetError().kind, ErrorKind::Exists);
    // Only the table file is removed. Its memo file stays behind and makes the next Create fail.
    QFile::remove(QString::fromStdString(path));
    // A memo file left over from another table is not taken over.
    EXPECT_EQ(Table::Create(path, dbasetest::SampleFields()).GetError().kind, ErrorKind::Exists);
    // The refused Create must not leave a new table file without its memo file.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    EXPECT_EQ(Table::Open(PathOf("fehlt.dbf")).GetError().kind, ErrorKind::NotFound);
}

TEST_F(TableTest, FilesBeyondFourGigabytes)
{
    std::vector<Field> fields;
    for (int i = 0; i < 120; ++i)
        fields.push_back({std::string("F").append(std::to_string(i)), FieldType::Character, 250});
    fields.push_back({"NOTIZ", FieldType::Memo, 10});
    const auto path = PathOf("gross.dbf");
    // Kept in 64 bits so that the file size computed from them below does not wrap at 4 GB.
    std::uint64_t recordLength = 0, headerLength = 32 + 121 * 32 + 1;
    {
        auto table = CreateTable(path, fields);
        recordLength = std::uint64_t(table->RecordLength());
    }
    // Sparse files stand in for the records and memo blocks before the last: only the end is
    // written.
    const std::uint32_t count = std::uint32_t((1ull << 32) / recordLength + 10);
    {
        QFile dbf(QString::fromStdString(path));
        // ReadWrite keeps the header that CreateTable wrote; QFile would empty the file if it were
        // opened with WriteOnly alone.
        ASSERT_TRUE(dbf.open(QIODevice::ReadWrite));
        ASSERT_TRUE(dbf.resize(qint64(headerLength + count * recordLength + 1)));
        // The record count is at offset 4 of the header, low byte first. It has to agree with the
        // new file size.
        dbf.seek(4);
        const char bytes[4] = {char(count & 0xFF), char(count >> 8 & 0xFF),
                               char(count >> 16 & 0xFF), char(count >> 24 & 0xFF)};
        dbf.write(bytes, 4);
        QFile dbt(m_dir.filePath("gross.dbt"));
        ASSERT_TRUE(dbt.open(QIODevice::ReadWrite));
        const std::uint32_t block = 9000000; // 4.6 GB into the memo file
        // The memo file begins with the number of its next free block, low byte first. The append
        // below must therefore put its text into block 9000000, at byte 4608000000.
        const char next[4] = {char(block & 0xFF), char(block >> 8 & 0xFF), char(block >> 16 & 0xFF),
                              char(block >> 24 & 0xFF)};
        dbt.write(next, 4);
        ASSERT_TRUE(dbt.resize(qint64(block) * 512));
    }
    {
        auto table = OpenTable(path);
        ASSERT_EQ(table->RecCount(), count);
        table->Blank();
        ASSERT_FALSE(table->Record().SetText(119, "ganz hinten"));
        ASSERT_FALSE(table->Record().SetMemo(120, "Notiz jenseits von 4 GB"));
        ASSERT_FALSE(table->Append());
        EXPECT_EQ(table->Record().MemoBlock(120), 9000000u);
    }
    auto table = OpenTable(path, {.readOnly = true});
    ASSERT_EQ(table->RecCount(), count + 1);
    ASSERT_FALSE(table->Go(count + 1));
    EXPECT_EQ(table->Record().Text(119), "ganz hinten");
    EXPECT_EQ(table->Record().Memo(120), "Notiz jenseits von 4 GB");
    EXPECT_GT(QFileInfo(QString::fromStdString(path)).size(), qint64(1ull << 32));
}

namespace {

// Records what the table tells its index, and refuses appends of a chosen name.
class RecordingIndex final : public IndexHooks
{
public:
    std::vector<std::string> calls;
    std::string refuse;

    Error Appending(std::uint32_t recNo, const RecordAccess& record) override
    {
        // The last item is the record's own number, which is still 0 while the append is being
        // announced; the number it is going to have comes in recNo.
        calls.push_back("append " + std::to_string(recNo) + " " + Text(record) + " " +
                        record.Memo(4) + " " + std::to_string(record.RecNo()));
        // Returning an error here makes the table give up the append before anything is written.
        if (Text(record) == refuse)
            return {ErrorKind::DuplicateKey, "", "unique"};
        return {};
    }
    Error Changing(std::uint32_t recNo, const RecordAccess& before,
                   const RecordAccess& after) override
    {
        // An asterisk marks a deleted record, so that Delete shows up as a change in which only
        // the mark differs.
        calls.push_back("change " + std::to_string(recNo) + " " + Text(before) + "/" +
                        before.Memo(4) + (before.Deleted() ? "*" : "") + " -> " + Text(after) +
                        "/" + after.Memo(4) + (after.Deleted() ? "*" : ""));
        return {};
    }
    Error Rebuild() override
    {
        calls.push_back("rebuild");
        return {};
    }
    Error Flush() override
    {
        calls.push_back("flush");
        return {};
    }

private:
    // Cuts the padded field at its first blank, so a name with a space in it would be logged, and
    // compared with refuse, by its first word only.
    static std::string Text(const RecordAccess& record)
    {
        std::string text(record.Bytes(0));
        return text.substr(0, text.find(' '));
    }
};

} // namespace

TEST_F(TableTest, TellsItsIndexBeforeEveryWrite)
{
    auto table = CreateTable(PathOf("index.dbf"));
    auto owned = std::make_unique<RecordingIndex>();
    // The table takes over the index in the next line; this reference stays usable only as long as
    // the table keeps it.
    RecordingIndex& index = *owned;
    table->SetIndex(std::move(owned));
    index.refuse = "Doppelt";

    table->Blank();
    ASSERT_FALSE(table->Record().SetText(0, "Anna"));
    ASSERT_FALSE(table->Record().SetMemo(4, "eins"));
    ASSERT_FALSE(table->Append());
    ASSERT_FALSE(table->Record().SetText(0, "Berta"));
    ASSERT_FALSE(table->Record().SetMemo(4, "zwei"));
    ASSERT_FALSE(table->Change());
    ASSERT_FALSE(table->Delete());

    const auto memoSize = QFileInfo(QString::fromStdString(table->MemoPath())).size();
    table->AppendStart();
    ASSERT_FALSE(table->Record().SetText(0, "Doppelt"));
    ASSERT_FALSE(table->Record().SetMemo(4, "nie"));
    EXPECT_EQ(table->Append().kind, ErrorKind::DuplicateKey);
    EXPECT_EQ(table->RecCount(), 1u);
    // The index is asked before the memo text is stored, so a refused append does not make the
    // memo file grow either.
    EXPECT_EQ(QFileInfo(QString::fromStdString(table->MemoPath())).size(), memoSize);

    ASSERT_FALSE(table->Pack());
    // Each completed write is followed by a flush, the refused append by none. Pack does not
    // report single records, as their numbers change; it has the index rebuilt.
    EXPECT_EQ(index.calls, (std::vector<std::string>{"append 1 Anna eins 0", "flush",
                                                     "change 1 Anna/eins -> Berta/zwei", "flush",
                                                     "change 1 Berta/zwei -> Berta/zwei*", "flush",
                                                     "append 2 Doppelt nie 0", "rebuild"}));
}

// A replacement of a table of three records and its memo file by those of one of five: cut off
// after the table's rename, or looked at by another opener at that moment while it still runs.
// The cut-off one is finished at the next opening; the running one is left to its run, the
// opener waiting for it and failing as locked, and not finishing it as well. Either way the
// table holds five records afterwards and nothing is left beside it.
TEST_F(TableTest, AReplacementCutOffBetweenItsRenamesIsFinishedAtTheNextOpening)
{
    for (const bool running : {false, true}) {
        const auto path = PathOf(running ? "laufend.tvn" : "adressen.tvn");
        const auto other = PathOf(running ? "laufend-neu.tvn" : "neu.tvn");
        // Each table is closed at the end of its round, so the files are complete when they are
        // copied below.
        for (const auto& [target, count] : {std::pair(path, 3), std::pair(other, 5)}) {
            auto table = CreateTable(target);
            ASSERT_TRUE(table);
            for (int i = 1; i <= count; ++i) {
                table->Blank();
                Fill(*table, i);
                ASSERT_FALSE(table->Append());
            }
        }
        // Thrown out of Commit, this stands in for a program that ends between the two renames.
        struct CutOff
        {};
        {
            // Lives in a block of its own, so that it is gone, finished or cut off, before the
            // table is opened again below.
            FileSetReplacement replacement;
            std::string memoSuccessor;
            for (const std::string& target : {path, CompanionPath(path, "DBT")}) {
                const std::string source = target == path ? other : CompanionPath(other, "DBT");
                // Add names the file in which the new content must be ready before Commit. The
                // memo file comes second, so after the loop the variable holds the memo's
                // successor.
                memoSuccessor = replacement.Add(target);
                ASSERT_TRUE(QFile::copy(QString::fromStdString(source),
                                        QString::fromStdString(memoSuccessor)));
            }
            bool looked = false;
            const auto afterRename = [&] {
                if (!running)
                    throw CutOff{};
                // Only the first rename is of interest: the table is then already the new one,
                // while the memo file is still the old one.
                if (looked)
                    return;
                looked = true;
                auto opened = Table::Open(path, {.lockWait = std::chrono::milliseconds(20)});
                ASSERT_FALSE(opened);
                EXPECT_EQ(opened.GetError().kind, ErrorKind::Locked);
                // The memo's successor is still waiting, so the refused opener has not carried out
                // the second rename on its own.
                EXPECT_TRUE(QFile::exists(QString::fromStdString(memoSuccessor)));
            };
            if (running) {
                EXPECT_FALSE(replacement.Commit(afterRename));
            } else {
                EXPECT_THROW(replacement.Commit(afterRename), CutOff);
            }
        }
        auto table = OpenTable(path);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->RecCount(), 5u);
        ASSERT_FALSE(table->Go(5));
        // The old table had only three records. The fifth one's memo is readable only if table and
        // memo file were both exchanged.
        EXPECT_EQ(table->Record().Memo(4), "Notiz 5");
        // Files whose names end in "~" would be remains of the replacement.
        EXPECT_EQ(QDir(m_dir.path()).entryList({"*~"}, QDir::Files), QStringList()) << running;
    }
}
