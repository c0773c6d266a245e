// The runs over records of the whole-file work: restoring deleted records, saving and moving
// records into a new file, merging files. After a cancel, a full disk or another failure every
// record is whole in at least one file, and the counts are true.
#include "FileWorkFixture.h"
#include "addressfile/RecordDeletion.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/table/TabellenModell.h"
#include "dbase/Companion.h"
#include "dbase/FaultyFileSystem.h"
#include "dbase/ForwardingFile.h"
#include "dbase/IndexFile.h"
#include "exchange/ExportLauf.h"
#include "exchange/ExportWriter.h"
#include "filework/DeletedRecords.h"
#include "filework/MergeRun.h"
#include "filework/Nacharbeit.h"
#include "filework/NewFileFromRecords.h"
#include "filework/RecordBytes.h"
#include "foundation/Numbers.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/FileWork.h"
#include "search/Ersetzen.h"
#include "support/WriteProtectedFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

namespace {

void Delete(AdressTabelle& table, std::uint32_t recNo)
{
    ASSERT_FALSE(table.GoToRecNo(recNo));
    ASSERT_FALSE(table.DeleteRecord(u"Löscher"_qs));
}

RecordRange AllOf(AdressTabelle& table)
{
    RecordRange range;
    EXPECT_FALSE(RecordRange::All(table.Table(), std::nullopt, range));
    return range;
}

// Counts the syncs and reads of every file it opens.
class FileCounter final : public dbasetest::ForwardingFileSystem
{
public:
    int syncs = 0;
    int reads = 0;
    std::uint64_t bytes = 0; // read

private:
    class File final : public dbasetest::ForwardingFile
    {
    public:
        File(FileCounter& counter, std::unique_ptr<dbase::File> real)
            : ForwardingFile(std::move(real))
            , m_counter(counter)
        {}
        dbase::Error Sync() override
        {
            ++m_counter.syncs;
            return m_real->Sync();
        }
        dbase::Result<std::size_t> ReadAt(std::uint64_t offset, char* buffer,
                                          std::size_t length) override
        {
            ++m_counter.reads;
            auto read = m_real->ReadAt(offset, buffer, length);
            if (read)
                m_counter.bytes += *read;
            return read;
        }

    private:
        FileCounter& m_counter;
    };
    std::unique_ptr<dbase::File> Wrap(const std::string&,
                                      std::unique_ptr<dbase::File> file) override
    {
        return std::make_unique<File>(*this, std::move(file));
    }
};

// The index file finds no room on the disk while it lives.
struct FullIndexDisk
{
    FullIndexDisk() { dbase::IndexFile::SetDiskFull(true); }
    ~FullIndexDisk() { dbase::IndexFile::SetDiskFull(false); }
};

// On a full disk: the index left to be built anew, which finds no room, by a change of the
// record with the number, stored without it.
void LeaveTheIndexWaiting(AdressTabelle& table, int number)
{
    ASSERT_TRUE(table.GoToNumber(number));
    ASSERT_FALSE(table.Table().Index()->MarkUnfinished());
    table.Table().Index()->LetGo();
    ASSERT_FALSE(table.Record().SetText(*table.FieldIndex(u"NACHNAME"_qs), "Gespeichert"));
    dbase::Error unwritten;
    ASSERT_FALSE(table.Table().Change(&unwritten));
    ASSERT_EQ(unwritten.kind, dbase::ErrorKind::DiskFull);
}

// Holds the index of the file's secondary addresses for writing, as another user's long run does.
void HoldSecondaryIndex(dbase::IndexFile& held, const QString& addressFile)
{
    ASSERT_FALSE(held.Open(
        dbase::CompanionPath(
            QFile::encodeName(NebenadressTabelle::PathFor(addressFile)).toStdString(), "MDX"),
        true));
    ASSERT_FALSE(held.Lock(dbase::IndexLock::Write));
}

// Stops the run once that many records are done.
RunStep StopAfter(int records)
{
    return [records](qint64 done) { return done < records; };
}

} // namespace

using RecordRuns = FileWorkTest;

// Two deleted records may share an address number; each row restores exactly its own record.
TEST_F(RecordRuns, RestoreBringsBackTheChosenOfTwoDeletedRecordsWithOneNumber)
{
    auto table = Make(u"Kunden.tvn"_qs, false);
    Add(*table, "Erster");
    Add(*table, "Zweiter");
    Add(*table, "Dritter");
    Delete(*table, 1);
    // Another user gave the third record the first one's number before deleting it too.
    ASSERT_FALSE(table->Table().Go(3));
    table->Record().SetText(*table->Table().FieldIndex("NUMER"), "00000001");
    ASSERT_FALSE(table->Table().Change());
    Delete(*table, 3);

    std::vector<GeloeschterDatensatz> rows;
    ASSERT_FALSE(ReadDeletedRecords(*table, NameFieldsOf(Mask(false), *table), rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].number, 1);
    EXPECT_EQ(rows[1].number, 1);
    const auto third = std::find_if(rows.begin(), rows.end(),
                                    [](const auto& row) { return row.name == u"Dritter"; });
    ASSERT_NE(third, rows.end());
    EXPECT_TRUE(third->deleted.startsWith(u"Löscher am "));

    RunOutcome outcome = RestoreDeletedRecords(*table, {third->recNo}, false, {});
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(outcome.done, 1);
    EXPECT_EQ(Live(*table), (std::vector<std::string>{"Zweiter", "Dritter"}));
    EXPECT_EQ(Stored(*table, 3, "NUMER"), "00000001");

    // The first one's number is taken now: it gets the highest plus one.
    outcome = RestoreDeletedRecords(*table, {1}, false, {});
    EXPECT_EQ(outcome.done, 1);
    EXPECT_EQ(Stored(*table, 1, "NUMER"), "00000003");
    // A record restored meanwhile ends the run, and nothing is counted for it.
    outcome = RestoreDeletedRecords(*table, {1}, false, {});
    EXPECT_EQ(outcome.kind, RunOutcome::Kind::Failed);
    EXPECT_EQ(outcome.done, 0);
}

