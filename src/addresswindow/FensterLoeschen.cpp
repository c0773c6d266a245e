// Deleting the record shown: asked first, stamped with who deleted it and when, marked deleted
// (restorable until the file is reorganised) with its secondary addresses; then the next one.

#include "addressfile/RecordDeletion.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/table/FensterTabelle.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/Sentences.h"
#include "foundation/controls/PaintingOff.h"
#include "foundation/progress/LongRun.h"
#include "platform/DiskSpace.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Search.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"

#include <QFileInfo>

#include <algorithm>

void FensterDoc::OnDeleteRecord()
{
    if (m_frame)
        m_frame->RestoreIfMinimised();
    if (m_typedSearch)
        EndTypedSearch(true);
    if (!Session::Current().Has(Right::Delete)) {
        ShowMessageById(text::NotAllowedToDelete);
        return;
    }
    if (RefusedOnNetwork()) {
        ShowNetworkRefusal();
        return;
    }
    if (m_state == State::Edit)
        return;
    if (m_tableMode && m_grid) {
        DeleteMarkedRows();
        return;
    }

    // The record that follows a deleted one is found in the file's order.
    if (!BackOnCurrentRecord(text::DeleteWaitsForIndex))
        return;
    ShowPane(0, text::DeletingRecord);
    ShowPane(2, text::PaneDelete);
    if (ShowMessageById(text::ReallyDeleteRecord, Buttons::OkCancel, Icon::Question) !=
        Answer::Ok) {
        SetStatusText(0, text::RecordNotDeleted, false);
        RefreshStatusAndSortMenu();
        return;
    }
    if (!RefindCurrentRecord(true))
        return;
    const std::uint32_t recNo = m_table->RecNo();
    if (m_table->Table().LockRecord(recNo)) {
        ShowMessageById(text::RecordLockedForDelete);
        RefreshStatusAndSortMenu();
        return;
    }
    const int number = m_currentNumber;
    {
        const LWaitCursor wait;
        dbase::Error index;
        const dbase::Error error = m_table->DeleteRecord(Session::Current().UserName(), &index);
        m_table->Table().UnlockRecord(recNo);
        if (error) {
            ReportWriteError(error);
            RefindCurrentRecord(true);
            RefreshStatusAndSortMenu();
            return;
        }
        ReportIndexUnwritten(index, m_table->Table());
        if (m_secondary && QFileInfo::exists(NebenadressTabelle::PathFor(m_path))) {
            if (auto secondary = NebenadressTabelle::Open(m_path)) {
                if (secondary->DeleteOf(unsigned(number)))
                    ShowMessageById(text::RecordWriteFailed, Buttons::Ok, Icon::Error);
            }
        }
    }
    SetStatusText(0, text::RecordDeleted, false);
    AfterDelete();
}

void FensterDoc::AfterDelete()
{
    // In a found set the record leaves the set, and its neighbour there is shown.
    if (m_filterOn) {
        const auto deleted = std::find(m_found.begin(), m_found.end(), m_table->RecNo());
        if (deleted != m_found.end())
            m_found.erase(deleted);
        if (m_found.empty()) {
            ShowMessageById(text::AllFoundRecordsDeleted, Buttons::Ok, Icon::Information);
            m_filterOn = false;
            m_foundPosition = 0;
            SetStatusText(0, text::FilterSwitchedOff, false);
        } else {
            m_foundPosition = std::clamp(m_foundPosition, 1, int(m_found.size()));
            if (!m_table->GoToRecNo(m_found[size_t(m_foundPosition - 1)])) {
                m_state = State::None;
                EnterBrowseState();
                ShowRecord(true);
                UpdateRecordInfoPane();
                return;
            }
        }
    }
    // The record that followed the deleted one, else the last of the file.
    dbase::Error error = m_table->Skip(1);
    if (!error && m_table->AtEnd())
        error = m_table->Bottom();
    if (error) {
        m_table->Top();
        SetStatusText(0, text::RecordLockedRetry, false);
    }
    if (m_table->AtEnd()) {
        m_currentNumber = 0;
        m_state = State::None;
        ClearForm(true);
        EnterBrowseState();
        OnNewRecord();
        return;
    }
    m_state = State::None;
    EnterBrowseState();
    ShowRecord(true);
    UpdateRecordInfoPane();
    RefreshStatusAndSortMenu();
    if (m_tableMode)
        RefreshRecords(false);
}

