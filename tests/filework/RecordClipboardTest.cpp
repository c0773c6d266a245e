// The record clipboard apart from its window: the transfer file's layout and the paste run.
#include "FileWorkFixture.h"
#include "dbase/IndexFile.h"
#include "filework/RecordPaste.h"
#include "filework/RecordTransfer.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/FileWork.h"

#include <QDir>
#include <QFile>

using RecordClipboard = FileWorkTest;

TEST_F(RecordClipboard, TransferFileKeepsLineBreaksAndRefusesOtherKinds)
{
    const std::vector<TransferRecord> records{
        {{"NACHNAME", "Meier"}, {"MEMO1", "erste Zeile\nzweite Zeile"}}, {{"NACHNAME", "Ott"}}};
    const QByteArray bytes = TransferText(records);
    EXPECT_EQ(bytes, QByteArray("A\x1bNACHNAME\x1dMeier\x19MEMO1\x1d"
                                "erste Zeile\r\nzweite Zeile\x19\x1bNACHNAME\x1dOtt\x19"));
    EXPECT_EQ(ParseTransferText(bytes), records);
    // A copy cancelled between two records ends with a separator; empty pieces count for nothing.
    EXPECT_EQ(ParseTransferText(bytes + "\x1b")->size(), 2u);
    EXPECT_EQ(ParseTransferText("A")->size(), 0u);
    EXPECT_FALSE(ParseTransferText("N\x1bNUMER\x1d"
                                   "00000001\x1c\x1e"));
    EXPECT_FALSE(ParseTransferText("AB\x1bNACHNAME\x1dMeier\x19"));

    // What is copied is the stored record, trailing white space removed, empty fields left out.
    auto table = Make(u"Kunden.tvn"_qs, false);
    Add(*table, "Meier  ");
    ASSERT_FALSE(table->Table().Go(1));
    const auto entries = TransferEntries(table->Record());
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->front(), (std::pair<std::string, std::string>{"NACHNAME", "Meier"}));
    for (const auto& [name, value] : *entries)
        EXPECT_NE(name, "VORNAME");

    const QString path = PathOf(u"TVN.TMP"_qs);
    ASSERT_TRUE(WriteTransferFile(path, records));
    EXPECT_EQ(ReadTransferFile(path), records);
}

// Values arrive in their stored forms ("12.50", "20240131", "Y") and are stored as such, never
// read by the German typing rules; the stamps and the number are the new record's own.
TEST_F(RecordClipboard, PasteReadsTheStoredFormsOfDatesNumbersAndLogicals)
{
    auto table = Make(u"Kunden.tvn"_qs, false);
    Add(*table, "Vorhanden");
    const std::vector<TransferRecord> records{
        {{"NACHNAME", "Meier"},
         {"BETRAG", "   12.50"},
         {"GEBURT", "20240131"},
         {"AKTIV", "Y"},
         {"NUMER", "00000077"},
         {"SE_NAME", "Jemand"},
         {"MEMO1", "Notiz\nzwei"}},
        {{"NACHNAME", "Ott"}, {"BETRAG", "-3"}, {"GEBURT", "31.01.2024"}, {"AKTIV", "Ja"}}};
    const PasteOutcome outcome = PasteRecords(
        *table, records, {.user = u"Tester"_qs, .formFields = FormFieldNames(Mask(false))});
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(outcome.done, 2);
    EXPECT_EQ(outcome.firstNumber, 2);
    EXPECT_EQ(Stored(*table, 2, "BETRAG"), "   12.50");
    EXPECT_EQ(Stored(*table, 2, "GEBURT"), "20240131");
    EXPECT_EQ(Stored(*table, 2, "AKTIV"), "Y");
    EXPECT_EQ(Stored(*table, 2, "NUMER"), "00000002");
    EXPECT_EQ(table->Record().Text(*table->Table().FieldIndex("SE_NAME")), "Tester");
    EXPECT_EQ(*table->Record().ReadMemo(*table->Table().FieldIndex("MEMO1")), "Notiz\nzwei");
    // What is no stored form leaves the field empty.
    EXPECT_EQ(Stored(*table, 3, "BETRAG"), "   -3.00");
    EXPECT_EQ(Stored(*table, 3, "GEBURT"), "        ");
    EXPECT_EQ(Stored(*table, 3, "AKTIV"), " ");
}