TEST_F(RecordRuns, RestoredRecordTakesItsSecondaryAddressesToItsNewNumber)
{
    auto table = Make(u"Kunden.tvn"_qs, false);
    Add(*table, "Erster");
    Add(*table, "Zweiter");
    auto secondary = NebenadressTabelle::Open(table->Path());
    ASSERT_TRUE(secondary);
    dbase::Table& entries = secondary->Table();
    entries.Blank();
    entries.Record().SetText(*entries.FieldIndex("NUMER"), "00000001");
    entries.Record().SetText(*entries.FieldIndex("A_NUMER"), "00000001");
    entries.Record().SetText(*entries.FieldIndex("TELEFON"), "0711 12345");
    ASSERT_FALSE(entries.Append());
    Delete(*table, 1);
    ASSERT_FALSE(secondary->DeleteOf(1));
    ASSERT_FALSE(table->Table().Go(2));
    table->Record().SetText(*table->Table().FieldIndex("NUMER"), "00000001");
    ASSERT_FALSE(table->Table().Change());
    // The file's order at its end, as where every record is deleted: the record still tells its
    // number.
    ASSERT_FALSE(table->Bottom());
    ASSERT_FALSE(table->Skip(1));
    ASSERT_TRUE(table->AtEnd());

    const RunOutcome outcome = RestoreDeletedRecords(*table, {1}, true, {});
    EXPECT_EQ(outcome.done, 1);
    EXPECT_EQ(Stored(*table, 1, "NUMER"), "00000002");
    ASSERT_FALSE(entries.Go(1));
    EXPECT_FALSE(entries.Record().Deleted());
    EXPECT_EQ(entries.Record().Text(*entries.FieldIndex("A_NUMER")), "00000002");
    EXPECT_EQ(entries.Record().Text(*entries.FieldIndex("NUMER")), "00000001");
}

// Deleting many records while another user holds their secondary addresses' index waits for it
// once, not once for each record: the secondary addresses of the records after are deleted in one
// run at the end, once the index is free.
TEST_F(RecordRuns, DeletingManyRecordsWaitsOnceForTheSecondaryAddressesIndex)
{
    constexpr int kRecords = 8;
    const std::vector<std::uint32_t> all = AddNamed(u"Kunden.tvn"_qs, kRecords);
    auto table = Reopen(u"Kunden.tvn"_qs, false);
    auto secondary = NebenadressTabelle::Open(table->Path());
    ASSERT_TRUE(secondary);
    dbase::Table& entries = secondary->Table();
    for (int number = 1; number <= kRecords; ++number) {
        entries.Blank();
        const std::string own = FormatZeroPadded(number, 8).toStdString();
        entries.Record().SetText(*entries.FieldIndex("NUMER"), own);
        entries.Record().SetText(*entries.FieldIndex("A_NUMER"),
                                 Stored(*table, all[size_t(number - 1)], "NUMER"));
        ASSERT_FALSE(entries.Append());
    }
    dbase::IndexFile held;
    HoldSecondaryIndex(held, table->Path());
    QElapsedTimer clock;
    clock.start();
    const RecordDeletion run =
        DeleteRecords(*table, secondary.get(), all, u"Bernd"_qs, [&](qint64 done) {
            if (done == kRecords - 1)
                held.Unlock();
            return true;
        });
    EXPECT_LT(clock.elapsed(), 4000); // one wait for the index (1.5 s), not one for each record
    EXPECT_EQ(run.deleted.size(), std::size_t(kRecords));
    EXPECT_FALSE(run.secondaryKept);
    for (std::uint32_t recNo = 1; recNo <= std::uint32_t(kRecords); ++recNo) {
        ASSERT_FALSE(entries.Go(recNo));
        EXPECT_TRUE(entries.Record().Deleted()) << recNo;
    }
}

