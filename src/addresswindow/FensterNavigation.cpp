// Moving through the address file record by record, re-reading it, the record information in
// the status bar, and the typed search that ends before every command.

#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/table/FensterTabelle.h"
#include "foundation/LLocale.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/progress/BusyState.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/Search.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/StatusPanes.h"

#include <QFile>

#include <algorithm>

void FensterDoc::ShowPane(int pane, const QString& text)
{
    if (CMainFrame* frame = CMainFrame::Instance(); frame && frame->ActiveDocument() == this)
        frame->Status().SetText(pane, text);
}

void FensterDoc::Move(Step step)
{
    if (m_frame)
        m_frame->RestoreIfMinimised();
    if (m_typedSearch)
        EndTypedSearch(true);
    if (!QuerySaveRecord())
        return;
    if (m_tableMode && m_grid) {
        // In the table the moves go from row to row.
        const int row = m_grid->CurrentRowIndex();
        m_grid->GoToRow(step == Step::First      ? 0
                        : step == Step::Previous ? qMax(0, row - 1)
                        : step == Step::Next     ? qMin(m_grid->RowCount() - 1, row + 1)
                                                 : m_grid->RowCount() - 1);
        return;
    }
    if (m_filterOn) {
        MoveInFoundSet(step);
        return;
    }

    const auto failed = [this](const dbase::Error& error) {
        if (!error)
            return false;
        ReportMoveFailed(error, text::IndexOrderWaits);
        return true;
    };

    const Text* status = nullptr;
    if (step == Step::First || step == Step::Last) {
        if (failed(step == Step::First ? m_table->Top() : m_table->Bottom()))
            return;
        if (m_table->AtEnd()) {
            BeginInEmptyFile();
            return;
        }
        status = step == Step::First ? &text::FirstRecord : &text::LastRecord;
    } else {
        if (!BackOnCurrentRecord(text::IndexOrderWaits))
            return;
        const bool back = step == Step::Previous;
        if (failed(m_table->Skip(back ? -1 : 1)))
            return;
        status = back ? &text::PreviousRecord : &text::NextRecord;
        if (back && m_table->AtBeginning()) {
            if (failed(m_table->Top()))
                return;
            status = &text::FirstRecord;
        } else if (!back && m_table->AtEnd()) {
            if (failed(m_table->Bottom()))
                return;
            status = &text::LastRecord;
        }
    }
    SetStatusText(0, *status);
    EndMove();
}

void FensterDoc::ReportMoveFailed(const dbase::Error& error, const Text& refused)
{
    // An index that waits for room has no order to move in: the user is told why, and the
    // record shown stays.
    if (error.kind == dbase::ErrorKind::DiskFull) {
        ReportIndexOrderWaits(error, refused);
        RefindCurrentRecord(false);
        return;
    }
    RefindCurrentRecord(true);
    SetStatusText(0, text::RecordLockedRetry);
}

void FensterDoc::EndMove()
{
    m_state = State::None;
    EnterBrowseState();
    ShowRecord(true);
    UpdateRecordInfoPane();
}

void FensterDoc::OnFirstRecord()
{
    Move(Step::First);
}

void FensterDoc::OnPreviousRecord()
{
    Move(Step::Previous);
}

void FensterDoc::OnNextRecord()
{
    Move(Step::Next);
}

void FensterDoc::OnLastRecord()
{
    Move(Step::Last);
}

void FensterDoc::OnRefresh()
{
    if (m_typedSearch)
        EndTypedSearch(true);
    RefreshRecords(true);
}

bool FensterDoc::RefreshRecords(bool recount)
{
    if (m_duplicatesMode)
        return ShowDuplicates(false);
    if (m_tableMode && m_grid) {
        if (m_grid->IsEditing())
            return true;
        if (!FillTableRows(false)) {
            SetTableMode(false, false);
            return false;
        }
        return true;
    }
    // The form without a search filter shows the record it re-reads on every move; only a
    // found set has something to count again.
    if (!m_filterOn || !recount)
        return true;
    ShowPane(0, text::RefreshingRecords);
    SetOperationMode(Mode::LongRun);
    const dbase::Error error = m_relation.Run(m_filterSearch);
    SetOperationMode(Mode::Browse);
    if (error) {
        SetStatusText(0, text::RecordLockedRetry);
        return false;
    }
    if (m_relation.Found().empty()) {
        ShowMessageById(text::NothingMatches, Buttons::Ok, Icon::Information);
        SwitchFilterOff();
        return false;
    }
    m_found = m_relation.Found();
    // The record shown keeps its place when it is still found; else the position stays.
    const auto shown = std::find(m_found.begin(), m_found.end(), m_table->RecNo());
    if (shown != m_found.end())
        m_foundPosition = int(shown - m_found.begin()) + 1;
    else if (m_foundPosition < 1 || m_foundPosition > int(m_found.size()))
        m_foundPosition = 1;
    if (m_table->GoToRecNo(m_found[size_t(m_foundPosition - 1)]))
        return false;
    m_state = State::None;
    EnterBrowseState();
    ShowRecord(true);
    UpdateRecordInfoPane();
    return true;
}

bool FensterDoc::BackOnCurrentRecord(const Text& refused)
{
    // Whether the file is empty now, whatever others did meanwhile.
    if (const dbase::Error error = m_table->Top()) {
        ReportMoveFailed(error, refused);
        return false;
    }
    if (m_table->AtEnd()) {
        BeginInEmptyFile();
        return false;
    }
    return RefindCurrentRecord(true);
}