// The duplicate key is the one DBL_TAG holds, an empty name part padded with blanks: "Meier"
// without a first name is no duplicate of "Meier, Hans", and records pasted before count.
TEST_F(RecordClipboard, PasteSkipsDuplicatesByTheFilesOwnKey)
{
    auto table = Make(u"Kunden.tvn"_qs, true);
    Add(*table, "Meier", "Hans");
    int asked = 0;
    const std::vector<TransferRecord> records{{{"NACHNAME", "Meier"}},
                                              {{"NACHNAME", "MEIER"}, {"VORNAME", "hans"}},
                                              {{"NACHNAME", "Meier"}, {"FREMD", "x"}},
                                              {{"VORNAME", "Hans"}}};
    const PasteOutcome outcome = PasteRecords(*table, records,
                                              {.user = u"@"_qs,
                                               .formFields = FormFieldNames(Mask(true)),
                                               .duplicates = DuplicateDefinition(Mask(true)),
                                               .acceptOtherLayout = [&] {
                                                   ++asked;
                                                   return true;
                                               }});
    EXPECT_TRUE(outcome.Complete());
    EXPECT_EQ(asked, 0); // only the first record's names are looked at
    EXPECT_EQ(outcome.done, 2);
    EXPECT_EQ(outcome.duplicates, 2);
    EXPECT_EQ(Live(*table), (std::vector<std::string>{"Meier", "Meier", ""}));

    // Another layout is asked about once; Cancel appends nothing.
    const PasteOutcome refused = PasteRecords(*table, {{{"FREMD", "x"}}, {{"FREMD", "y"}}},
                                              {.user = u"@"_qs, .acceptOtherLayout = [&] {
                                                   ++asked;
                                                   return false;
                                               }});
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(refused.kind, RunOutcome::Kind::Cancelled);
    EXPECT_EQ(refused.done, 0);
}

// A pasted record stored whose index is not written (the index takes the mark of its change, then
// refuses every write) counts as pasted and says so; the next record, whose index cannot be built
// anew either, is refused and ends the run with the count of what is stored.
TEST_F(RecordClipboard, APastedRecordWhoseIndexIsNotWrittenCountsAndSaysSo)
{
    auto table = Make(u"Kunden.tvn"_qs, false);
    Add(*table, "Vorhanden");
    int writes = 0;
    dbase::IndexFile::SetWriteGate([&] { return ++writes == 1; });
    messages.ExpectContaining(text::RecordIndexNotWritten.Str())
        .ExpectContaining(text::RecordWriteFailed);
    const PasteOutcome outcome =
        PasteRecords(*table, {{{"NACHNAME", "Meier"}}, {{"NACHNAME", "Ott"}}},
                     {.user = u"@"_qs, .formFields = FormFieldNames(Mask(false))});
    dbase::IndexFile::SetWriteGate({});
    EXPECT_EQ(outcome.kind, RunOutcome::Kind::Failed);
    EXPECT_EQ(outcome.done, 1);
    EXPECT_EQ(table->Table().RecCount(), 2u);
    // The refusal names the table and says that the record pasted before stays.
    ASSERT_TRUE(messages.Done());
    const QString refused = messages.Shown().back().text;
    EXPECT_TRUE(refused.contains(u'\n' + QDir::toNativeSeparators(table->Path()) + u'\n'))
        << refused.toStdString();
    EXPECT_TRUE(refused.contains(text::PastedSoFarKept.Str())) << refused.toStdString();
}
