// The search filter of the address window: browsing the found set, turning it on and off, and
// the form's criteria entry that the searches start from.

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/KontrollFeld.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Search.h"

#include <algorithm>

// Keeps the search filter as a list of record numbers in m_found, with a position counted from 1,
// and moves the table and the form through it. While the filter is on the list must not be empty,
// because the position is used as an index without a further check. ApplyFilter sets this state
// up, MoveInFoundSet walks and shrinks it, and SwitchFilterOff clears it. Criteria entry borrows
// the form and then returns to the record shown before, in the found set if the filter is on.
void FensterDoc::ApplyFilter(const FensterRelation::Search& search,
                             std::vector<std::uint32_t> found, const Suchbeschreibung& description)
{
    // An empty result changes nothing, so a filter that is already on stays as it was.
    if (found.empty())
        return;
    m_filterSearch = search;
    m_found = std::move(found);
    m_description = description;
    m_filterOn = true;
    m_foundPosition = 1;
    m_mode = Mode::Browse;
    m_state = State::None;
    // GoToRecNo yields an error, so a true result means the record was not reached; the table then
    // starts at its top.
    if (m_table->GoToRecNo(m_found.front()))
        m_table->Top();
    m_currentNumber = m_table->CurrentNumber();
    m_status[1] = text::PaneFilter;
    m_status[0] = text::FirstFoundRecord;
    EnterBrowseState();
    ShowRecord(true);
    UpdateRecordInfoPane();
    if (m_tableMode && !FillTableRows(false))
        SetTableMode(false, false);
}

void FensterDoc::SwitchFilterOff()
{
    if (m_frame)
        m_frame->RestoreIfMinimised();
    if (!m_filterOn)
        return;
    // Cleared before the display is renewed, since UpdateRecordInfoPane would otherwise write
    // position and count instead of the creation date.
    m_filterOn = false;
    m_foundPosition = 0;
    m_found.clear();
    m_mode = Mode::Browse;
    m_state = State::None;
    SetStatusText(0, text::FilterSwitchedOff);
    // GoToNumber, unlike GoToRecNo, returns true on success. Number 0 stands for no record.
    if (m_currentNumber == 0 || !m_table->GoToNumber(m_currentNumber))
        m_table->Top();
    m_currentNumber = m_table->AtEnd() ? 0 : m_table->CurrentNumber();
    EnterBrowseState();
    if (m_currentNumber != 0)
        ShowRecord(true);
    UpdateRecordInfoPane();
    if (m_tableMode && !FillTableRows(false))
        SetTableMode(false, false);
}

std::optional<FensterDoc::KeptFilter> FensterDoc::KeepFilter() const
{
    if (!m_filterOn)
        return std::nullopt;
    KeptFilter kept{.search = std::nullopt, .description = m_description};
    // A search tied to a relation is not kept. Only its description goes along, and TakeFilterBack
    // then reports the filter as lifted.
    if (!m_filterSearch.relation)
        kept.search = m_filterSearch;
    return kept;
}

void FensterDoc::TakeFilterBack(const KeptFilter& kept)
{
    m_description = kept.description;
    if (kept.search) {
        SetOperationMode(Mode::LongRun);
        const dbase::Error error = m_relation.Run(*kept.search);
        SetOperationMode(Mode::Browse);
        // ApplyFilter would silently ignore an empty result, so that case is caught here and falls
        // through to the message below.
        if (!error && !m_relation.Found().empty()) {
            ApplyFilter(*kept.search, m_relation.Found(), kept.description);
            return;
        }
    }
    m_relation.Clear();
    SetStatusText(0, text::FilterSwitchedOff);
    ShowMessageById(text::FilterLiftedAfterDesigner, Buttons::Ok, Icon::Information);
}