namespace {

// Keeps the field's text of what it is given to write.
class NumberWriter final : public ExportWriter
{
public:
    explicit NumberWriter(int field)
        : m_field(field)
    {}
    std::vector<std::string> written;
    QStringList Companions(const QString&, const std::vector<ExportSpalte>&) const override
    {
        return {};
    }
    bool Open(const QString&, const std::vector<ExportSpalte>&) override { return true; }
    bool Write(const dbase::RecordAccess& record) override
    {
        written.emplace_back(record.Bytes(m_field));
        return true;
    }
    bool Close() override { return true; }

private:
    int m_field;
};

// The telephone number the test gives the secondary address of that number.
std::string Telephone(int number)
{
    return QStringLiteral("T%1").arg(number).toStdString();
}

// The telephone numbers of the live secondary addresses of the file, in the table's order.
std::vector<std::string> SecondaryTelephones(const QString& addressFile)
{
    std::vector<std::string> telephones;
    auto secondary = NebenadressTabelle::Open(addressFile);
    EXPECT_TRUE(secondary);
    if (!secondary)
        return telephones;
    dbase::Table& entries = secondary->Table();
    for (std::uint32_t recNo = 1; recNo <= entries.RecCount(); ++recNo) {
        EXPECT_FALSE(entries.Go(recNo));
        if (!entries.Record().Deleted())
            telephones.push_back(entries.Record().Text(*entries.FieldIndex("TELEFON")));
    }
    return telephones;
}

} // namespace

// Exporting with secondary addresses, saving records as a new file and merging them into another
// while another user holds the secondary addresses' index: each run waits for it once, not once
// for each record, and takes every secondary address of each record in the order of their
// numbers, as the index gives them.
TEST_F(RecordRuns, RunsOverManyRecordsWaitOnceForTheSecondaryAddressesIndex)
{
    constexpr int kRecords = 6;
    const std::vector<std::uint32_t> all = AddNamed(u"Kunden.tvn"_qs, kRecords);
    auto source = Reopen(u"Kunden.tvn"_qs, false);
    auto target = Make(u"Ziel.tvn"_qs, false);
    std::vector<std::string> expected; // per record: its telephone, then its secondary addresses'
    {
        auto secondary = NebenadressTabelle::Open(source->Path());
        ASSERT_TRUE(secondary);
        dbase::Table& entries = secondary->Table();
        // Two per record, the higher number first in the file, and a deleted one between.
        for (int record = 1; record <= kRecords; ++record) {
            const std::string owner = Stored(*source, all[size_t(record - 1)], "NUMER");
            for (const int own : {2 * record, 2 * record - 1, 100 + record}) {
                entries.Blank();
                entries.Record().SetText(*entries.FieldIndex("NUMER"),
                                         FormatZeroPadded(own, 8).toStdString());
                entries.Record().SetText(*entries.FieldIndex("A_NUMER"), owner);
                entries.Record().SetText(*entries.FieldIndex("TELEFON"), Telephone(own));
                ASSERT_FALSE(entries.Append());
                if (own > 100) {
                    ASSERT_FALSE(entries.Delete());
                }
            }
        }
    }
    for (int record = 1; record <= kRecords; ++record)
        expected.insert(expected.end(), {Telephone(2 * record - 1), Telephone(2 * record)});
    auto secondary = NebenadressTabelle::Open(source->Path());
    ASSERT_TRUE(secondary);

    dbase::IndexFile held;
    HoldSecondaryIndex(held, source->Path());
    const RecordRange range = AllOf(*source);
    QElapsedTimer clock;
    const auto once = [&] {
        EXPECT_LT(clock.elapsed(), 4000); // one wait for the index (1.5 s), not one per record
    };

    // The export writes the numbers: the record's own, then those of its secondary addresses.
    const auto number = source->Table().FieldIndex("NUMER");
    ASSERT_TRUE(number);
    const dbase::Field field = source->Table().Fields()[size_t(*number)];
    NumberWriter writer(*number);
    clock.start();
    const ExportErgebnis exported = RunExport(
        source->Table(), range, {{.name = u"Nummer"_qs, .field = *number, .source = field}}, writer,
        PathOf(u"export.txt"_qs), {}, nullptr, secondary.get());
    once();
    EXPECT_EQ(exported.written, kRecords);
    EXPECT_EQ(exported.secondary, 2 * kRecords);
    std::vector<std::string> numbers;
    for (int record = 1; record <= kRecords; ++record)
        for (const int value : {record, 2 * record - 1, 2 * record})
            numbers.push_back(FormatZeroPadded(value, 8).toStdString());
    EXPECT_EQ(writer.written, numbers);

    secondary.reset();
    clock.restart();
    EXPECT_TRUE(
        WriteRecordsToNewFile(*source, range, {.target = PathOf(u"Neu.tvn"_qs)}).Complete());
    once();
    EXPECT_EQ(SecondaryTelephones(PathOf(u"Neu.tvn"_qs)), expected);

    clock.restart();
    EXPECT_TRUE(MergeRecords(*source, range, *target, {.withSecondary = true}).Complete());
    once();
    EXPECT_EQ(SecondaryTelephones(target->Path()), expected);
}