void FensterDoc::DeleteMarkedRows()
{
    // The rows marked when the command came, fixed before anything is deleted; records deleted
    // meanwhile are skipped by the run.
    const std::vector<std::uint32_t> marked = m_grid->MarkedRecNos();
    if (marked.empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const bool one = marked.size() == 1;
    ShowPane(2, text::PaneDelete);
    ShowPane(0, one ? text::DeletingRecord : text::DeletingRecords);
    if (ShowMessageById(one ? text::ReallyDeleteRecord : text::ReallyDeleteMarkedRecords,
                        Buttons::OkCancel, Icon::Question) != Answer::Ok) {
        SetStatusText(0, one ? text::RecordNotDeleted : text::RecordsNotDeleted, false);
        RefreshStatusAndSortMenu();
        return;
    }
    // The whole table stays locked for the run, so that nobody changes a marked record meanwhile.
    if (!LockTable(m_table->Table())) {
        RefreshStatusAndSortMenu();
        return;
    }
    std::unique_ptr<NebenadressTabelle> secondary;
    if (m_secondary && QFileInfo::exists(NebenadressTabelle::PathFor(m_path)))
        secondary = NebenadressTabelle::Open(m_path);
    RecordDeletion run;
    // The grid stops drawing until the rows are read anew: each step of the progress would
    // otherwise repaint every row on screen and weigh it against the marks.
    const PaintingOff paused(m_grid);
    SetOperationMode(Mode::LongRun);
    {
        LongRun progress({.kind = ProgressKind::Delete,
                          .title = text::DeletingTitle,
                          .label = text::DeletedSoFar,
                          .total = qint64(marked.size()),
                          .windowFrom = 25,
                          .parent = m_frame.data()});
        run = DeleteRecords(*m_table, secondary.get(), marked, Session::Current().UserName(),
                            [&](qint64 done) {
                                progress.SetCounter(GroupedNumber(done));
                                return progress.Step(done);
                            });
    }
    SetOperationMode(Mode::Browse);
    ReportDeletionFaults(run);
    const std::uint32_t last = run.last;
    const int deleted = int(run.deleted.size());
    if (deleted > 0 && !m_found.empty()) {
        std::vector<std::uint32_t> gone = std::move(run.deleted);
        std::sort(gone.begin(), gone.end());
        std::erase_if(m_found, [&](std::uint32_t recNo) {
            return std::binary_search(gone.begin(), gone.end(), recNo);
        });
    }
    if (deleted > 1)
        ShowMessageText(JoinedSentences(WithCount(text::RecordsDeletedCount, deleted)), Buttons::Ok,
                        Icon::Information);
    if (deleted > 0) // a run that wrote nothing has not written the index either
        ReportIndexUnwritten(run.indexUnwritten, m_table->Table());
    m_table->Table().Unlock();

    // Shown next: the record after the last one the run reached, else the last of the order.
    m_state = State::None;
    if (m_filterOn && m_found.empty()) {
        m_filterOn = false;
        m_foundPosition = 0;
        if (!m_table->Top() && !m_table->AtEnd()) {
            ShowMessageById(text::AllFoundRecordsDeleted, Buttons::Ok, Icon::Information);
            SetStatusText(0, text::FilterSwitchedOff, false);
        }
    } else if (m_filterOn) {
        m_foundPosition = std::clamp(m_foundPosition, 1, int(m_found.size()));
        if (m_table->GoToRecNo(m_found[size_t(m_foundPosition - 1)]))
            m_table->Top();
    } else if (last == 0 || m_table->GoToRecNo(last) || m_table->Skip(1) ||
               (m_table->AtEnd() && m_table->Bottom())) {
        m_table->Top();
    }
    if (m_table->AtEnd()) {
        // The file is empty now: the form takes a new record.
        ShowMessageById(text::FileIsEmpty, Buttons::Ok, Icon::Information);
        m_currentNumber = 0;
        SetTableMode(false, false);
        ClearForm(true);
        EnterBrowseState();
        OnNewRecord();
        return;
    }
    m_currentNumber = m_table->CurrentNumber();
    EnterBrowseState();
    ShowRecord(true);
    UpdateRecordInfoPane();
    RefreshStatusAndSortMenu();
    RefreshRecords(true);
}
