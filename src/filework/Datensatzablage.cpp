/*
 * Carries records between address files through a transfer file on disk. Copy and Cut share one
 * path: Chosen picks the record numbers, ReadRecords reads the stored records and CopyChosen
 * writes them out; Cut then passes the same numbers to DeleteCut. Paste reads the transfer file
 * back and hands its records to PasteRecords with the user's settings. The commands check rights
 * before touching a record, and the order in Cut must stay: a deletion may start only after
 * CopyChosen has returned records.
 */
#include "filework/Datensatzablage.h"

#include "addressfile/RecordDeletion.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/MarkedRecords.h"
#include "filework/Nacharbeit.h"
#include "filework/RecordPaste.h"
#include "filework/RecordTransfer.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/Sentences.h"
#include "platform/DiskSpace.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileWork.h"
#include "resources/texts/SideWindows.h"
#include "resources/texts/Table.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"
#include "sidewindows/secondary/NebenadressTransfer.h"

#include <QFileInfo>

namespace Datensatzablage {
namespace {

// Runs first in each command, so that the checks and questions after it meet a restored window and
// a finished typed search.
void Begin(FensterDoc& doc)
{
    doc.Frame().RestoreIfMinimised();
    if (doc.InTypedSearch())
        doc.EndTypedSearch(true);
}

// Reckons with the full fixed record length of the table, on the drive of the address file: 20
// records of 400 bytes ask for 8000 bytes.
bool RoomFor(FensterDoc& doc, qint64 records)
{
    return RoomOnDrive(doc.Path(), records * doc.Table()->Table().RecordLength());
}

// The records the command works on: the marked rows in table mode, else the current record.
std::optional<std::vector<std::uint32_t>> Chosen(FensterDoc& doc)
{
    // The result is either empty as an optional, after which the command ends, or holds at least
    // one record number; callers need not check for an empty vector.
    if (doc.InTableMode()) {
        std::vector<std::uint32_t> marked = MarkedRecords(doc);
        if (marked.empty()) {
            ErrorFeedback(Refusal::NotPossible);
            return std::nullopt;
        }
        return marked;
    }
    if (doc.CurrentNumber() == 0) {
        ErrorFeedback(Refusal::NotPossible);
        return std::nullopt;
    }
    // RecNo() gives the record the table stands on, so the table must first be brought back to the
    // record the window shows.
    if (!doc.RefindCurrentRecord(true))
        return std::nullopt;
    return std::vector<std::uint32_t>{doc.Table()->RecNo()};
}

// Reads the records as stored (not what the form shows); nothing when the run stopped.
std::optional<std::vector<TransferRecord>>
ReadRecords(FensterDoc& doc, const std::vector<std::uint32_t>& recNos, bool cut)
{
    AdressTabelle& table = *doc.Table();
    std::vector<TransferRecord> records;
    LongRun run({.kind = cut ? ProgressKind::Delete : ProgressKind::Copy,
                 .title = cut ? text::CuttingTitle : text::CopyingTitle,
                 .label = cut ? text::HandledSoFar : text::CopiedSoFar,
                 .barText = cut ? text::StatusCutting : text::StatusCopying,
                 .total = qint64(recNos.size()),
                 .windowFrom = cut ? 25 : 500,
                 .parent = &doc.Frame()});
    const RunStep step = StepsOf(run);
    for (const std::uint32_t recNo : recNos) {
        // The step gets the number of records read so far and returns false when the run is to
        // stop. What was read is then dropped, so a stopped run never leaves a partial copy.
        if (!step(qint64(records.size()))) {
            ReportStopped(text::NoRecordCopied);
            return std::nullopt;
        }
        if (dbase::Error error = table.GoToRecNo(recNo)) {
            ShowMessageById(error.kind == dbase::ErrorKind::Locked ? text::RecordLockedRead
                                                                   : text::PositioningError);
            return std::nullopt;
        }
        // A record that is deleted by the time it is read is passed over, so the result can be
        // shorter than recNos.
        if (table.Record().Deleted())
            continue;
        auto entries = TransferEntries(table.Record());
        if (!entries) {
            ShowMessageById(text::PositioningError, Buttons::Ok, Icon::Error);
            return std::nullopt;
        }
        records.push_back(std::move(*entries));
    }
    return records;
}

// Returns nothing if room is short, reading stops or fails, or the transfer file can't be written.
// OnEditCut relies on this: any of these ends the cut with no record deleted.
std::optional<std::vector<TransferRecord>>
CopyChosen(FensterDoc& doc, const std::vector<std::uint32_t>& recNos, bool cut)
{
    if (!RoomFor(doc, qint64(recNos.size())))
        return std::nullopt;
    std::optional<std::vector<TransferRecord>> records;
    // A copy of the form's record leaves an edit in the form as it is.
    const bool run = doc.InTableMode();
    if (run)
        doc.SetOperationMode(FensterDoc::Mode::LongRun);
    records = ReadRecords(doc, recNos, cut);
    if (run)
        doc.SetOperationMode(FensterDoc::Mode::Browse);
    // The transfer file is replaced only by a complete one.
    if (records && !WriteTransferFile(TransferFilePath(), *records))
        records.reset();
    // Reading moved the table from record to record; the window's current record is found again
    // whether or not the copy succeeded.
    doc.RefindCurrentRecord(false);
    return records;
}

// Deletes the cut records, each stamped with who cut it, a group at a time; the count of those
// deleted. Every record the transfer file holds leaves the file: that part takes no cancel.
int DeleteCut(FensterDoc& doc, const std::vector<std::uint32_t>& recNos, bool& complete)
{
    AdressTabelle& table = *doc.Table();
    // Set before the lock is tried, so that a refused lock reports an incomplete cut with 0
    // records deleted.
    complete = false;
    if (!LockTable(table.Table()))
        return 0;
    std::unique_ptr<NebenadressTabelle> secondary;
    // Without secondary addresses, or without their file, secondary stays null and DeleteRecords
    // gets a null pointer for it.
    if (doc.HasSecondaryAddresses() && QFileInfo::exists(NebenadressTabelle::PathFor(doc.Path())))
        secondary = NebenadressTabelle::Open(doc.Path());
    RecordDeletion deletion;
    {
        LongRun run({.kind = ProgressKind::Delete,
                     .title = text::DeletingTitle,
                     .label = text::DeletedSoFar,
                     .total = qint64(recNos.size()),
                     .windowFrom = 500,
                     .parent = &doc.Frame(),
                     .cancellable = false});
        deletion = DeleteRecords(table, secondary.get(), recNos, Session::Current().UserName(),
                                 StepsOf(run));
    }
    // The lock is released before the reports, so that it isn't held while a message waits for the
    // user.
    table.Table().Unlock();
    ReportDeletionFaults(deletion);
    if (!deletion.deleted.empty()) // a run that wrote nothing has not written the index either
        ReportIndexUnwritten(deletion.indexUnwritten, table.Table());
    // The count alone doesn't tell whether the run finished; the stop reason does.
    complete = deletion.stop == RecordDeletion::Stop::None;
    return int(deletion.deleted.size());
}

} // namespace

void OnEditCopy(FensterDoc& doc)
{
    Begin(doc);
    if (!Session::Current().Has(Right::Export)) {
        ShowMessageById(text::NoRightToExport);
        return;
    }
    // The stored record is copied; what the form shows unsaved stays there.
    if (auto recNos = Chosen(doc))
        CopyChosen(doc, *recNos, false);
}

void OnEditCut(FensterDoc& doc)
{
    Begin(doc);
    const Session& session = Session::Current();
    if (!session.Has(Right::Delete) || !session.Has(Right::Export)) {
        ShowMessageById(text::NotAllowedToCut);
        return;
    }
    if (doc.RefusedOnNetwork()) {
        ShowNetworkRefusal();
        return;
    }
    // The cut takes the record as stored, so an edit in the form has to be settled before the
    // record is read and deleted.
    if (!doc.QuerySaveRecord())
        return;
    // The numbers are fixed once, here, and serve the question, the copy and the deletion alike,
    // so a change of the marks in between can't make the two runs differ.
    const auto recNos = Chosen(doc);
    if (!recNos)
        return;
    // The question comes before anything is written: Cancel keeps the previous cut.
    const Text& question = !doc.InTableMode()    ? text::CutCurrentRecordQuestion
                           : recNos->size() == 1 ? text::CutMarkedRecordQuestion
                                                 : text::CutMarkedRecordsQuestion;
    if (ShowMessageById(question, Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return;
    const auto records = CopyChosen(doc, *recNos, true);
    if (!records)
        return;
    bool complete = false;
    const int deleted = DeleteCut(doc, *recNos, complete);
    if (!complete)
        ReportStopped(
            CountText(deleted, text::RecordsCutCount, text::OneRecordCut, &text::NoRecordCut));
    // Also needed after an incomplete cut, since part of the records may already be gone.
    ShowChangedRecords(doc);
}

void OnEditPaste(FensterDoc& doc)
{
    Begin(doc);
    if (!Session::Current().Has(Right::Add)) {
        ShowMessageById(text::NotAllowedToAdd);
        return;
    }
    std::optional<std::vector<TransferRecord>> records;
    {
        const LWaitCursor wait;
        records = ReadTransferFile(TransferFilePath());
    }
    // A transfer file that can't be read and one without records are answered alike, before room
    // or edits are asked about.
    if (!records || records->empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const int count = int(records->size());
    if (!RoomFor(doc, count))
        return;
    // One record is pasted without a question; from two on the user confirms the number.
    if (count > 1 && ShowMessageText(text::PasteCountStart.Str() + GroupedNumber(count) +
                                         text::PasteCountEnd.Str(),
                                     Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return;
    if (!doc.QuerySaveRecord())
        return;

    const ProgramSettings& settings = ProgramSettings::Current();
    // With the duplicate check switched off the list of duplicate fields is empty.
    // acceptOtherLayout is a callback, so its question appears only if PasteRecords calls it, and
    // only OK counts as consent.
    PasteSetup setup{.user = Session::Current().UserName(),
                     .formFields = FormFieldNames(doc.Mask()),
                     .numberFields = AddressNumberFieldNames(doc.Mask()),
                     .duplicates = settings.duplicateCheck ? DuplicateDefinition(doc.Mask())
                                                           : std::vector<DublettenEintrag>(),
                     .ignoreBlankKeys = settings.duplicateCheckEmpty,
                     .acceptOtherLayout = [] {
                         return ShowMessageById(text::PasteLayoutDiffers, Buttons::OkCancel,
                                                Icon::Question) == Answer::Ok;
                     }};
    PasteOutcome outcome;
    doc.SetOperationMode(FensterDoc::Mode::LongRun);
    {
        LongRun run({.kind = ProgressKind::Copy,
                     .title = text::PastingTitle,
                     .label = text::PastedSoFar,
                     .barText = text::StatusPasting,
                     .total = count,
                     .windowFrom = 50,
                     .parent = &doc.Frame()});
        // The step is taken from run, so PasteRecords is called while run still exists.
        setup.step = StepsOf(run);
        outcome = PasteRecords(*doc.Table(), *records, setup);
    }
    doc.SetOperationMode(FensterDoc::Mode::Browse);

    const QString counted = InsertedText(outcome.done, outcome.duplicates);
    if (!outcome.Complete())
        ReportStopped(counted);
    else if (outcome.done > 1 || outcome.duplicates > 0)
        ShowMessageText(
            JoinedSentences(outcome.done > 0 ? text::ActionSucceeded.Str() + counted : counted),
            Buttons::Ok, Icon::Information);
    // With no first number there is no new record to show, and the view stays as it is. Otherwise
    // a table or filtered view is refreshed as a whole, while the plain form goes to the first
    // record pasted, even after a run that stopped early.
    if (outcome.firstNumber == 0)
        return;
    if (doc.InTableMode() || doc.FilterOn())
        doc.RefreshRecords(true);
    else
        doc.ShowAddress(outcome.firstNumber);
}

} // namespace Datensatzablage