// Merging into a file while another user holds the index of its secondary addresses: the run
// waits for it once and writes nothing, where it wrote the first record without its secondary
// addresses before it stopped; once the index is free, every record comes with them.
TEST_F(RecordRuns, MergingWhileTheTargetsSecondaryIndexIsHeldWritesNoRecordWithoutThem)
{
    const std::vector<std::uint32_t> all = AddNamed(u"Kunden.tvn"_qs, 3);
    auto source = Reopen(u"Kunden.tvn"_qs, false);
    auto target = Make(u"Ziel.tvn"_qs, false);
    {
        auto secondary = NebenadressTabelle::Open(source->Path());
        ASSERT_TRUE(secondary);
        dbase::Table& entries = secondary->Table();
        for (const std::uint32_t recNo : all) {
            entries.Blank();
            entries.Record().SetText(*entries.FieldIndex("NUMER"), Stored(*source, recNo, "NUMER"));
            entries.Record().SetText(*entries.FieldIndex("A_NUMER"),
                                     Stored(*source, recNo, "NUMER"));
            entries.Record().SetText(*entries.FieldIndex("TELEFON"), Telephone(int(recNo)));
            ASSERT_FALSE(entries.Append());
        }
    }
    ASSERT_TRUE(NebenadressTabelle::Open(target->Path())); // which makes its index
    {
        dbase::IndexFile held;
        HoldSecondaryIndex(held, target->Path());
        messages.Expect(text::RecordLockedForWrite);
        QElapsedTimer clock;
        clock.start();
        const RunOutcome refused =
            MergeRecords(*source, AllOf(*source), *target, {.withSecondary = true});
        EXPECT_LT(clock.elapsed(), 4000);
        EXPECT_EQ(refused.kind, RunOutcome::Kind::Failed);
        EXPECT_EQ(refused.done, 0);
        EXPECT_TRUE(messages.Done());
    }
    EXPECT_TRUE(Live(*target).empty());
    EXPECT_TRUE(MergeRecords(*source, AllOf(*source), *target, {.withSecondary = true}).Complete());
    EXPECT_EQ(Live(*target).size(), 3u);
    EXPECT_EQ(SecondaryTelephones(target->Path()),
              (std::vector<std::string>{Telephone(1), Telephone(2), Telephone(3)}));
}

// Deleting and restoring many records write them to the disk a group at a time: the syncs do not
// grow with the records, a cancel keeps what was done, and the index knows every change.
TEST_F(RecordRuns, DeletingAndRestoringManyRecordsSyncOncePerGroup)
{
    constexpr int kRecords = 120;
    const std::vector<std::uint32_t> all = AddNamed(u"Kunden.tvn"_qs, kRecords);
    FileCounter counter;
    auto table = Reopen(u"Kunden.tvn"_qs, false, &counter);
    ASSERT_FALSE(table->Table().LockAll());

    const RecordDeletion first = DeleteRecords(*table, nullptr, all, u"Bernd"_qs, StopAfter(50));
    EXPECT_EQ(first.stop, RecordDeletion::Stop::Cancelled);
    EXPECT_EQ(first.deleted.size(), 50u);
    const RecordDeletion rest = DeleteRecords(*table, nullptr, all, u"Bernd"_qs, {});
    EXPECT_EQ(rest.stop, RecordDeletion::Stop::None);
    EXPECT_EQ(rest.deleted.size(), std::size_t(kRecords - 50));
    EXPECT_EQ(rest.last, std::uint32_t(kRecords));
    EXPECT_LT(counter.syncs, 20);
    EXPECT_TRUE(Stored(*table, kRecords, "SA_NAME").starts_with("Bernd "));
    std::vector<GeloeschterDatensatz> rows;
    ASSERT_FALSE(ReadDeletedRecords(*table, NameFieldsOf(Mask(false), *table), rows));
    EXPECT_EQ(rows.size(), std::size_t(kRecords));

    counter.syncs = 0;
    const RunOutcome restored = RestoreDeletedRecords(*table, all, false, {});
    EXPECT_TRUE(restored.Complete());
    EXPECT_EQ(restored.done, kRecords);
    EXPECT_LT(counter.syncs, 20);
    table->Table().Unlock();
    table.reset();
    table = Reopen(u"Kunden.tvn"_qs, false);
    EXPECT_EQ(Live(*table).size(), std::size_t(kRecords));
    ASSERT_FALSE(ReadDeletedRecords(*table, NameFieldsOf(Mask(false), *table), rows));
    EXPECT_TRUE(rows.empty());
}

// A restore that the disk stops partway names the table, keeps the records restored so far and
// says so; run again, it offers only the records still deleted.
TEST_F(RecordRuns, ARestoreStoppedByAFullDiskKeepsWhatItRestored)
{
    const std::vector<std::uint32_t> all = AddNamed(u"Kunden.tvn"_qs, 6);
    {
        auto table = Reopen(u"Kunden.tvn"_qs, false);
        for (const std::uint32_t recNo : all)
            Delete(*table, recNo);
    }
    RunOutcome outcome;
    for (long write = 1; write < 40 && outcome.done == 0; ++write) {
        dbasetest::FaultyFileSystem full(write, dbasetest::FaultyFileSystem::Fault::DiskFull);
        auto table = Reopen(u"Kunden.tvn"_qs, false, &full);
        messages.ExpectContaining({});
        outcome = RestoreDeletedRecords(*table, all, false, {});
        ASSERT_FALSE(outcome.Complete()) << write;
        EXPECT_EQ(Live(*table).size(), std::size_t(outcome.done)) << write;
    }
    ASSERT_GT(outcome.done, 0);
    ASSERT_LT(outcome.done, 6);
    const Message& shown = messages.Shown().back();
    EXPECT_EQ(shown.icon, Icon::Warning);
    EXPECT_TRUE(shown.text.contains(QDir::toNativeSeparators(PathOf(u"Kunden.tvn"_qs))))
        << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(text::RestoredSoFarKept.Str())) << shown.text.toStdString();
    EXPECT_TRUE(
        shown.text.contains(u"wählen Sie dann erneut Bearbeiten\u00A0>\u00A0Wiederherstellen"_qs))
        << shown.text.toStdString();

    auto table = Reopen(u"Kunden.tvn"_qs, false);
    EXPECT_EQ(Live(*table).size(), std::size_t(outcome.done));
    std::vector<GeloeschterDatensatz> rows;
    ASSERT_FALSE(ReadDeletedRecords(*table, NameFieldsOf(Mask(false), *table), rows));
    EXPECT_EQ(rows.size(), std::size_t(6 - outcome.done));
}

