// The runs over records of the whole-file work: restoring deleted records, saving and moving
// records into a new file, merging files. After a cancel, a full disk or another failure every
// record is whole in at least one file, and the counts are true.
#include "FileWorkFixture.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "dbase/FaultyFileSystem.h"
#include "filework/DeletedRecords.h"
#include "filework/MergeRun.h"
#include "filework/Nacharbeit.h"
#include "filework/NewFileFromRecords.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/FileWork.h"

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

    const RunOutcome outcome = RestoreDeletedRecords(*table, {1}, true, {});
    EXPECT_EQ(outcome.done, 1);
    EXPECT_EQ(Stored(*table, 1, "NUMER"), "00000002");
    ASSERT_FALSE(entries.Go(1));
    EXPECT_FALSE(entries.Record().Deleted());
    EXPECT_EQ(entries.Record().Text(*entries.FieldIndex("A_NUMER")), "00000002");
    EXPECT_EQ(entries.Record().Text(*entries.FieldIndex("NUMER")), "00000001");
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
    messages.Expect(text::FileAlreadyOpen);
    const RunOutcome refused =
        WriteRecordsToNewFile(*source, AllOf(*source), {.target = target, .move = true});
    EXPECT_EQ(refused.kind, RunOutcome::Kind::Failed);
    EXPECT_EQ(refused.done, 0);
    EXPECT_EQ(Live(*source).size(), 3u);
    EXPECT_EQ(Live(*saved), (std::vector<std::string>{"Caesar", "Anton"}));
}

// A move deletes only what the finished target holds: after Cancel exactly the records written,
// after a full disk none, and the target is then not put in place.
TEST_F(RecordRuns, MoveDeletesOnlyWhatTheCompleteTargetHolds)
{
    auto source = Make(u"Kunden.tvn"_qs, false);
    for (const char* name : {"Anton", "Berta", "Caesar"})
        Add(*source, name);
    const QString target = PathOf(u"Neu.tvn"_qs);

    RunOutcome outcome = WriteRecordsToNewFile(
        *source, AllOf(*source),
        {.target = target, .move = true, .user = u"Tester"_qs, .step = StopAfter(2)});
    EXPECT_EQ(outcome.kind, RunOutcome::Kind::Cancelled);
    EXPECT_EQ(outcome.done, 2);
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
        EXPECT_EQ(outcome.kind, RunOutcome::Kind::Failed) << write;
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
    EXPECT_EQ(full.Writes(), 2);
    EXPECT_LT(outcome.done, 3);
    failing.reset();
    target = Reopen(u"Ziel.tvn"_qs, true);
    EXPECT_EQ(Live(*target).size(), 5u + std::size_t(outcome.done));
    EXPECT_EQ(Live(*source).size(), 3u);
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

// The closing messages of the runs read a million records with thousands points.
TEST(RunReports, CountsCarryThousandsPoints)
{
    EXPECT_EQ(InsertedText(1234567, 2345),
              u" Es wurden 1.234.567 Datensätze eingefügt.\n 2.345 Dubletten wurden ignoriert."_qs);
    EXPECT_EQ(CountText(1234567, text::RecordsRestored, text::OneRecordRestored),
              u" Es wurden 1.234.567 Datensätze wiederhergestellt."_qs);
    EXPECT_EQ(CountText(1, text::RecordsRestored, text::OneRecordRestored),
              text::OneRecordRestored.Str());
}
