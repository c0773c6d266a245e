// Deleting the record shown: asked first, stamped with who deleted it and when, marked deleted
// (restorable until the file is reorganised) with its secondary addresses; then the next one.

#include "addressfile/TableHelpers.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "platform/DiskSpace.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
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
        ShowMessageById(text::NoEditingOnNetworkWithOptimisation);
        return;
    }
    if (m_state == State::Edit)
        return;

    if (!BackOnCurrentRecord())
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
        const dbase::Error error = m_table->DeleteRecord(Session::Current().UserName());
        m_table->Table().UnlockRecord(recNo);
        if (error) {
            ReportWriteError(error);
            RefindCurrentRecord(true);
            RefreshStatusAndSortMenu();
            return;
        }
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
            m_filterOn = false;
            m_foundPosition = 0;
            emit FilterChanged();
        } else {
            m_foundPosition = std::clamp(m_foundPosition, 1, int(m_found.size()));
            if (!m_table->GoToRecNo(m_found[size_t(m_foundPosition - 1)])) {
                m_state = State::None;
                EnterBrowseState();
                ShowRecord(true);
                UpdateRecordInfoPane();
                emit FilterChanged();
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