// While the index waits for room on the disk, the record shown is found again by its number (as
// its save does) by reading that record alone; another number is still found among all records.
TEST_F(RecordRuns, WhileTheIndexWaitsTheRecordShownIsFoundAgainByReadingItAlone)
{
    constexpr int kRecords = 2000;
    AddNamed(u"Kunden.tvn"_qs, kRecords);
    FileCounter counter;
    auto table = Reopen(u"Kunden.tvn"_qs, false, &counter);
    const FullIndexDisk full;
    ASSERT_NO_FATAL_FAILURE(LeaveTheIndexWaiting(*table, 1500));
    dbase::Error error;
    ASSERT_TRUE(table->GoToNumber(1500, &error)) << error.detail;
    const std::uint64_t whole = std::uint64_t(table->Table().RecordLength()) * kRecords;
    for (const int number : {1500, 1500, 700, 700}) {
        const std::uint64_t before = counter.bytes;
        ASSERT_TRUE(table->GoToNumber(number, &error)) << error.detail;
        EXPECT_EQ(table->CurrentNumber(), number);
        if (number == 1500) {
            EXPECT_LT(counter.bytes - before, whole / 100) << "the record shown is read alone";
        }
    }
    EXPECT_TRUE(Stored(*table, 1500, "NACHNAME").starts_with("Gespeichert"));
}

// While the index waits for room, restoring reads the table about once, however many records it
// brings back, in the order given: the first whose number a live record took meanwhile gets the
// highest plus one, the next the highest plus two. The wait is told once; the index built with
// room again finds every record by its number.
TEST_F(RecordRuns, WhileTheIndexWaitsRestoringReadsTheTableAboutOnce)
{
    constexpr int kRecords = 2000;
    AddNamed(u"Kunden.tvn"_qs, kRecords);
    FileCounter counter;
    auto table = Reopen(u"Kunden.tvn"_qs, false, &counter);
    const std::vector<std::uint32_t> deleted{1900, 20, 700, 5, 1333, 64, 1999, 1000, 2, 450};
    for (const std::uint32_t recNo : deleted)
        ASSERT_NO_FATAL_FAILURE(Delete(*table, recNo));
    for (const auto& [recNo, number] : {std::pair{3u, "00000020"}, std::pair{4u, "00000005"}}) {
        ASSERT_FALSE(table->Table().Go(recNo));
        ASSERT_FALSE(table->Record().SetText(*table->FieldIndex(u"NUMER"_qs), number));
        ASSERT_FALSE(table->Table().Change());
    }
    {
        const FullIndexDisk full;
        ASSERT_NO_FATAL_FAILURE(LeaveTheIndexWaiting(*table, 1500));
        ASSERT_FALSE(table->Table().LockAll());
        messages.ExpectContaining(text::RecordStoredIndexWaits.Str());
        const std::uint64_t before = counter.bytes;
        const RunOutcome outcome = RestoreDeletedRecords(*table, deleted, false, {});
        const std::uint64_t read = counter.bytes - before;
        table->Table().Unlock();
        EXPECT_TRUE(outcome.Complete());
        EXPECT_EQ(outcome.done, int(deleted.size()));
        EXPECT_TRUE(messages.Done());
        const std::uint64_t whole = std::uint64_t(table->Table().RecordLength()) * kRecords;
        EXPECT_LT(read, 2 * whole) << read / whole << " reads of the table";
    }
    for (const std::uint32_t recNo : deleted) {
        const std::string number = Stored(*table, recNo, "NUMER");
        EXPECT_FALSE(table->Record().Deleted()) << recNo;
        EXPECT_EQ(number, recNo == 20  ? "00002001"
                          : recNo == 5 ? "00002002"
                                       : NumberText(int(recNo)));
    }
    table.reset();
    table = Reopen(u"Kunden.tvn"_qs, false);
    for (const auto& [number, recNo] :
         {std::pair{2001, 20u}, std::pair{2002, 5u}, std::pair{1999, 1999u}, std::pair{20, 3u}}) {
        ASSERT_TRUE(table->GoToNumber(number)) << number;
        EXPECT_EQ(table->Table().RecNo(), recNo);
    }
}

