// Table mode of the address window: entering and leaving it, the sheets from the file's table
// layouts, the rows in the current sort order read from the index alone, and the widths the
// user gave the columns stored back into the layouts.

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/formats/Formatkatalog.h"
#include "addressfile/formats/Formatobjekt.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/table/FensterTabelle.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/progress/LongRun.h"
#include "platform/Settings.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Table.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"

#include <QFileInfo>
#include <QHeaderView>

#include <algorithm>

namespace {

// The command that opens the table designer of the address window.
constexpr int kDesignTables = 18404;

QString TabWidthName(const QString& path)
{
    return path + QStringLiteral(":TabelleLaschenBreite");
}

} // namespace

void FensterDoc::ShowGrid(bool shown)
{
    if (!m_frame)
        return;
    // The focus stays in this window when the grid goes: passed on to a control of another
    // window, it would make that one the active window, and the next key would work there.
    QWidget* focus = m_frame->window()->focusWidget();
    const bool gridHadFocus =
        !shown && m_grid && focus && (focus == m_grid->Box() || m_grid->Box()->isAncestorOf(focus));
    m_frame->ShowInPlaceOfForm(shown && m_grid ? m_grid->Box() : nullptr);
    if (shown && m_grid)
        m_grid->setFocus();
    else if (gridHadFocus) {
        m_view->setFocus();
        m_view->FocusFirstField();
    }
}

bool FensterDoc::SetTableMode(bool on, bool reposition)
{
    if (on) {
        if (m_frame)
            m_frame->RestoreIfMinimised();
        m_duplicatesMode = false;
        if (m_typedSearch)
            EndTypedSearch(false);
        if (!QuerySaveRecord())
            return false;
        if (!CreateTable(true)) {
            DestroyTable();
            return false;
        }
        ShowGrid(true);
        m_status[0] = text::PaneTableShown;
        m_status[2] = text::PaneTable;
        m_tableMode = true;
        m_flags.refresh = true;
        m_flags.save = false;
        for (MaskenElement& element : m_view->Elements()) {
            if (element.Kind() == MaskKind::PictureField && element.HasPicture())
                element.ReleasePicture();
        }
        RefreshStatusAndSortMenu();
        emit StateChanged();
        CommandRouter::Instance().ScheduleUpdate();
        return true;
    }

    if (!m_tableMode || !m_grid) {
        m_tableMode = m_duplicatesMode = false;
        RefreshStatusAndSortMenu();
        return true;
    }
    // Notes typed for the grid's record are saved first; while they cannot be, the grid stays.
    if (!m_grid->CommitNotes())
        return false;
    if (!m_duplicatesMode) {
        if (m_grid->CurrentSheet() >= 0)
            SetLastFormat(KatalogArt::Tabelle, m_path,
                          m_grid->Sheet(m_grid->CurrentSheet()).format.name);
        SaveTableLayout();
        // The duplicates' grid has one tab of its own: its width is not the table's.
        Settings().SetValue(Session::Current().UserName(), TabWidthName(m_path),
                            m_grid->TabWidth());
    }
    if (m_duplicatesMode)
        m_status[4] = m_table->CurrentSort().isEmpty()
                          ? QString()
                          : QStringLiteral(" S: ") + QString(m_table->CurrentSort()).remove(u'_');
    m_tableMode = m_duplicatesMode = false;
    m_flags.refresh = false;
    m_flags.save = true;
    const int number = int(m_grid->RowNumber(m_grid->CurrentRowIndex()));
    if (reposition) {
        if (!GoToRecord(number, false))
            m_table->Top();
        if (m_mode == Mode::Criteria) {
            m_currentNumber = m_table->CurrentNumber();
        } else if (!m_table->AtEnd()) {
            ShowRecord(m_mode != Mode::New && m_mode != Mode::Duplicate);
            UpdateRecordInfoPane();
        }
    }
    if (m_mode != Mode::Criteria) {
        m_status[0] = text::SelectedRecordShown;
        if (m_mode == Mode::Browse)
            m_status[2] = text::StatusShow;
    }
    ShowGrid(false);
    DestroyTable();
    m_view->FocusFirstField();
    RefreshStatusAndSortMenu();
    emit StateChanged();
    CommandRouter::Instance().ScheduleUpdate();
    return true;
}