void FensterDoc::MoveInFoundSet(Step step)
{
    const int count = int(m_found.size());
    int position = m_foundPosition;
    // The record shown may have been reached some other way (a record number, say).
    const auto shown = std::find(m_found.begin(), m_found.end(), m_table->RecNo());
    // With position 2 stored but the fifth found record on screen, Next goes to the sixth. A
    // record outside the set leaves the stored position in force.
    if (shown != m_found.end())
        position = int(shown - m_found.begin()) + 1;
    const Text* status = nullptr;
    switch (step) {
    case Step::First:
        position = 1;
        status = &text::FirstFoundRecord;
        break;
    case Step::Last:
        position = count;
        status = &text::LastFoundRecord;
        break;
    case Step::Previous:
        // A move that runs off the beginning stays on the first record and says so.
        status = position <= 1 ? &text::FirstFoundRecord : &text::PreviousFoundRecord;
        position = std::max(1, position - 1);
        break;
    case Step::Next:
        // The text is chosen from the old position, before the next line changes it.
        status = position >= count ? &text::LastFoundRecord : &text::NextFoundRecord;
        position = std::min(count, position + 1);
        break;
    }
    // Records that others deleted meanwhile leave the set on the way.
    const int direction = step == Step::Previous || step == Step::Last ? -1 : 1;
    while (true) {
        if (m_table->GoToRecNo(m_found[size_t(position - 1)])) {
            RefindCurrentRecord(true);
            SetStatusText(0, text::RecordLockedRetry);
            return;
        }
        if (!m_table->Record().Deleted())
            break;
        // Erasing moves the later records up by one, so going forward the same position already
        // names the next candidate. Going back, it must also drop by one: if position 3 is
        // deleted, 2 is tried next.
        m_found.erase(m_found.begin() + (position - 1));
        if (m_found.empty()) {
            // Nothing matches any more: the found set is lost.
            ShowMessageById(text::NothingMatches, Buttons::Ok, Icon::Information);
            SwitchFilterOff();
            return;
        }
        if (direction < 0)
            position = std::max(1, position - 1);
        // If the last of four records was erased going forward, position 4 becomes 3, the new end
        // of the set.
        position = std::min(position, int(m_found.size()));
    }
    m_foundPosition = position;
    SetStatusText(0, *status);
    EndMove();
}

bool FensterDoc::BeginCriteriaEntry()
{
    if (m_frame)
        m_frame->RestoreIfMinimised();
    // Ending the typed search puts the stored texts back into its fields, so this comes before the
    // question about saving.
    if (m_typedSearch)
        EndTypedSearch(true);
    if (!QuerySaveRecord())
        return false;
    m_mode = Mode::Criteria;
    m_state = State::None;
    // Criteria are typed into the form: the table gives way to it.
    if (m_tableMode)
        SetTableMode(false, true);
    ClearForm(false);
    // A check box takes part only when the user ticks or clears it.
    for (FensterView::Field& field : m_view->Fields()) {
        if (field.checkBox && field.edit->IsVisibleInMask()) {
            field.checkBox->setTristate(true);
            field.checkBox->SetState(Qt::PartiallyChecked);
        }
    }
    m_status[0] = text::EnterCriteria;
    m_status[2] = text::PaneEdit;
    m_status[3] = text::PaneCriteria;
    EnterEditState();
    m_view->FocusFirstField();
    return true;
}

void FensterDoc::EndCriteriaEntry(bool cancelled)
{
    // Leaves the mode and the record alone when no criteria entry is running.
    if (m_mode != Mode::Criteria)
        return;
    for (FensterView::Field& field : m_view->Fields()) {
        if (field.checkBox)
            field.checkBox->setTristate(false);
    }
    m_mode = Mode::Browse;
    m_state = State::None;
    // With the filter on, the record at the found position is tried first; the current number and
    // then the top of the table serve only when that fails or no filter is on.
    if (!m_filterOn || m_table->GoToRecNo(m_found[size_t(m_foundPosition - 1)])) {
        if (m_currentNumber == 0 || !m_table->GoToNumber(m_currentNumber))
            m_table->Top();
    }
    EnterBrowseState();
    if (!m_table->AtEnd())
        ShowRecord(true);
    else
        ClearForm(true);
    if (cancelled)
        SetStatusText(0, text::SearchCancelled);
    UpdateRecordInfoPane();
    m_view->FocusFirstField();
}