// Two deleted records that hold one number, restored together: the first takes its number back,
// the second one beyond every number in the file, whether the index answers or waits for room.
TEST_F(RecordRuns, TwoRecordsRestoredWithOneNumberNeverShareIt)
{
    for (const bool waits : {false, true}) {
        const QString name = waits ? u"Warten.tvn"_qs : u"Kunden.tvn"_qs;
        AddNamed(name, 30);
        auto table = Reopen(name, false);
        ASSERT_FALSE(table->Table().Go(12));
        ASSERT_FALSE(table->Record().SetText(*table->FieldIndex(u"NUMER"_qs), "00000007"));
        ASSERT_FALSE(table->Table().Change());
        const std::vector<std::uint32_t> deleted{7, 12};
        for (const std::uint32_t recNo : deleted)
            ASSERT_NO_FATAL_FAILURE(Delete(*table, recNo));
        std::optional<FullIndexDisk> full;
        if (waits) {
            full.emplace();
            ASSERT_NO_FATAL_FAILURE(LeaveTheIndexWaiting(*table, 20));
            messages.ExpectContaining(text::RecordStoredIndexWaits.Str());
        }
        ASSERT_FALSE(table->Table().LockAll());
        const RunOutcome outcome = RestoreDeletedRecords(*table, deleted, false, {});
        table->Table().Unlock();
        full.reset();
        EXPECT_TRUE(outcome.Complete()) << waits;
        EXPECT_EQ(Stored(*table, 7, "NUMER"), "00000007") << waits;
        EXPECT_EQ(Stored(*table, 12, "NUMER"), "00000031") << waits;
    }
}

// Replacing in many records writes them a group at a time too.
TEST_F(RecordRuns, ReplacingInManyRecordsSyncsOncePerGroup)
{
    constexpr int kRecords = 120;
    const std::vector<std::uint32_t> all = AddNamed(u"Kunden.tvn"_qs, kRecords);
    FileCounter counter;
    auto table = Reopen(u"Kunden.tvn"_qs, false, &counter);
    const ErsetzenErgebnis result =
        ReplaceInRecords(*table, RecordRange(Datenbereich::Alle, all), {u"NACHNAME"_qs}, false,
                         {.search = u"Name"_qs, .replacement = u"Neu"_qs}, u"Bernd"_qs, nullptr);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.records, kRecords);
    EXPECT_LT(counter.syncs, 20);
    table.reset();
    table = Reopen(u"Kunden.tvn"_qs, false);
    EXPECT_EQ(Live(*table), std::vector<std::string>(kRecords, "Neu"));
    EXPECT_TRUE(Stored(*table, kRecords, "SA_NAME").starts_with("Bernd "));
}

// Before deleting the marked rows is asked, their record numbers are taken without reading the
// records never shown: with a million marked that read kept the question waiting for seconds.
TEST_F(RecordRuns, MarkedRowsForADeleteAreTakenWithoutReadingTheirRecords)
{
    constexpr int kRecords = 120;
    std::vector<std::uint32_t> all = AddNamed(u"Kunden.tvn"_qs, kRecords);
    FileCounter counter;
    auto table = Reopen(u"Kunden.tvn"_qs, false, &counter);
    TabellenModell model(*table, nullptr);
    model.SetRows(all);
    ASSERT_TRUE(model.RecordOf(3));
    EXPECT_EQ(model.Number(3), 4u);
    counter.reads = 0;
    std::vector<std::uint32_t> taken;
    for (int row = 0; row < kRecords; ++row)
        taken.push_back(model.KnownRecNo(row));
    EXPECT_EQ(taken, all);
    EXPECT_LE(counter.reads, 1);

    // A row read before is checked again: its record deleted meanwhile is left out.
    {
        auto other = Reopen(u"Kunden.tvn"_qs, false);
        Delete(*other, 4);
    }
    model.Reread(3);
    EXPECT_EQ(model.KnownRecNo(3), 0u);
}

TEST_F(RecordRuns, SaveAsWritesACompleteFileNumberedFromOne)
{
    auto source = Make(u"Kunden.tvn"_qs, false);
    for (const char* name : {"Anton", "Berta", "Caesar"})
        Add(*source, name);
    const RecordRange range(Datenbereich::Markierte, {3, 1});
    const QString target = PathOf(u"Auszug.tvn"_qs);
    const RunOutcome outcome = WriteRecordsToNewFile(*source, range, {.target = target});
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(outcome.done, 2);
    EXPECT_EQ(Live(*source).size(), 3u);
    EXPECT_TRUE(QFileInfo::exists(MaskTable::PathFor(target)));
    auto saved = Reopen(u"Auszug.tvn"_qs, false);
    EXPECT_EQ(Live(*saved), (std::vector<std::string>{"Caesar", "Anton"}));
    EXPECT_EQ(Stored(*saved, 1, "NUMER"), "00000001");
    EXPECT_EQ(Stored(*saved, 2, "NUMER"), "00000002");
    EXPECT_EQ(saved->Record().Text(*saved->Table().FieldIndex("SE_NAME")), "Tester");

    // While another user has the older file open it stays, and so do their records.
    messages.ExpectContaining(text::FileOpenByAnotherUser.Str());
    const RunOutcome refused =
        WriteRecordsToNewFile(*source, AllOf(*source), {.target = target, .move = true});
    EXPECT_EQ(refused.kind, RunOutcome::Kind::Refused);
    EXPECT_EQ(refused.done, 0);
    EXPECT_EQ(Live(*source).size(), 3u);
    EXPECT_EQ(Live(*saved), (std::vector<std::string>{"Caesar", "Anton"}));
}