void FensterDoc::BeginInEmptyFile()
{
    ShowMessageById(text::FileIsEmpty, Buttons::Ok, Icon::Information);
    m_currentNumber = 0;
    m_state = State::None;
    EnterBrowseState();
    OnNewRecord();
}

bool FensterDoc::GoToRecord(int number, bool withMessages)
{
    dbase::Error error;
    if (m_table->GoToNumber(number, &error))
        return true;
    if (withMessages)
        ReportReadError(error);
    return false;
}

void FensterDoc::ReportReadError(const dbase::Error& error, bool inputKept)
{
    // The status bar says what happened while the message is up, not what happened before.
    const auto say = [this](const Text& text, Icon icon) {
        SetStatusText(0, text);
        ShowMessageById(text, Buttons::Ok, icon);
    };
    if (error.kind == dbase::ErrorKind::Locked)
        say(text::RecordLockedRead, Icon::None);
    else if (error.kind == dbase::ErrorKind::DiskFull)
        // The index is to be built anew, and the disk has no room for it.
        ReportIndexOrderWaits(error);
    else if (error.damage == dbase::Damage::RecordLost)
        ShowMessageWithPath(text::RecordLostMeanwhile, QFile::decodeName(error.path.c_str()));
    else if (error && error.kind != dbase::ErrorKind::NotFound)
        say(text::PositioningError, Icon::Error);
    else if (inputKept) {
        SetStatusText(0, text::RecordDeletedMeanwhile);
        ShowMessageText(text::RecordDeletedMeanwhile.Str() + QStringLiteral("\n\n") +
                        text::InputKeptAsNewRecord.Str());
    } else
        say(text::RecordDeletedMeanwhile, Icon::None);
}

bool FensterDoc::ShowAddress(int number)
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    // Asked for the record already shown, the window is only brought up.
    if (number == 0 || number == m_currentNumber)
        return true;
    // A new record or criteria being entered, and a found set shown in the form, cannot move to
    // an address from outside.
    if (m_mode == Mode::New || m_mode == Mode::Duplicate || m_mode == Mode::Criteria ||
        (m_filterOn && !m_tableMode)) {
        ShowMessageById(text::CannotPositionAddressFile, Buttons::Ok, Icon::Warning);
        return false;
    }
    if (m_typedSearch)
        EndTypedSearch(true);
    if (!QuerySaveRecord() || !GoToRecord(number, true))
        return false;
    if (m_tableMode && m_grid) {
        // The grid's current row is the current record: it goes to the record's row, which shows
        // it in the side bars.
        const int row = m_grid->RowOfRecord(m_table->RecNo());
        if (row < 0) {
            GoToRecord(m_currentNumber, false);
            ShowMessageById(text::CannotPositionAddressFile, Buttons::Ok, Icon::Warning);
            return false;
        }
        m_grid->GoToRow(row);
        return true;
    }
    EndMove();
    return true;
}

bool FensterDoc::ShowAddressIn(const QString& path, int number)
{
    Document* open = Documents::FindByPath(DocumentKind::Address, path);
    if (!open || !open->IsOpen()) {
        // While a mask is designed no address file opens from another window.
        if (!Documents::OfKind(DocumentKind::MaskDesigner).empty()) {
            ErrorFeedback(Refusal::NotPossible);
            return false;
        }
        if (!OpenInWindow(path))
            return false;
        open = Documents::FindByPath(DocumentKind::Address, path);
    }
    auto* doc = dynamic_cast<FensterDoc*>(open);
    if (!doc)
        return false;
    CMainFrame::Instance()->Activate(*doc);
    return doc->ShowAddress(number);
}

void FensterDoc::UpdateRecordInfoPane()
{
    if (m_table->RecordCount() < 1) {
        m_status[3].clear();
    } else if (m_filterOn && m_mode != Mode::Criteria) {
        m_status[3] = GroupedNumber(m_foundPosition) + u':' + GroupedNumber(m_found.size());
    } else if (m_currentNumber == 0) {
        return;
    } else {
        const auto created = m_table->FieldIndex(QString::fromLatin1(SystemFields::kCreatedOn));
        const QString date =
            created ? LLocale::FormatDateField(m_table->Record().Bytes(*created)) : QString();
        m_status[3] = date.isEmpty() ? QString() : text::CreatedOnPrefix.Str() + date;
    }
    if (m_view->isVisible())
        ShowPane(3, m_status[3]);
}

void FensterDoc::EndTypedSearch(bool restoreFields)
{
    m_view->HideSearchHint();
    if (m_typedSearch && restoreFields) {
        m_fillingForm = true;
        for (FensterView::Field& field : m_view->Fields()) {
            if (field.edit->IsQuickSearch() &&
                field.edit->CompanionKind() == EingabeFeld::Companion::None)
                field.edit->SetText(field.edit->StoredText());
        }
        m_fillingForm = false;
    }
    // The status bar shows again what it showed before "Suchen nach ..." took its place.
    if (m_typedSearch)
        ShowPane(0, m_status[0]);
    ShowPane(3, m_status[3]);
    m_typedSearch = false;
    emit StateChanged();
}

void FensterDoc::OnStartSearch()
{
    if (!m_typedSearch)
        return;
    const int index = m_view->FocusFieldIndex();
    if (index < 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    SearchFromField(index);
}