void FensterDoc::MissingTableLayout()
{
    if (!Session::Current().Has(Right::Tables)) {
        ShowMessageById(text::NoTableLayoutNoRight);
        return;
    }
    if (ShowMessageById(text::NoTableLayout, Buttons::YesNo, Icon::Question) == Answer::Yes &&
        !CommandRouter::Instance().Trigger(kDesignTables))
        ErrorFeedback(Refusal::NotPossible);
}

bool FensterDoc::CreateTable(bool showProgress)
{
    const QString path = Formatkatalog::PathFor(m_path, KatalogArt::Tabelle);
    if (!Formatkatalog::Holds(path)) {
        MissingTableLayout();
        return false;
    }
    std::unique_ptr<Formatkatalog> catalogue =
        Formatkatalog::Open(path, Formatkatalog::Missing::Refuse);
    if (!catalogue)
        return false;
    std::vector<AnsichtsBlatt> sheets;
    for (const Format& listed : catalogue->List()) {
        if (listed.name.trimmed().isEmpty())
            continue;
        const std::optional<Format> format = catalogue->Load(listed.recNo);
        if (!format)
            continue;
        sheets.push_back(ResolveSheet(ReadTableFormat(*format, TabellenLeser::Ansicht),
                                      m_table->Fields(), *m_view));
    }
    if (sheets.empty()) {
        // A file that lost every layout it held has been told as cut short: it is not empty.
        const bool cutShort = catalogue->CutShort();
        catalogue->Close();
        if (!cutShort)
            MissingTableLayout();
        return false;
    }
    DestroyTable();
    m_grid = new FensterTabelle(*this);
    m_grid->SetSheets(std::move(sheets));
    if (!FillTableRows(showProgress)) {
        if (!catalogue->Close())
            ShowMessageById(text::FileCloseFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    // The layout shown when table mode was last left; the first when it matches none.
    const QString stored = LastFormat(KatalogArt::Tabelle, m_path).trimmed();
    int chosen = 0;
    for (int sheet = 0; sheet < m_grid->SheetCount(); ++sheet) {
        if (m_grid->Sheet(sheet).format.name == stored)
            chosen = sheet;
    }
    const int half = qMax(100, (m_frame ? m_frame->width() : 600) / 2);
    const int tabs = Settings().Int(Session::Current().UserName(), TabWidthName(m_path), 250);
    m_grid->SetTabWidth(qBound(100, tabs, half));
    m_grid->ShowSheet(chosen);
    if (!catalogue->Close()) {
        ShowMessageById(text::FileCloseFailed, Buttons::Ok, Icon::Error);
        return false;
    }
    return true;
}

bool FensterDoc::FillTableRows(bool showProgress)
{
    if (!m_grid)
        return false;
    dbase::ProductionIndex* index = m_table->Index();
    const auto numberTag = m_table->FindTag(QString::fromLatin1(SystemFields::kNumberTag));
    const std::uint32_t count = m_table->RecordCount();
    if (count == 0 || !index || !numberTag) {
        ShowMessageById(text::FileIsEmpty, Buttons::Ok, Icon::Information);
        return false;
    }
    // The row of the record shown.
    const std::uint32_t currentRecNo =
        m_currentNumber && GoToRecord(m_currentNumber, false) ? m_table->RecNo() : 0;
    // Many rows show the window with Cancel; a few only the bar in the status line.
    const qint64 windowFrom = showProgress ? 500 : std::numeric_limits<qint64>::max();
    LongRun run({.kind = ProgressKind::Search,
                 .title = text::TableBuilding,
                 .label = count > windowFrom ? text::ReadSoFar.Str() : text::StatusReading.Str(),
                 .total = count,
                 .windowFrom = windowFrom,
                 .parent = m_frame.data()});
    // The rows read again keep the user's marks: a run over the marked rows (a replacement, say)
    // leaves them marked for the next one.
    const KeptMarks marked(m_grid->RowCount() > 0 ? m_grid->MarkedRecNos()
                                                  : std::vector<std::uint32_t>{});
    const auto setRows = [&](std::vector<std::uint32_t> rows, int current) {
        m_grid->SetRows(std::move(rows), current);
        if (marked.Count() > 1)
            m_grid->MarkRecords(marked);
    };
    if (m_filterOn) {
        // With the search filter on, the rows are the found set in its order.
        const auto shown = std::find(m_found.begin(), m_found.end(), currentRecNo);
        setRows(m_found, shown != m_found.end() ? int(shown - m_found.begin()) : 0);
        return true;
    }
    // The rows are the entries of the sort order's index, which holds no deleted record: the
    // records themselves are not read, so a million rows cost what reading their keys costs.
    std::vector<std::uint32_t> recNos;
    recNos.reserve(count);
    int current = -1;
    bool going = true;
    const auto walk = [&] {
        recNos.clear();
        current = -1;
        return index->Walk(m_table->SortTag().value_or(*numberTag), false,
                           [&](std::string_view, std::uint32_t recNo) {
                               if (recNo == currentRecNo)
                                   current = int(recNos.size());
                               recNos.push_back(recNo);
                               if ((recNos.size() & 0xFFF) == 0)
                                   going = run.Step(qint64(recNos.size()));
                               return going;
                           });
    };
    dbase::Error error = walk();
    // A walk that found the trees damaged has had the file built anew (the user is told), but
    // what it gathered may be wrong: the rows are read once more from the new trees.
    if (error.kind == dbase::ErrorKind::Damaged && going && !run.Cancelled())
        error = walk();
    if (!going || run.Cancelled())
        return false;
    if (error) {
        // An index that waits for room on the disk has no order to list the rows in.
        if (error.kind == dbase::ErrorKind::DiskFull)
            ReportIndexOrderWaits(error);
        else
            ShowMessageById(text::RecordLockedRead);
        return false;
    }
    if (recNos.empty()) {
        ShowMessageById(text::FileIsEmpty, Buttons::Ok, Icon::Information);
        return false;
    }
    setRows(std::move(recNos), qMax(0, current));
    return true;
}

void FensterDoc::DestroyTable()
{
    if (!m_grid)
        return;
    ShowGrid(false);
    QWidget* box = m_grid->Box();
    m_grid->Release();
    m_grid = nullptr;
    box->hide();
    box->deleteLater();
}

void FensterDoc::SaveTableLayout()
{
    if (m_duplicatesMode || !m_grid || !Session::Current().Has(Right::Tables))
        return;
    m_grid->KeepLayout();
    std::vector<int> changed;
    for (int sheet = 0; sheet < m_grid->SheetCount(); ++sheet) {
        if (m_grid->Sheet(sheet).layoutChanged)
            changed.push_back(sheet);
    }
    if (changed.empty())
        return;
    if (ShowMessageById(text::SaveChanges, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    const LWaitCursor wait;
    const QString path = Formatkatalog::PathFor(m_path, KatalogArt::Tabelle);
    if (!QFileInfo::exists(path))
        return;
    std::unique_ptr<Formatkatalog> catalogue =
        Formatkatalog::Open(path, Formatkatalog::Missing::Refuse);
    if (!catalogue)
        return;
    for (const int sheet : changed) {
        const AnsichtsBlatt& shown = m_grid->Sheet(sheet);
        const std::optional<std::uint32_t> recNo = catalogue->Find(shown.format.name);
        if (!recNo)
            continue;
        const std::optional<Format> stored = catalogue->Load(*recNo);
        if (!stored)
            continue;
        // Only the widths and heights change; every other item keeps what it holds.
        QStringList entries = stored->entries;
        size_t column = 0;
        for (QString& entry : entries) {
            Formatobjekt object = Formatobjekt::FromEntry(entry);
            if (object.Kind() == ObjektArt::Datenfeld) {
                if (column >= shown.columns.size())
                    break;
                object.Set(4, shown.columns[column].layout.width);
                if (shown.format.equalRowHeights)
                    object.Set(5, shown.format.rowHeight);
                ++column;
            } else if (object.Kind() == ObjektArt::Einstellungen) {
                const TabellenFormat& f = shown.format;
                object = Formatobjekt(ObjektArt::Einstellungen);
                object.Set(1, f.cursorColumn ? 1 : 0);
                object.Set(2, f.cursorColumn ? f.cursorColumnWidth : 0);
                object.Set(3, f.titleRow ? 1 : 0);
                object.Set(4, f.titleRow ? f.titleRowHeight : 0);
                object.Set(5, f.equalRowHeights ? 1 : 0);
            } else {
                continue;
            }
            entry = object.Entry();
        }
        // A layout another user deleted or renamed in between keeps what he did.
        const Formatkatalog::Saved saved = catalogue->Save(*stored, stored->name, entries, m_path);
        if (saved.deletedElsewhere || saved.renamedElsewhere)
            continue;
        if (!saved.recNo)
            break;
    }
    catalogue->Close();
}