// A target in a folder or on a medium that takes no file is told with its path, why, that nothing
// was saved or moved and the source is unchanged, and to choose another folder; not with the mask
// designer's words, and without a closing count.
TEST_F(RecordRuns, ATargetThatCannotBeMadeIsToldWithWhyAndWhatStays)
{
    auto source = Make(u"Kunden.tvn"_qs, false);
    for (const char* name : {"Anton", "Berta"})
        Add(*source, name);
    for (const auto kind :
         {WriteProtectedFolder::Kind::NoRight, WriteProtectedFolder::Kind::Medium}) {
        const bool medium = kind == WriteProtectedFolder::Kind::Medium;
        SCOPED_TRACE(medium ? "medium" : "no right");
        const WriteProtectedFolder folder(kind, PathOf(medium ? u"cd"_qs : u"zu"_qs));
        if (!folder.Ready())
            continue;
        for (const bool move : {false, true}) {
            const QString target = QDir(folder.Path()).filePath(u"Auszug.tvn"_qs);
            const QString told =
                u"Fehler während des Aufbaus der Datei:\n"_qs + QDir::toNativeSeparators(target) +
                u'\n' + (medium ? text::ReadOnlyMedium : text::FolderNoRight).Str() + u' ' +
                (move
                     ? u"Es wurde kein Datensatz verschoben; die Quelldatei bleibt unverändert."_qs
                     : u"Es wurde kein Datensatz gespeichert; die Quelldatei bleibt unverändert."_qs) +
                u" Bitte wählen Sie ein anderes Verzeichnis."_qs;
            messages.ExpectContaining(told);
            const RunOutcome outcome =
                WriteRecordsToNewFile(*source, AllOf(*source), {.target = target, .move = move});
            EXPECT_TRUE(messages.Done());
            ASSERT_FALSE(messages.Shown().empty());
            EXPECT_EQ(messages.Shown().back().text.toStdString(), told.toStdString());
            EXPECT_EQ(messages.Shown().back().icon, Icon::Warning);
            EXPECT_EQ(outcome.kind, RunOutcome::Kind::Refused);
            EXPECT_EQ(Live(*source).size(), 2u);
            EXPECT_TRUE(QDir(folder.Path()).isEmpty());
        }
    }
}

// A move deletes only what the finished target holds: after Cancel exactly the records written,
// after a full disk none, and the target is then not put in place.
TEST_F(RecordRuns, MoveDeletesOnlyWhatTheCompleteTargetHolds)
{
    auto source = Make(u"Kunden.tvn"_qs, false);
    for (const char* name : {"Anton", "Berta", "Caesar"})
        Add(*source, name);
    const QString target = PathOf(u"Neu.tvn"_qs);

    // The deletion from the source shows its own progress and takes no cancel: every record
    // the new file holds leaves the source.
    qint64 toDelete = 0;
    qint64 deletedShown = -1;
    const auto deleting = [&](qint64 total) -> RunStep {
        toDelete = total;
        return [&](qint64 done) {
            deletedShown = done;
            return false;
        };
    };
    RunOutcome outcome = WriteRecordsToNewFile(*source, AllOf(*source),
                                               {.target = target,
                                                .move = true,
                                                .user = u"Tester"_qs,
                                                .step = StopAfter(2),
                                                .deleting = deleting});
    EXPECT_EQ(outcome.kind, RunOutcome::Kind::Cancelled);
    EXPECT_EQ(outcome.done, 2);
    EXPECT_EQ(toDelete, 2);
    EXPECT_EQ(deletedShown, 1);
    EXPECT_EQ(Live(*source), std::vector<std::string>{"Caesar"});
    {
        auto moved = Reopen(u"Neu.tvn"_qs, false);
        EXPECT_EQ(Live(*moved), (std::vector<std::string>{"Anton", "Berta"}));
    }

    // The disk fills at each write in turn: the source keeps every record, the old target stays.
    const QString other = PathOf(u"Voll.tvn"_qs);
    int failures = 0;
    for (long write = 1; write < 40; ++write) {
        dbasetest::FaultyFileSystem full(write, dbasetest::FaultyFileSystem::Fault::DiskFull);
        messages.ExpectContaining({});
        outcome = WriteRecordsToNewFile(
            *source, AllOf(*source),
            {.target = other, .move = true, .user = u"Tester"_qs, .fileSystem = &full});
        if (full.Writes() < write) {
            // Every write of the run came before the fault: it completed.
            EXPECT_TRUE(outcome.Complete());
            messages = MessageScript();
            break;
        }
        ++failures;
        // A target the full disk keeps from being made is one refusal, in one box: the file
        // never existed, nothing was moved and the source is unchanged.
        if (write == 1) {
            EXPECT_EQ(outcome.kind, RunOutcome::Kind::Refused);
            ASSERT_FALSE(messages.Shown().empty());
            const QString& told = messages.Shown().back().text;
            EXPECT_TRUE(told.contains(text::NothingMovedSourceKept.Str())) << told.toStdString();
            EXPECT_FALSE(told.contains(text::AppendRefusedFileKept.Str())) << told.toStdString();
        } else {
            EXPECT_TRUE(outcome.kind == RunOutcome::Kind::Failed ||
                        outcome.kind == RunOutcome::Kind::Refused)
                << write;
        }
        EXPECT_EQ(outcome.done, 0);
        EXPECT_EQ(Live(*source), std::vector<std::string>{"Caesar"}) << write;
        EXPECT_FALSE(QFileInfo::exists(other)) << write;
    }
    EXPECT_GT(failures, 3);
    EXPECT_TRUE(Live(*source).empty());
}

