// The duplicate search of the address window: one pass over the index of the duplicate
// definition, each key compared with the one before it, every group of equal keys listed in a
// grid of its own whose later members are marked in colour. The index builds its keys from the
// definition's fields, cut to their counts and in capitals, so the records are not read.

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/table/FensterTabelle.h"
#include "foundation/GermanText.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/PaintingOff.h"
#include "foundation/controls/grid/RowMarks.h"
#include "foundation/progress/LongRun.h"
#include "resources/commands/Application.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Rebuild.h"
#include "resources/texts/Table.h"
#include "shell/ProgramSettings.h"
#include "shell/commands/CommandRouter.h"

void FensterDoc::OnFindDuplicates()
{
    if (m_frame)
        m_frame->RestoreIfMinimised();
    if (m_typedSearch)
        EndTypedSearch(true);
    ShowDuplicates(true);
}

bool FensterDoc::ShowDuplicates(bool interactive)
{
    // Notes typed in the table view belong to their record: saved before the grid is rebuilt.
    if (interactive && !QuerySaveRecord())
        return false;
    PaintingOff painting(m_grid);
    const bool wasDuplicates = m_duplicatesMode;
    // A quiet refill (F5, after a replacement over the marked rows) keeps the rows the user
    // marked on their records, as the table view does, for the next run over them.
    const KeptMarks keptMarks(!interactive && wasDuplicates && m_grid && m_grid->RowCount() > 0
                                  ? m_grid->MarkedRecNos()
                                  : std::vector<std::uint32_t>{});
    // An index that waits for room on the disk has no order to search in: the user is told why.
    if (const dbase::Error error = m_table->Top()) {
        ReportMoveFailed(error, text::IndexOrderWaits);
        return false;
    }
    if (m_table->AtEnd()) {
        ShowMessageById(text::FileIsEmpty, Buttons::Ok, Icon::Information);
        if (m_tableMode)
            SetTableMode(false, false);
        OnNewRecord();
        return false;
    }
    const std::vector<DublettenEintrag> definition = DuplicateDefinition(m_mask);
    const auto tag = m_table->FindTag(QString::fromLatin1(SystemFields::kDuplicateTag));
    if (definition.empty()) {
        if (CommandRouter::Instance().IsEnabled(command::DefineDuplicates.id)) {
            if (ShowMessageById(text::DuplicatesNotDefined, Buttons::YesNo, Icon::Question) ==
                Answer::Yes)
                CommandRouter::Instance().Trigger(command::DefineDuplicates.id);
        } else {
            ShowMessageById(text::DuplicatesNotDefinedNow);
        }
        return false;
    }
    dbase::Table& table = m_table->Table();
    if (!LockTable(table))
        return false;
    if (m_table->RecordCount() == 0) {
        table.Unlock();
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }

    // The scan: the keys of the index in their order, each compared with the one before it. The
    // index builds them from the definition's fields, cut to their counts and in capitals.
    // The rows found: records in index order, the later members of each group marked.
    std::vector<std::uint32_t> found;
    std::vector<bool> marked;
    qint64 groups = 0;
    bool cancelled = false;
    dbase::Error walked;
    if (tag) {
        const bool skipEmpty = ProgramSettings::Current().duplicateCheckEmpty;
        const qint64 total = qint64(m_table->RecordCount());
        if (interactive)
            SetOperationMode(Mode::LongRun);
        {
            LongRun run({.kind = ProgressKind::Search,
                         .title = text::SearchingDuplicates,
                         .label = interactive ? text::DuplicatesFoundSoFar.Str()
                                              : text::StatusRefreshing.Str(),
                         .total = total,
                         .windowFrom = interactive ? 500 : std::numeric_limits<qint64>::max(),
                         .parent = m_frame.data()});
            // Equal keys are neighbours in the index: one pass, each key against the one before.
            qint64 done = 0;
            bool going = true;
            std::string previous;
            std::uint32_t candidate = 0;
            bool first = true;
            const auto walk = [&] {
                found.clear();
                marked.clear();
                groups = 0;
                done = 0;
                previous.clear();
                candidate = 0;
                first = true;
                return m_table->Index()->Walk(*tag, false,
                                              [&](std::string_view stored, std::uint32_t recNo) {
                                                  if ((++done & 0xFFF) == 0) {
                                                      if (interactive)
                                                          run.SetCounter(GroupedNumber(groups));
                                                      if (!(going = run.Step(done)))
                                                          return false;
                                                  }
                                                  // The index's keys are in capitals already (UPPER
                                                  // of the same case map); blanks at the end decide
                                                  // nothing.
                                                  std::string_view key = stored;
                                                  while (!key.empty() && key.back() == ' ')
                                                      key.remove_suffix(1);
                                                  if (first) {
                                                      first = false;
                                                      previous.assign(key);
                                                      candidate = recNo;
                                                      return true;
                                                  }
                                                  if (skipEmpty && key.empty())
                                                      return true;
                                                  if (key == previous) {
                                                      if (candidate) {
                                                          found.push_back(candidate);
                                                          marked.push_back(false);
                                                          candidate = 0;
                                                      }
                                                      found.push_back(recNo);
                                                      marked.push_back(true);
                                                      ++groups;
                                                  } else {
                                                      candidate = recNo;
                                                      previous.assign(key);
                                                  }
                                                  return true;
                                              });
            };
            walked = walk();
            // A walk that found the tree damaged has had the index built anew (the user is
            // told), but what it gathered may be wrong: the keys are read once more from the new
            // tree.
            if (walked.kind == dbase::ErrorKind::Damaged && going && !run.Cancelled())
                walked = walk();
            cancelled = !going || run.Cancelled();
        }
        if (interactive)
            SetOperationMode(Mode::Browse);
    }

    {
        const LWaitCursor wait;
        table.Unlock();
    }
    // A search that could not read the index found nothing it can show: the user is told why
    // instead of hearing that there are no duplicates.
    if (walked && !cancelled) {
        ReportMoveFailed(walked, text::IndexOrderWaits);
        return false;
    }
    if (cancelled) {
        // A cancelled search says nothing and leaves the window as it was.
        if (m_tableMode && m_grid)
            GoToRecord(int(m_grid->RowNumber(m_grid->CurrentRowIndex())), false);
        else
            RefindCurrentRecord(true);
        return false;
    }
    if (found.empty()) {
        ShowMessageById(text::NoDuplicatesFound, Buttons::Ok, Icon::Information);
        if (!interactive) {
            SetTableMode(false, true);
        } else if (m_tableMode && m_grid) {
            GoToRecord(int(m_grid->RowNumber(m_grid->CurrentRowIndex())), true);
        } else {
            RefindCurrentRecord(true);
            UpdateRecordInfoPane();
            ShowRecord(true);
        }
        return false;
    }

    if (interactive || !m_grid) {
        if (m_tableMode && m_grid) {
            if (!wasDuplicates)
                SaveTableLayout();
            ShowGrid(false);
            DestroyTable();
        }
        // The sheet of the duplicates: the name fields of the form, then the compared fields.
        TabellenFormat format;
        format.name = text::PaneDuplicates;
        QStringList names;
        for (const FensterView::Field& field : m_view->Fields()) {
            if (field.edit->Role() >= 1 && field.edit->Role() <= 4)
                names << field.edit->FieldName();
        }
        for (const DublettenEintrag& entry : definition)
            names << entry.field.toUpper();
        for (const QString& name : names) {
            const auto index = m_table->FieldIndex(name);
            if (!index)
                continue;
            TabellenSpalte column;
            column.fields = name;
            column.title = FieldNameToGermanName(name);
            column.width = qMax(60, m_table->Fields()[size_t(*index)].length * 6);
            format.columns.push_back(column);
        }
        std::vector<AnsichtsBlatt> sheets;
        sheets.push_back(ResolveSheet(format, m_table->Fields(), *m_view));
        m_grid = new FensterTabelle(*this);
        m_grid->SetSheets(std::move(sheets));
        m_grid->ShowSheet(0);
    }
    // The first marked row becomes the current row.
    const int current = found.size() > 1 ? 1 : 0;
    m_duplicatesMode = m_tableMode = true;
    m_grid->SetRows(std::move(found), -1);
    m_grid->SetMarkedColour(std::move(marked));
    m_grid->GoToRow(qMax(0, current));
    if (keptMarks.Count() > 1)
        m_grid->MarkRecords(keptMarks);
    m_flags.refresh = true;
    if (interactive) {
        ShowGrid(true);
        m_status[0] = text::PaneTableShown;
        m_status[2] = text::PaneTable;
    }
    m_status[4] = text::PaneDuplicates;
    RefreshStatusAndSortMenu();
    emit StateChanged();
    CommandRouter::Instance().ScheduleUpdate();
    return true;
}

void FensterDoc::OnSelectAllDuplicates()
{
    if (m_frame)
        m_frame->RestoreIfMinimised();
    if (m_typedSearch)
        EndTypedSearch(true);
    if (!m_duplicatesMode && !ShowDuplicates(true))
        return;
    if (!m_duplicatesMode || !m_grid)
        return;
    const LWaitCursor wait;
    // The later members of each group, added to the first one's row, which becomes current.
    std::vector<bool> later(size_t(m_grid->RowCount()));
    int first = -1;
    for (int row = 0; row < m_grid->RowCount(); ++row) {
        later[size_t(row)] = m_grid->HasMarkingColour(row);
        if (first < 0 && later[size_t(row)])
            first = row;
    }
    m_grid->Marks()->SetRows({}, false);
    if (first >= 0)
        m_grid->GoToRow(first);
    m_grid->Marks()->SetRows(later, true);
}