TEST_F(RecordRuns, MergeFollowsTheTargetsDuplicateDefinitionAndNumbersOn)
{
    auto source = Make(u"Kunden.tvn"_qs, false);
    for (const char* name : {"Meier", "Schulz", "Braun"})
        Add(*source, name, "Hans");
    auto target = Make(u"Ziel.tvn"_qs, true);
    Add(*target, "Vorhanden");
    Add(*target, "MEIER", "hans");
    ASSERT_TRUE(MergeLayoutsMatch(*source, *target));

    RunOutcome outcome = MergeRecords(*source, AllOf(*source), *target,
                                      {.duplicates = DuplicateDefinition(Mask(true))});
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(outcome.done, 2);
    EXPECT_EQ(outcome.duplicates, 1);
    EXPECT_EQ(Live(*target), (std::vector<std::string>{"Vorhanden", "MEIER", "Schulz", "Braun"}));
    EXPECT_EQ(Stored(*target, 3, "NUMER"), "00000003");
    EXPECT_EQ(Stored(*target, 4, "NUMER"), "00000004");
    EXPECT_EQ(target->Record().Text(*target->Table().FieldIndex("SE_NAME")), "Tester");

    // Cancel after the first record: that one is in, and counted.
    outcome = MergeRecords(*source, AllOf(*source), *target, {.step = StopAfter(1)});
    EXPECT_EQ(outcome.kind, RunOutcome::Kind::Cancelled);
    EXPECT_EQ(outcome.done, 1);
    EXPECT_EQ(Live(*target).size(), 5u);

    // A full disk: what the target took is whole, the count says how much, the source is as it was.
    target.reset();
    dbasetest::FaultyFileSystem full(2, dbasetest::FaultyFileSystem::Fault::DiskFull);
    auto failing = Reopen(u"Ziel.tvn"_qs, true, &full);
    messages.ExpectContaining({});
    outcome = MergeRecords(*source, AllOf(*source), *failing, {});
    EXPECT_EQ(outcome.kind, RunOutcome::Kind::Failed);
    // The record, its count that failed, and the end of the file written back before it.
    EXPECT_EQ(full.Writes(), 3);
    EXPECT_LT(outcome.done, 3);
    failing.reset();
    target = Reopen(u"Ziel.tvn"_qs, true);
    EXPECT_EQ(Live(*target).size(), 5u + std::size_t(outcome.done));
    EXPECT_EQ(Live(*source).size(), 3u);
}

// A form without name fields heads the list of deleted records with its first two fields, as
// German spells their names.
TEST_F(RecordRuns, DeletedRecordsWithoutNameFieldsAreHeadedByTheFieldsGermanNames)
{
    std::vector<MaskObject> mask = Mask(false);
    mask[0].field = u"STRASSE"_qs;
    mask[1].field = u"ORT"_qs;
    mask[0].role = mask[1].role = 0;
    ASSERT_TRUE(CreateNewFile(PathOf(u"Orte.tvn"_qs), mask));
    AdressTabelle::Problem problem{};
    auto table = AdressTabelle::Open(PathOf(u"Orte.tvn"_qs), mask, problem);
    ASSERT_TRUE(table);
    const NamensFelder names = NameFieldsOf(mask, *table);
    EXPECT_FALSE(names.byRole);
    EXPECT_EQ(names.heading, u"Straße / Ort"_qs);
}

TEST_F(RecordRuns, MergeRefusesAnotherLayout)
{
    auto source = Make(u"Kunden.tvn"_qs, false);
    std::vector<MaskObject> mask = Mask(false);
    mask[0].length = 30;
    ASSERT_TRUE(CreateNewFile(PathOf(u"Anders.tvn"_qs), mask));
    AdressTabelle::Problem problem{};
    auto other = AdressTabelle::Open(PathOf(u"Anders.tvn"_qs), mask, problem);
    ASSERT_TRUE(other);
    EXPECT_FALSE(MergeLayoutsMatch(*source, *other));
}

// The closing messages of the runs read a million records with thousands points; four digits
// stay plain.
TEST(RunReports, CountsCarryThousandsPoints)
{
    EXPECT_EQ(InsertedText(1234567, 2345),
              u" Es wurden 1.234.567 Datensätze eingefügt.\n 2345 Dubletten wurden ignoriert."_qs);
    EXPECT_EQ(CountText(1234567, text::RecordsRestored, text::OneRecordRestored),
              u" Es wurden 1.234.567 Datensätze wiederhergestellt."_qs);
    EXPECT_EQ(CountText(1, text::RecordsRestored, text::OneRecordRestored),
              text::OneRecordRestored.Str());
    // None is said in words, never as "0 Datensätze".
    EXPECT_EQ(CountText(0, text::RecordsMoved, text::OneRecordMoved, &text::NoRecordMoved),
              u" Es wurde kein Datensatz verschoben."_qs);
}
