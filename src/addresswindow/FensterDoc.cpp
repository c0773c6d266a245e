#include "addresswindow/FensterDoc.h"

#include "addressfile/FieldValue.h"
#include "addressfile/FremdeAenderung.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/memo/Memo3.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/RecordPart.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/KontrollFeld.h"
#include "addresswindow/fields/RollenText.h"
#include "addresswindow/form/FormBuilder.h"
#include "addresswindow/mask/LostFields.h"
#include "addresswindow/mask/MaskLoader.h"
#include "addresswindow/table/FensterTabelle.h"
#include "dbase/Companion.h"
#include "foundation/FileHelpers.h"
#include "foundation/GermanText.h"
#include "foundation/LLocale.h"
#include "foundation/LString.h"
#include "foundation/LStringEx.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Separators.h"
#include "foundation/progress/BusyState.h"
#include "platform/DiskSpace.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Notes.h"
#include "resources/texts/Sorting.h"
#include "resources/texts/Table.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/ProgramSettings.h"
#include "shell/RecentFiles.h"
#include "shell/Session.h"
#include "shell/StatusPanes.h"
#include "shell/commands/CommandRouter.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

// How often damage found during a run asks whether the run has ended.
constexpr int kDamageToldAgainMs = 200;

std::vector<std::function<void(FensterDoc&)>>& Features()
{
    static std::vector<std::function<void(FensterDoc&)>> features;
    return features;
}

std::vector<std::function<bool(FensterDoc&, bool)>>& CloseChecks()
{
    static std::vector<std::function<bool(FensterDoc&, bool)>> checks;
    return checks;
}

// Tells the user why the file is no address table (a letter chosen among all files, say);
// true when it is one.
bool IsAddressTable(const QString& path)
{
    OpenOutcome outcome = OpenOutcome::Failed;
    const std::unique_ptr<dbase::Table> table = OpenTable(path, 0, &outcome, {.readOnly = true});
    if (outcome == OpenOutcome::Missing)
        RecentFiles::Remove(path, Qt::CaseInsensitive);
    if (!table)
        return false;
    if (!SystemFields::FirstMissing(table->Fields()).empty()) {
        ShowMessageText(ForeignTableText(path), Buttons::Ok, Icon::Error);
        return false;
    }
    return true;
}

} // namespace

FensterDoc::FensterDoc(const QString& path)
    : m_path(path)
{}

FensterDoc::~FensterDoc()
{
    Documents::Remove(this);
}

QWidget* FensterDoc::Window()
{
    return m_frame;
}

FensterRahmen& FensterDoc::Frame() const
{
    return *m_frame;
}

bool FensterDoc::OpenInWindow(const QString& path)
{
    if (!Documents::OfKind(DocumentKind::MaskDesigner).empty())
        return false;
    if (Document* open = Documents::FindByPath(DocumentKind::Address, path);
        open && open->IsOpen()) {
        ShowMessageById(text::FileAlreadyOpen, Buttons::Ok, Icon::Information);
        CMainFrame::Instance()->Activate(*open);
        return false;
    }
    auto* document = new FensterDoc(QFileInfo(path).absoluteFilePath());
    if (!document->OnOpenDocument()) {
        delete document->m_frame.data();
        delete document;
        return false;
    }
    return true;
}

bool FensterDoc::OnOpenDocument()
{
    // Without a mask beside it the file may be no address file at all: that is what the user
    // is told then, rather than that its mask is missing.
    if (!QFileInfo::exists(MaskTable::PathFor(m_path)) && !IsAddressTable(m_path))
        return false;
    MaskLoader::Result mask = MaskLoader::Load(m_path);
    if (!mask.ok)
        return false;
    m_mask = std::move(mask.objects);
    m_unlocked = mask.unlocked;

    AdressTabelle::Problem problem = AdressTabelle::Problem::None;
    dbase::Damage damage = dbase::Damage::None;
    std::uint64_t roomNeeded = 0;
    m_table = AdressTabelle::Open(m_path, m_mask, problem, nullptr, &damage, &roomNeeded);
    if (!m_table) {
        ShowMessage(OpenProblemMessage(problem, m_path, damage, roomNeeded));
        if (problem == AdressTabelle::Problem::Missing ||
            problem == AdressTabelle::Problem::MemoMissing)
            RecentFiles::Remove(m_path, Qt::CaseInsensitive);
        return false;
    }
    // A file cut short opens with the records it holds; the user learns how many are missing
    // before any of them is shown or a new one takes the place of the first lost.
    // What the table holds in a field whose object a mask cut short lost stays in reach.
    if (mask.cut)
        AddLostFields(m_mask, m_table->Fields(), [&](const QString& field) {
            return m_table->FindTag(field + u'$').has_value();
        });
    if (ReportIncompleteTable(m_table->Table(), m_path,
                              (m_table->Table().RecCount() == 0 ? text::TableIncompleteOpenedEmpty
                                                                : text::TableIncompleteOpened)
                                  .Str(),
                              Icon::Warning))
        m_lossToldAt = m_table->Table().RecCount();
    // A memo file cut short is told at once, not when a record it lost texts of is first shown.
    if (auto cut = m_table->Table().MemoCutShort(); cut && *cut) {
        m_memoDamageTold = true;
        ShowMessageText(FileProblemText(text::MemoFileIncomplete.Str(), MemoPath(),
                                        {text::MemoFileIncompleteOpened.Str()}),
                        Buttons::Ok, Icon::Warning);
    }

    m_view = new FensterView;
    m_frame = new FensterRahmen(*this, m_view);
    m_frame->setWindowTitle(m_path);
    FormBackground background;
    if (!FormBuilder::BuildForm(*m_view, m_mask, m_table->Fields(), mask.unlocked, background)) {
        m_table.reset();
        return false;
    }
    m_view->SetRecordReader([this](const QString& name) {
        const auto index = m_table ? m_table->FieldIndex(name) : std::nullopt;
        if (!index || m_currentNumber == 0)
            return QString();
        return FieldValue::Shown(m_table->Fields()[size_t(*index)],
                                 m_table->Record().Bytes(*index));
    });
    connect(m_view, &FensterView::FieldEdited, this, &FensterDoc::OnFieldEdited);
    m_view->SetEditRefusal([this](int index) { return RefusesTyping(index); });
    connect(m_view, &FensterView::FilesDropped, this, &FensterDoc::OnDropFiles);
    connect(m_view, &FensterView::FieldLeft, this, &FensterDoc::OnFieldExit);
    // Esc in a field and another card end a typed search with the fields' own texts.
    connect(m_view, &FensterView::FieldEscaped, this, [this] {
        if (m_typedSearch)
            EndTypedSearch(true);
    });
    connect(m_view, &FensterView::CardChanged, this, [this] {
        if (m_typedSearch && !m_searching)
            EndTypedSearch(true);
        // A field typed on one card and shown on another keeps the value typed.
        if (m_state == State::Edit && m_view->isVisible())
            CheckFormFields(false);
    });
    m_secondary = HasSecondaryDialog(m_mask);
    // A file with secondary addresses opens only with a table that fits their description; a
    // missing index of that table is built now.
    if (m_secondary) {
        auto secondary = NebenadressTabelle::Open(m_path);
        if (!secondary || !secondary->Check(m_mask)) {
            m_table.reset();
            return false;
        }
        secondary->ReportCutShort();
    }

    // The sort order and record the user left the file with.
    const Settings settings;
    const QString user = Session::Current().UserName();
    const LStringEx saved(settings.String(user, m_path));
    const QString sortName = saved.CountTokens(u',') == 2 ? saved.GetToken(0, u',') : QString();
    SelectSortOrFirst(sortName);

    // A file that cannot be read now does not open: no window, no entry among the recent files.
    const dbase::Error first = m_table->Top();
    if (first.kind == dbase::ErrorKind::Locked || (first && !m_table->AtEnd())) {
        ShowMessageById(text::FileLockedForReading, Buttons::Ok, Icon::Error);
        m_table.reset();
        return false;
    }

    InstallCommands();
    for (const auto& install : Features())
        install(*this);
    Documents::Add(this);
    CMainFrame::Instance()->AddWindow(*this);
    // A result shown in pane 0 is news until the next prompt; written again with the other
    // panes later, it would tell of a search or a save long over. The prompts of criteria entry
    // and of a typed search stand for as long as they go on.
    connect(&CMainFrame::Instance()->Status(), &StatusPanes::PromptEnded, this, [this] {
        if (CMainFrame::Instance()->ActiveDocument() != this)
            return;
        if (m_typedSearch)
            ShowPane(0, m_typedSearchPrompt);
        else if (m_mode == Mode::Criteria)
            ShowPane(0, m_status[0]);
        else
            m_status[0] = text::IdleStatus;
    });
    m_frame->AttachToWindowArea();
    RecentFiles::Add(m_path);

    if (m_table->AtEnd()) {
        m_currentNumber = 0;
        EnterBrowseState();
        OnNewRecord();
    } else {
        const int wanted = saved.GetToken(1, u',').toInt();
        if (wanted > 0 && m_table->GoToNumber(wanted)) {
            m_status[0] = text::SelectedRecordShown;
        } else {
            // A record deleted since gives way to the first by number, the oldest one.
            if (wanted > 0)
                m_table->TopByNumber();
            else
                m_table->Top();
            m_status[0] = text::FirstRecord;
        }
        m_currentNumber = m_table->CurrentNumber();
        m_state = State::None;
        EnterBrowseState();
        ShowRecord(true);
    }
    const int card = settings.Int(user, m_path + QStringLiteral(":Karte"), 0);
    m_view->ShowCard(card < m_view->CardCount() ? card : 0);
    RefreshStatusAndSortMenu();
    if (m_table->IndexRebuiltAtOpen())
        TellOfIndex(text::IndexRebuiltDamaged);
    // Damage that a read finds later is mended by the index itself; the user hears of it once the
    // command that found it has ended.
    m_table->SetDamageNotice([this](const dbase::Error& error) {
        const bool first = !m_indexDamage;
        if (!m_indexDamage || error)
            m_indexDamage = error;
        if (first)
            QTimer::singleShot(0, this, [this] { TellIndexDamage(); });
    });
    return true;
}

void FensterDoc::TellIndexDamage()
{
    // A run that lets events through ends first: its walk holds the index's lock, and a message
    // shown inside it would keep the other users out of the file for as long as it stays open.
    if (BusyState::Instance().IsBusy()) {
        QTimer::singleShot(kDamageToldAgainMs, this, [this] { TellIndexDamage(); });
        return;
    }
    const dbase::Error error = m_indexDamage.value_or(dbase::Error{});
    m_indexDamage.reset();
    TellOfIndex(error ? text::IndexDamagedNotRebuilt : text::IndexRebuiltDamaged);
}

void FensterDoc::TellOfIndex(const Text& text)
{
    // Several files may be open: the index file meant is named.
    const QString index = QFile::decodeName(
        dbase::CompanionPath(QFile::encodeName(m_path).toStdString(), "MDX").c_str());
    ShowMessage({text.id, LString::Format(text, index), Buttons::Ok, Icon::Warning});
}

bool FensterDoc::CloseFile(bool ask)
{
    if (m_closing)
        return true;
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    if (ask && !QuerySaveRecord())
        return false;
    for (const auto& check : CloseChecks())
        if (!check(*this, ask))
            return false;
    m_closing = true;
    if (m_grid) {
        if (ask)
            SaveTableLayout();
        DestroyTable();
        m_tableMode = m_duplicatesMode = false;
    }
    Settings settings;
    const QString user = Session::Current().UserName();
    if (m_table) {
        // The tag's own name, as in "NAME,17"; empty for the order of numbers.
        settings.SetValue(user, m_path,
                          MakeUpperGerman(m_table->CurrentSort()) + u',' +
                              (m_currentNumber ? QString::number(m_currentNumber) : QString()));
        settings.SetValue(user, m_path + QStringLiteral(":Karte"), m_view->CurrentCard());
    }
    if (CMainFrame* frame = CMainFrame::Instance()) {
        frame->Status().Clear();
        frame->RemoveWindow(*this);
    }
    Documents::Remove(this);
    m_relation.Clear();
    m_table.reset();
    if (m_frame)
        m_frame->deleteLater();
    deleteLater();
    return true;
}

void FensterDoc::CloseOnceIdle()
{
    if (!BusyState::Instance().IsBusy()) {
        CloseFile(false);
        return;
    }
    auto waiting = std::make_shared<QMetaObject::Connection>();
    *waiting =
        connect(&BusyState::Instance(), &BusyState::Changed, this, [this, waiting](bool busy) {
            if (busy)
                return;
            disconnect(*waiting);
            CloseFile(false);
        });
}

void FensterDoc::SetStatusText(int pane, const QString& text, bool show)
{
    if (pane < 0 || pane > 4)
        return;
    m_status[size_t(pane)] = text;
    if (show && CMainFrame::Instance() && CMainFrame::Instance()->ActiveDocument() == this)
        CMainFrame::Instance()->Status().SetText(pane, text);
}

void FensterDoc::RefreshStatusAndSortMenu()
{
    if (CMainFrame* frame = CMainFrame::Instance(); frame && frame->ActiveDocument() == this)
        ShowStatusTexts();
}

void FensterDoc::StatusBarLeft()
{
    if (m_mode != Mode::Criteria && !m_typedSearch)
        m_status[0] = text::IdleStatus;
}

void FensterDoc::ShowStatusTexts()
{
    if (CMainFrame* frame = CMainFrame::Instance()) {
        for (int pane = 0; pane < 5; ++pane)
            frame->Status().SetText(pane, m_status[size_t(pane)]);
    }
}

void FensterDoc::OnSortEntry(int index)
{
    if (m_typedSearch)
        EndTypedSearch(true);
    const QStringList names = m_table->SortNames();
    if (index < 0 || index >= names.size() || names[index] == m_table->CurrentSort())
        return;
    if (!m_table->SelectSort(names[index])) {
        ShowMessageById(text::IndexAssignmentFailed, Buttons::Ok, Icon::Error);
        return;
    }
    SetStatusText(4, QStringLiteral(" S: ") + QString(names[index]).remove(u'_'));
    if (m_filterOn) {
        // The found records are read again in the new order, and the first of them is shown.
        ShowMessageById(text::FoundRecordsResorted, Buttons::Ok, Icon::Information);
        LWaitCursor wait;
        if (m_tableMode) {
            if (!m_relation.Run(m_filterSearch) && !m_relation.Found().empty())
                m_found = m_relation.Found();
            RefreshRecords(true);
        } else if (RefreshRecords(true)) {
            OnFirstRecord();
        }
    } else if (m_tableMode) {
        // The table view shows its rows in the new order; the form stays on its record.
        RefreshRecords(true);
    } else if (m_currentNumber != 0) {
        m_table->GoToNumber(m_currentNumber);
    }
    CommandRouter::Instance().ScheduleUpdate();
}

void FensterDoc::SelectSortOrFirst(const QString& name)
{
    if (name.isEmpty() || !m_table->SelectSort(name)) {
        const QStringList sorts = m_table->SortNames();
        if (sorts.isEmpty() || !m_table->SelectSort(sorts.first()))
            m_table->SelectSort(QString());
    }
    m_status[4] = m_table->CurrentSort().isEmpty()
                      ? QString()
                      : QStringLiteral(" S: ") + QString(m_table->CurrentSort()).remove(u'_');
}

AdressTabelle::Problem FensterDoc::RebuildIndexes(std::vector<MaskObject> mask,
                                                  const QString& whatStays)
{
    const QString sort = m_table->CurrentSort();
    const AdressTabelle::Problem problem = m_table->BuildIndexes(mask);
    if (problem != AdressTabelle::Problem::None) {
        Message message = OpenProblemMessage(problem, m_path);
        // Only another user's hold keeps the file from being held alone. 20117 says the file is
        // locked; what stays, where there is something, says when to try again.
        if (problem == AdressTabelle::Problem::CannotIndexLocked)
            message.text += QStringLiteral("\n\n") +
                            (whatStays.isEmpty() ? text::ReadFailedLocked.Str() : whatStays);
        ShowMessage(message);
        // The table could not be opened again after the attempt: the window has nothing to show.
        if (!m_table->Index())
            CloseOnceIdle();
        else
            RefreshStatusAndSortMenu();
        return problem;
    }
    m_mask = std::move(mask);
    SelectSortOrFirst(sort);
    if (m_tableMode) {
        m_table->Top();
        RefreshRecords(true);
    } else if (m_currentNumber != 0 && !m_table->GoToNumber(m_currentNumber)) {
        m_table->Top();
    }
    RefreshStatusAndSortMenu();
    CommandRouter::Instance().ScheduleUpdate();
    return AdressTabelle::Problem::None;
}

bool FensterDoc::WhileTablesClosed(const std::function<void()>& work, bool numbersStay)
{
    if (m_filterOn && !numbersStay)
        SwitchFilterOff();
    const int number = m_currentNumber;
    // The input of a new record outlives the tables: the form is kept, and saving stores it in
    // the file opened again.
    const bool keepInput = !m_tableMode && m_state == State::Edit &&
                           (m_mode == Mode::New || m_mode == Mode::Duplicate);
    // Reorganising gives the records after deleted ones new record numbers: the marked rows are
    // kept by their address numbers.
    std::vector<int> marked;
    if (m_tableMode && m_grid) {
        dbase::Table& table = m_table->Table();
        if (const auto field = table.FieldIndex(SystemFields::kNumber))
            for (const std::uint32_t recNo : m_grid->MarkedRecNos())
                if (!table.Go(recNo))
                    marked.push_back(QString::fromStdString(table.Record().Text(*field)).toInt());
    }
    for (RecordPart* part : m_parts)
        part->ReleaseTables();
    const AdressTabelle::Problem problem = m_table->WhileClosed(work);
    bool reopened = true;
    for (RecordPart* part : m_parts)
        reopened = part->ReopenTables() && reopened;
    if (problem != AdressTabelle::Problem::None) {
        ShowMessage(OpenProblemMessage(problem, m_path));
        reopened = false;
    }
    if (!reopened) {
        CloseOnceIdle();
        return false;
    }
    if (m_tableMode) {
        m_table->Top();
        if (RefreshRecords(true) && m_grid && marked.size() > 1) {
            std::vector<std::uint32_t> recNos;
            for (const int kept : marked)
                if (m_table->GoToNumber(kept))
                    recNos.push_back(m_table->RecNo());
            m_grid->MarkRecords(KeptMarks(recNos));
            if (m_currentNumber != 0)
                m_table->GoToNumber(m_currentNumber);
        }
    } else if (keepInput) {
        // A copy is made of its source as the file holds it now.
        const int source = m_mode == Mode::Duplicate ? m_duplicateSource : number;
        if (source == 0 || !m_table->GoToNumber(source))
            m_table->Top();
    } else {
        if (number == 0 || !m_table->GoToNumber(number))
            m_table->Top();
        m_state = State::None;
        EnterBrowseState();
        if (!m_table->AtEnd())
            ShowRecord(true);
        else
            ClearForm(true);
    }
    RefreshStatusAndSortMenu();
    CommandRouter::Instance().ScheduleUpdate();
    return true;
}

void FensterDoc::EnterBrowseState()
{
    m_mode = Mode::Browse;
    if (m_state == State::Browse)
        return;
    if (m_typedSearch)
        EndTypedSearch(false);
    m_state = State::Browse;
    m_inputRefused = false;
    const bool present = m_currentNumber != 0 || (m_table && !m_table->AtEnd());
    CommandFlags flags;
    flags.paste = true;
    if (present) {
        m_view->EnableFields(true);
        flags.recordPresent = flags.output = flags.import = flags.table = flags.newRecord =
            flags.duplicate = flags.change = flags.remove = flags.navigate = flags.sort = true;
        flags.reorganise = true;
        flags.search = true;
        flags.refresh = m_tableMode;
        flags.filtered = m_filterOn;
        m_status[1] = m_filterOn ? text::PaneFilter.Str() : QString();
        // The table shows its own mode, whatever brought the browse state back (a delete,
        // a refresh).
        m_status[2] = m_tableMode ? text::PaneTable.Str() : text::StatusShow.Str();
        UpdateRecordInfoPane();
    } else {
        m_view->EnableFields(false);
        flags.reorganise = flags.import = flags.newRecord = flags.navigate = flags.sort = true;
        m_status[0] = text::NoRecord;
        m_status[1].clear();
        m_status[2].clear();
        m_status[3].clear();
        m_currentNumber = 0;
        m_state = State::None;
    }
    m_flags = flags;
    RefreshStatusAndSortMenu();
    emit StateChanged();
    CommandRouter::Instance().ScheduleUpdate();
}

void FensterDoc::EnterEditState()
{
    if (m_state == State::Edit)
        return;
    m_state = State::Edit;
    if (!m_view->FieldsEnabled())
        m_view->EnableFields(true);
    CommandFlags flags;
    flags.save = flags.editing = true;
    flags.navigate = m_mode != Mode::Criteria;
    // Reorganising asks first what becomes of the input: a new record that a file cut short
    // refuses is kept until the file is mended that way.
    flags.reorganise = m_mode != Mode::Criteria;
    m_flags = flags;
    m_status[2] = text::PaneEdit;
    RefreshStatusAndSortMenu();
    if (m_view->isVisible() &&
        (m_mode == Mode::New || m_mode == Mode::Duplicate || m_mode == Mode::Criteria))
        m_view->FocusFirstField();
    emit StateChanged();
    CommandRouter::Instance().ScheduleUpdate();
}

void FensterDoc::ShowRecord(bool pictures)
{
    m_fillingForm = true;
    dbase::RecordBuffer& record = m_table->Record();
    // A memo that cannot be read (a memo file cut short or damaged) shows empty, and the record
    // takes no change that would write the empty stand-in over it.
    m_memoUnreadable = UnreadableMemo(record).has_value();
    // A refusal is said once for a record, in whichever view it was typed into first; another
    // record (a row of the table view taken, a search's find) is told again.
    if (m_table->CurrentNumber() != m_currentNumber)
        m_inputRefused = false;
    m_currentNumber = m_table->CurrentNumber();
    m_duplicateSource = m_currentNumber;
    const auto memoIndex = m_table->FieldIndex(QString::fromLatin1(SystemFields::kEntries));
    const Memo3 entries = Memo3::Parse(
        memoIndex ? LString(cp1252::Decode(record.Memo(*memoIndex))).TrimRight() : QString());
    const bool leadingZeros = ProgramSettings::Current().leadingZeros;
    for (FensterView::Field& field : m_view->Fields()) {
        EingabeFeld& edit = *field.edit;
        edit.SetChanged(false);
        const auto index = m_table->FieldIndex(edit.FieldName());
        if (!index)
            continue;
        const dbase::Field& definition = m_table->Fields()[size_t(*index)];
        const std::string_view stored = record.Bytes(*index);
        if (definition.type == dbase::FieldType::Logical) {
            if (field.checkBox)
                field.checkBox->SetState(FieldValue::IsTrue(stored) ? Qt::Checked : Qt::Unchecked);
            edit.SetText(FieldValue::IsTrue(stored) ? QStringLiteral("Y") : QStringLiteral("N"));
        } else if (edit.IsAddressNumber()) {
            const auto number = CleanAddressNumber(FieldValue::Shown(definition, stored));
            edit.SetText(number ? AddressNumberText(*number, leadingZeros) : QString());
        } else {
            edit.SetText(FieldValue::Shown(definition, stored));
        }
        if (field.selector) {
            if (!field.selector->IsList()) {
                field.selector->clear();
                field.selector->addItem(QString());
                for (const QString& value : entries.ComboEntries(edit.FieldName())) {
                    if (!value.isEmpty())
                        field.selector->addItem(value);
                }
            }
            field.selector->SetText(edit.Text());
            field.selector->StoreText();
        }
        edit.StoreText();
    }
    if (pictures) {
        for (MaskenElement& element : m_view->Elements()) {
            if (element.Kind() != MaskKind::PictureField)
                continue;
            const QString path = entries.PicturePath(element.PictureName());
            if (path.isEmpty() || !element.LoadPicture(path))
                element.ReleasePicture();
        }
        m_view->update();
    }
    for (RecordPart* part : m_parts)
        part->ShowRecordPart(*m_table);
    m_shown = m_table->StandForChange();
    m_fillingForm = false;
    emit RecordShown();
    // The user is told once, with the memo file and what to do, rather than left to think the
    // notes were never written.
    if (m_memoUnreadable && !m_memoDamageTold) {
        m_memoDamageTold = true;
        ShowMessageText(text::MemoFileUnreadable.Str() + MemoPath() + u'\n' +
                            text::MemoUnreadableAdvice.Str(),
                        Buttons::Ok, Icon::Error);
    }
}

QString FensterDoc::MemoPath() const
{
    return MemoPathOf(m_table->Table());
}

QString FensterDoc::LeftOutText(const LeftOutRecords& left, int changed)
{
    dbase::Table& table = m_table->Table();
    const std::uint32_t at = table.RecNo();
    QString name;
    if (!table.Go(left.first)) {
        name = RecordDisplayName(table, m_mask);
        if (name.isEmpty())
            name = text::RecordNumberName.Str().arg(m_table->CurrentNumber());
    }
    if (at != 0)
        table.Go(at);
    return ::LeftOutText(left, changed, name, MemoPath());
}

void FensterDoc::TellLeftOut(const LeftOutRecords& left, int changed, std::size_t ranOver)
{
    if (left.count == 0)
        return;
    if (ranOver == 1)
        ShowRefusalWithPath(text::MemoUnreadableNoChange, MemoPath());
    else
        ShowMessageText(LeftOutText(left, changed), Buttons::Ok, Icon::Warning);
}

bool FensterDoc::RefusedForUnreadableMemo(bool asked)
{
    if (!m_memoUnreadable)
        return false;
    // Said once for the record, whichever way a change was tried first (Ändern, a key, a list
    // box's arrow); what is typed further goes without another message. Ändern, asked for by
    // itself, is answered each time.
    if (!m_inputRefused || asked)
        ShowRefusalWithPath(text::MemoUnreadableNoChange, MemoPath());
    m_inputRefused = true;
    return true;
}

void FensterDoc::ClearForm(bool pictures)
{
    m_fillingForm = true;
    const ProgramSettings& settings = ProgramSettings::Current();
    const bool defaults = m_mode != Mode::Criteria && Session::Current().Has(Right::Add);
    for (FensterView::Field& field : m_view->Fields()) {
        EingabeFeld& edit = *field.edit;
        edit.SetChanged(false);
        edit.SetText(QString());
        if (defaults) {
            switch (edit.Role()) {
            case 5:
                edit.SetText(settings.salutation);
                break;
            case 6:
                edit.SetText(settings.letterSalutation);
                break;
            case 9:
                edit.SetText(LString(settings.countryCode).TrimRight());
                break;
            case 10:
                edit.SetText(settings.country);
                break;
            default:
                break;
            }
        }
        if (field.selector) {
            if (!field.selector->IsList()) {
                field.selector->clear();
                field.selector->addItem(QString());
            }
            field.selector->SetText(edit.Text());
            field.selector->StoreText();
        }
        if (field.checkBox)
            field.checkBox->SetState(m_mode == Mode::Criteria ? Qt::PartiallyChecked
                                                              : Qt::Unchecked);
        edit.StoreText();
    }
    if (pictures) {
        for (MaskenElement& element : m_view->Elements()) {
            if (element.HasPicture() && element.Kind() == MaskKind::PictureField)
                element.ReleasePicture();
        }
        m_view->update();
    }
    for (RecordPart* part : m_parts)
        part->ClearRecordPart();
    m_shown = {};
    m_memoUnreadable = false;
    m_fillingForm = false;
    emit RecordShown();
}

void FensterDoc::AddFeature(std::function<void(FensterDoc&)> install)
{
    Features().push_back(std::move(install));
}

void FensterDoc::AddCloseCheck(std::function<bool(FensterDoc&, bool ask)> check)
{
    CloseChecks().push_back(std::move(check));
}

bool FensterDoc::StoreFormInRecord()
{
    for (RecordPart* part : m_parts) {
        if (!part->StoreRecordPart(*m_table))
            return false;
    }
    dbase::RecordBuffer& record = m_table->Record();
    const auto& fields = m_view->Fields();
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        const FensterView::Field& field = *it;
        const EingabeFeld& edit = *field.edit;
        if (edit.IsShared() && !edit.IsChanged())
            continue;
        const auto index = m_table->FieldIndex(edit.FieldName());
        if (!index)
            continue;
        const dbase::Field& definition = m_table->Fields()[size_t(*index)];
        std::optional<std::string> bytes;
        QString typed = edit.Text();
        switch (definition.type) {
        case dbase::FieldType::Logical:
            if (!field.checkBox || field.checkBox->IsReadOnly())
                continue;
            bytes = std::string(1, field.checkBox->isChecked() ? 'Y' : 'N');
            break;
        case dbase::FieldType::Character:
            if (field.selector) {
                if (field.selector->IsReadOnly())
                    continue;
                typed = field.selector->Text();
            }
            if (edit.IsAddressNumber()) {
                const auto clean = CleanAddressNumber(typed);
                std::string number =
                    clean ? AddressNumberText(*clean, true).toStdString() : std::string();
                number.resize(size_t(std::max(0, definition.length)), ' ');
                bytes = number;
                break;
            }
            [[fallthrough]];
        default: {
            qsizetype bad = -1;
            bytes = FieldValue::FromTyped(definition, typed, &bad);
            if (!bytes) {
                // A character outside the code page, or a number wider than its field: the
                // input is kept for the user to correct, never dropped.
                const QString problem =
                    bad >= 0 ? LString::Format(text::CharacterNotStorable, QString(typed[bad]))
                             : LString::Format(text::NumberTooLong, typed.trimmed());
                ShowMessageText(problem, Buttons::Ok, Icon::Warning);
                if (QWidget* control = m_view->ShownControl(edit.Index())) {
                    m_view->ShowCard(edit.Card());
                    control->setFocus();
                }
                return false;
            }
            break;
        }
        }
        if (bytes)
            record.SetBytes(*index, *bytes);
    }

    // MEMO3: the paths of picture fields, then the entries of the combo boxes. Entries the form
    // does not write (read-only combo boxes, hidden picture fields) stay as they were.
    const auto memoIndex = m_table->FieldIndex(QString::fromLatin1(SystemFields::kEntries));
    if (!memoIndex)
        return true;
    Memo3 entries = Memo3::Parse(cp1252::Decode(record.Memo(*memoIndex)));
    for (const MaskenElement& element : m_view->Elements()) {
        if (element.Kind() == MaskKind::PictureField)
            entries.SetPicturePath(element.PictureName(),
                                   element.HasPicture() ? element.PicturePath() : QString());
    }
    for (const FensterView::Field& field : fields) {
        if (!field.selector || field.selector->IsList() || field.selector->IsReadOnly())
            continue;
        QStringList kept = field.selector->Entries();
        const QString current = field.selector->Text();
        if (!current.isEmpty() && !kept.contains(current))
            kept << current;
        entries.SetComboEntries(field.edit->FieldName().toUpper(), kept);
    }
    qsizetype bad = -1;
    const std::string bytes = cp1252::Encode(entries.Text(), &bad);
    if (bad < 0)
        record.SetMemo(*memoIndex, bytes);
    return true;
}

bool FensterDoc::UpdateRecord(const Datensatzstand& stored)
{
    // What another user changed since the form showed the record stays in every field that this
    // user left as shown.
    if (!StoreFormInRecord())
        return false;
    m_shown.KeepChangesOf(stored, m_table->Record());
    for (RecordPart* part : m_parts)
        part->DeriveFromRecord(*m_table);
    dbase::Error index;
    const dbase::Error error = m_table->UpdateRecord(Session::Current().UserName(), &index);
    if (error) {
        ReportWriteError(error, InputKept());
        m_table->GoToNumber(m_currentNumber);
        return false;
    }
    ReportIndexUnwritten(index, m_table->Table());
    return true;
}

bool FensterDoc::AppendRecord()
{
    if (!CheckRoomForRecord(InputKept()))
        return false;
    // A file that another program cut short since the user last heard of it would give the new
    // record the place of the first record lost: he learns of the loss, as at the opening,
    // before anything is written, and saves again to store the record all the same.
    dbase::Table& table = m_table->Table();
    if (!table.Recount() && table.StatedCount() > table.RecCount() &&
        m_lossToldAt != table.RecCount()) {
        m_lossToldAt = table.RecCount();
        ReportIncompleteTable(table, m_path, text::NewRecordNotYetSaved.Str());
        return false;
    }
    if (m_mode == Mode::New)
        m_table->Record().Blank();
    else if (m_mode == Mode::Duplicate)
        LeaveWhatADuplicateDoesNotTake();
    if (!StoreFormInRecord())
        return false;
    for (RecordPart* part : m_parts)
        part->DeriveFromRecord(*m_table);
    int number = 0;
    dbase::Error index;
    const dbase::Error error = m_table->AppendRecord(Session::Current().UserName(), number, &index);
    if (error) {
        if (error.kind == dbase::ErrorKind::Invalid)
            ShowMessageById(text::RecordNumberExhausted, Buttons::Ok, Icon::Error);
        else if (error.kind == dbase::ErrorKind::Locked && number == 0)
            ShowMessageById(text::TableLockFailed);
        else if (AppendMeetsALostRecord(error, m_table->Table()))
            ShowMessageText(
                AppendRefusedText(m_path, {text::AppendRefusedInputKept.Str(),
                                           text::TableIncompleteReorganiseAdvice.Str()}),
                Buttons::Ok, Icon::Error);
        else
            ReportWriteError(error, InputKept());
        return false;
    }
    m_currentNumber = number;
    ReportIndexUnwritten(index, m_table->Table());
    return true;
}

RecordWriteFailure FensterDoc::InputKept() const
{
    return {.path = m_table->Path(), .kept = text::FormInputKept, .then = text::FormSaveAgain};
}

void FensterDoc::LeaveWhatADuplicateDoesNotTake()
{
    // The buffer still holds the source record: its notes, keywords and documents go with the
    // copy only when the user wants them to.
    const ProgramSettings& settings = ProgramSettings::Current();
    dbase::RecordBuffer& record = m_table->Record();
    if (const auto notes = m_table->FieldIndex(QString::fromLatin1(SystemFields::kNotes));
        notes && !settings.duplicateNotes)
        record.SetMemo(*notes, std::string());
    const auto lists = m_table->FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    if (!lists || (settings.duplicateNotes && settings.duplicateDocuments))
        return;
    Memo2 memo = Memo2::Parse(cp1252::Decode(record.Memo(*lists)));
    if (!settings.duplicateNotes) {
        // The copy never had keywords: no keyword part at all, not one left empty.
        memo.keywords = EintragsListe();
        memo.hadKeywordPart = false;
    }
    if (!settings.duplicateDocuments)
        memo.documents = EintragsListe();
    record.SetMemo(*lists, cp1252::Encode(memo.Text(Memo2::Form::Record)));
}

void FensterDoc::PresetAddressNumbers()
{
    QStringList names;
    for (const FensterView::Field& field : m_view->Fields()) {
        if (field.edit->IsAddressNumber() && !names.contains(field.edit->FieldName()))
            names << field.edit->FieldName();
    }
    const bool leadingZeros = ProgramSettings::Current().leadingZeros;
    for (const QString& name : names) {
        dbase::Error error;
        const std::optional<qint64> next = m_table->NextFieldNumber(name, error);
        if (!next) {
            // Without a number tag the field is not proposed; a number that could not be read
            // is said, so that the record is not saved with an empty one unawares.
            if (error.kind == dbase::ErrorKind::NotFound)
                ErrorFeedback(Refusal::NotPossible);
            else if (error.kind == dbase::ErrorKind::Invalid)
                ShowMessageById(text::AddressNumberExhausted);
            else
                ShowMessageById(text::RecordLockedRead);
            break;
        }
        const QString shown = leadingZeros ? QStringLiteral("%1").arg(*next, 9, 10, QChar(u'0'))
                                           : QString::number(*next);
        m_fillingForm = true;
        for (FensterView::Field& field : m_view->Fields()) {
            if (field.edit->IsAddressNumber() && field.edit->FieldName() == name)
                field.edit->SetText(shown);
        }
        m_fillingForm = false;
    }
    if (m_currentNumber)
        m_table->GoToNumber(m_currentNumber);
}

void FensterDoc::ShowAddressNumbersAnew()
{
    const bool leadingZeros = ProgramSettings::Current().leadingZeros;
    if (m_grid)
        m_grid->SetLeadingZeros(leadingZeros);
    // Criteria are the user's search, not a number; a run keeps the form as it is.
    if (m_mode == Mode::Criteria || m_mode == Mode::LongRun)
        return;
    m_fillingForm = true;
    for (FensterView::Field& field : m_view->Fields()) {
        EingabeFeld& edit = *field.edit;
        const auto number = edit.IsAddressNumber() ? CleanAddressNumber(edit.Text()) : std::nullopt;
        if (!number)
            continue;
        const bool stored = edit.Text() == edit.StoredText();
        edit.SetText(AddressNumberText(*number, leadingZeros));
        if (stored)
            edit.StoreText();
    }
    m_fillingForm = false;
}

bool FensterDoc::RefindCurrentRecord(bool withMessages)
{
    if (!m_currentNumber)
        return true;
    dbase::Error error;
    if (m_table->GoToNumber(m_currentNumber, &error))
        return true;
    // What the user typed into a record another user deleted meanwhile is not thrown away.
    const bool keepInput = m_state == State::Edit && m_mode == Mode::Change;
    if (withMessages)
        ReportReadError(error, keepInput);
    // A record that could not be read stays in the form, with whatever was typed into it.
    if (error && error.kind != dbase::ErrorKind::NotFound)
        return false;
    // The record went: show the one that followed it by number, else the last.
    if (!m_table->GoToNumberOrNext(m_currentNumber, true)) {
        m_table->Bottom();
        if (m_table->AtEnd()) {
            if (keepInput) {
                m_currentNumber = 0;
                KeepInputAsNewRecord();
            } else {
                BeginInEmptyFile();
            }
            return false;
        }
        if (!keepInput)
            SetStatusText(0, text::LastRecord);
    }
    if (keepInput) {
        // Cancelling shows the record that took its place.
        m_currentNumber = m_table->CurrentNumber();
        KeepInputAsNewRecord();
        return false;
    }
    ShowRecord(true);
    m_state = State::None;
    EnterBrowseState();
    return false;
}

void FensterDoc::KeepInputAsNewRecord()
{
    // The form keeps the input as a new record: saving stores it anew, cancelling drops it.
    m_mode = Mode::New;
    m_duplicateSource = 0;
    m_newRecordBegun.reset();
    m_status[3] = text::PaneNew;
    SetStatusText(0, text::InputKeptAsNewRecord);
    SetStatusText(2, text::PaneEdit);
    RefreshStatusAndSortMenu();
    emit StateChanged();
    CommandRouter::Instance().ScheduleUpdate();
}

bool FensterDoc::ChangedElsewhere(std::uint32_t recNo, const Datensatzstand& seen)
{
    if (m_table->Table().Go(recNo))
        return false;
    return seen.ChangedIn(m_table->Record());
}

QString FensterDoc::FieldShownAs(int field) const
{
    if (field < 0 || field >= int(m_table->Fields().size()))
        return {};
    const QString name = QString::fromStdString(m_table->Fields()[size_t(field)].name);
    if (name.compare(QLatin1String(SystemFields::kNotes), Qt::CaseInsensitive) == 0)
        return text::BarNotes.Str();
    for (const FensterView::Field& shown : m_view->Fields()) {
        if (shown.edit->IsVisibleInMask() &&
            shown.edit->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return m_view->FieldTitle(*shown.edit);
    }
    return {};
}

bool FensterDoc::QuerySaveRecord(bool ask)
{
    if (m_state != State::Edit || m_mode == Mode::Criteria)
        return true;
    if (!Session::Current().Has(Right::Change) && m_mode != Mode::New && m_mode != Mode::Duplicate)
        return true;
    if (NewRecordUntouched()) {
        // Nothing was entered: there is nothing to keep, and no empty record goes into the file.
        OnRevertRecord();
        return true;
    }
    Answer answer = Answer::Yes;
    if (ask || ProgramSettings::Current().confirmSave) {
        answer =
            ShowMessageById(m_mode == Mode::New || m_mode == Mode::Duplicate ? text::CreateNewRecord
                                                                             : text::SaveChanges,
                            Buttons::YesNoCancel, Icon::Question, Answer::Yes);
    }
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::No) {
        OnRevertRecord();
        return true;
    }
    OnSaveRecord();
    // A record that could not be saved stays in the form, and whatever was to follow waits.
    return m_state != State::Edit;
}

bool FensterDoc::NewRecordWaitsForWholeFile() const
{
    return m_state == State::Edit && (m_mode == Mode::New || m_mode == Mode::Duplicate) &&
           m_table->Table().StatedCount() > m_table->Table().RecCount();
}

bool FensterDoc::RefuseWithoutRight(Right right, const Text& message)
{
    if (m_frame)
        m_frame->RestoreIfMinimised();
    if (!Session::Current().Has(right)) {
        if (m_currentNumber != 0 || right != Right::Add)
            ShowMessageById(message);
        return true;
    }
    if (RefusedOnNetwork()) {
        ShowNetworkRefusal();
        return true;
    }
    return false;
}

bool FensterDoc::RefusedOnNetwork() const
{
    return ProgramSettings::Current().optimise && disk::IsNetworkPath(m_path);
}

void FensterDoc::OnFieldEdited(int index)
{
    if (m_fillingForm || m_mode == Mode::Criteria || BusyState::Instance().IsBusy())
        return;
    if (m_inputRefused) {
        // Said once for the record; what is typed further goes without another message.
        if (m_currentNumber == 0)
            ClearForm(false);
        else
            ShowRecord(false);
        return;
    }
    const bool field = index >= 0 && index < int(m_view->Fields().size());
    if (field)
        m_view->Fields()[size_t(index)].edit->SetChanged(true);
    if (m_state == State::Edit)
        return;
    if (m_currentNumber == 0) {
        // An empty file takes input only through New.
        ShowMessageById(text::EmptyFileNotice);
        ClearForm(true);
        m_inputRefused = true;
        return;
    }
    if (StartsTypedSearch(index)) {
        BeginTypedSearch(index);
        return;
    }
    // A change begun elsewhere while a search is half typed (the wheel over a list box leaves the
    // focus in the search field) ends the search: what was typed there is no value to store.
    if (m_typedSearch)
        EndTypedSearch(true);
    if (RefuseFirstEdit()) {
        ShowRecord(false);
        return;
    }
    m_mode = Mode::Change;
    EnterEditState();
}

bool FensterDoc::StartsTypedSearch(int index) const
{
    // Within a found set a quick-search field is edited like any other: a search from it would
    // leave the set, and the typed text would go at the next move unasked.
    if (index < 0 || index >= int(m_view->Fields().size()) || m_filterOn)
        return false;
    const EingabeFeld& edit = *m_view->Fields()[size_t(index)].edit;
    return edit.IsQuickSearch() && !edit.IsMultiLine() && !edit.IsDateField() &&
           edit.CompanionKind() == EingabeFeld::Companion::None;
}

bool FensterDoc::RefuseFirstEdit()
{
    const bool network = RefusedOnNetwork();
    const bool right = Session::Current().Has(Right::Change);
    if (!network && right && !m_memoUnreadable)
        return false;
    // One message; what is typed further on this record is undone without one.
    if (network)
        ShowNetworkRefusal();
    else if (!right)
        ShowMessageById(text::NotAllowedToChangeTyped);
    else
        RefusedForUnreadableMemo();
    m_inputRefused = true;
    return true;
}

bool FensterDoc::LockedByMask(int index) const
{
    if (index < 0 || index >= int(m_view->Fields().size()))
        return false;
    const FensterView::Field& field = m_view->Fields()[size_t(index)];
    return (field.selector && field.selector->IsReadOnly()) ||
           (field.checkBox && field.checkBox->IsReadOnly());
}

bool FensterDoc::RefusesTyping(int index)
{
    // Asked in the order the first edit is: a record the window will not change takes no key,
    // so that nothing shows behind the refusal and is taken back after it.
    if (m_fillingForm || BusyState::Instance().IsBusy())
        return false;
    const bool locked = LockedByMask(index);
    const auto refuseLocked = [locked] {
        // The record's other fields take their changes: the refusal is said for each try.
        if (locked)
            ShowMessageById(text::NotAllowedToChangeTyped);
        return locked;
    };
    if (m_mode == Mode::Criteria || m_state == State::Edit)
        return refuseLocked();
    if (m_inputRefused)
        return true;
    if (m_currentNumber == 0) {
        // An empty file takes input only through New.
        ShowMessageById(text::EmptyFileNotice);
        m_inputRefused = true;
        return true;
    }
    if (StartsTypedSearch(index))
        return false;
    return RefuseFirstEdit() || refuseLocked();
}

void FensterDoc::OnNewRecord()
{
    // A record is entered and changed in the form.
    if (m_tableMode && !SetTableMode(false, true))
        return;
    if (RefuseWithoutRight(Right::Add, text::NotAllowedToAdd))
        return;
    // The record being edited is saved as what it is: a change stays a change, and a new record
    // begun before is kept.
    if (m_view->isVisible() && !QuerySaveRecord())
        return;
    m_mode = Mode::New;
    m_state = State::None;
    ClearForm(true);
    PresetAddressNumbers();
    m_fillingForm = true;
    for (FensterView::Field& field : m_view->Fields()) {
        if (field.edit->PresetToday())
            field.edit->SetText(LLocale::CurrentDateText());
    }
    m_fillingForm = false;
    m_duplicateSource = 0;
    m_status[3] = text::PaneNew;
    EnterEditState();
    m_view->FocusFirstField();
    m_newRecordBegun = NewRecordAsStored();
}

std::optional<dbase::RecordBuffer> FensterDoc::NewRecordAsStored()
{
    dbase::RecordBuffer& record = m_table->Record();
    const dbase::RecordBuffer shown = record;
    record.Blank();
    std::optional<dbase::RecordBuffer> stored;
    if (StoreFormInRecord())
        stored = record;
    record = shown;
    return stored;
}

bool FensterDoc::NewRecordUntouched()
{
    if (m_mode != Mode::New || !m_newRecordBegun)
        return false;
    for (const FensterView::Field& field : m_view->Fields()) {
        if (field.edit->IsChanged())
            return false;
    }
    // Side bars, pictures, check boxes and lists are seen in what the record would store.
    const std::optional<dbase::RecordBuffer> now = NewRecordAsStored();
    if (!now || now->Raw() != m_newRecordBegun->Raw())
        return false;
    for (int field = 0; field < int(now->Fields().size()); ++field) {
        if (now->PendingMemo(field) != m_newRecordBegun->PendingMemo(field))
            return false;
    }
    return true;
}

void FensterDoc::OnDuplicateRecord()
{
    // A record is entered and changed in the form.
    if (m_tableMode && !SetTableMode(false, true))
        return;
    if (RefuseWithoutRight(Right::Add, text::NotAllowedToAdd))
        return;
    if (!QuerySaveRecord())
        return;
    m_mode = Mode::Duplicate;
    // The side windows show from the start what the copy takes of its source.
    LeaveWhatADuplicateDoesNotTake();
    for (RecordPart* part : m_parts)
        part->ShowRecordPart(*m_table);
    PresetAddressNumbers();
    m_fillingForm = true;
    for (FensterView::Field& field : m_view->Fields()) {
        if (field.edit->PresetToday())
            field.edit->SetText(LLocale::CurrentDateText());
        field.edit->SetChanged(true);
    }
    for (MaskenElement& element : m_view->Elements()) {
        if (element.Kind() == MaskKind::PictureField)
            element.ReleasePicture();
    }
    m_view->update();
    m_fillingForm = false;
    m_state = State::None;
    m_status[3] = text::PaneDuplicate;
    EnterEditState();
}

void FensterDoc::OnChangeRecord()
{
    // A record is entered and changed in the form.
    if (m_tableMode && !SetTableMode(false, true))
        return;
    if (RefuseWithoutRight(Right::Change, text::NotAllowedToChange) ||
        RefusedForUnreadableMemo(true))
        return;
    m_state = State::None;
    m_mode = Mode::Change;
    EnterEditState();
    m_view->FocusFirstField();
}

void FensterDoc::OnSaveRecord()
{
    if (m_state != State::Edit || !m_flags.editing)
        return;
    m_saving = true;
    if (m_mode == Mode::New || m_mode == Mode::Duplicate) {
        const int source = m_mode == Mode::Duplicate ? m_duplicateSource : 0;
        if (CheckFormFields(true) && AppendRecord()) {
            if (source > 0)
                CopySecondaryAddresses(source, m_currentNumber);
            m_table->GoToNumber(m_currentNumber);
            m_state = State::None;
            EnterBrowseState();
            ShowRecord(true);
            m_mode = Mode::Browse;
            m_view->FocusFirstField();
            SetStatusText(0, text::RecordCreated);
        } else if (m_state == State::Edit) {
            SetStatusText(0, text::RecordNotCreated);
            SetStatusText(2, text::PaneEdit);
        }
    } else if (m_mode == Mode::Change) {
        if (!RefindCurrentRecord(true)) {
            m_saving = false;
            return;
        }
        const std::uint32_t recNo = m_table->RecNo();
        bool saved = false;
        bool theirs = false;
        Datensatzstand seen = m_shown;
        for (;;) {
            if (const dbase::Error lock = m_table->Table().LockRecord(recNo)) {
                ShowMessageById(lock.kind == dbase::ErrorKind::Locked ? text::RecordLockedForChange
                                                                      : text::RecordLockFailed);
                break;
            }
            if (ChangedElsewhere(recNo, seen)) {
                // A memo text that cannot be read any more looks changed, but no other user
                // changed it: the save is refused as UpdateRecord would refuse it.
                if (UnreadableMemo(m_table->Record())) {
                    m_table->Table().UnlockRecord(recNo);
                    ReportWriteError(MemoUnreadable(m_table->Table()));
                    break;
                }
                // The question names what the other user changed and what a save would keep of
                // it: the form is put into the record as read now to see what this user changed.
                const Datensatzstand stored = m_table->StandForChange();
                const bool composed = StoreFormInRecord();
                const FremdeAenderung change =
                    composed ? FremdeAenderung::Between(m_shown, stored, m_table->StandForChange())
                             : FremdeAenderung{};
                // The buffer holds the record as stored again, whatever the answer.
                m_table->Table().Go(recNo);
                // Nobody waits on the lock while the user decides.
                m_table->Table().UnlockRecord(recNo);
                if (!composed)
                    break;
                const Answer answer = ShowMessageText(
                    change.Question([this](int field) { return FieldShownAs(field); }),
                    Buttons::YesNoCancel, Icon::Warning, Answer::Cancel);
                if (answer != Answer::Yes) {
                    theirs = answer == Answer::No;
                    break;
                }
                // Saved over the version just seen; one saved since then is asked about again.
                seen = stored;
                continue;
            }
            // The record was read again under the lock: the form's values go over it. The checks
            // may put the form into the record first, so the record as stored is taken now.
            const Datensatzstand stored = m_table->StandForChange();
            saved = CheckFormFields(true) && UpdateRecord(stored);
            m_table->Table().UnlockRecord(recNo);
            break;
        }
        if (theirs && m_table->GoToNumber(m_currentNumber)) {
            m_mode = Mode::Browse;
            m_state = State::None;
            EnterBrowseState();
            ShowRecord(true);
            m_view->FocusFirstField();
            SetStatusText(0, text::RecordNotChanged);
        } else if (saved) {
            m_mode = Mode::Browse;
            m_state = State::None;
            EnterBrowseState();
            ShowRecord(true);
            // The change may take the record out of the found set, or bring others in.
            if (m_filterOn)
                RefreshRecords(true);
            m_view->FocusFirstField();
            SetStatusText(0, text::RecordChanged);
        } else if (m_state == State::Edit) {
            SetStatusText(0, text::RecordNotChanged);
            SetStatusText(2, text::PaneEdit);
        }
    }
    m_saving = false;
    emit StateChanged();
}

void FensterDoc::OnDropFiles(const QPoint& point, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (BusyState::Instance().IsBusy() || m_inputRefused || m_mode == Mode::Criteria) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (!Session::Current().Has(Right::Add)) {
        ShowMessageById(text::NotAllowedToAdd);
        return;
    }
    const bool entering = m_mode == Mode::New || m_mode == Mode::Duplicate;
    if (m_state != State::Edit && !entering && m_currentNumber == 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const LWaitCursor wait;
    const int card = m_view->CurrentCard();
    MaskenElement* target = nullptr;
    for (MaskenElement& element : m_view->Elements()) {
        if (element.Card() == card && element.Kind() == MaskKind::PictureField &&
            element.Rect().contains(point)) {
            target = &element;
            break;
        }
    }
    if (!target)
        return;
    // Every picture field of the same name shows the file, on whatever card it stands.
    target->LoadPicture(paths.first().left(260));
    m_pictureElement = int(target - m_view->Elements().data());
    StoreNewPicturePath();
}

void FensterDoc::CopySecondaryAddresses(int from, int to)
{
    if (!m_secondary || !ProgramSettings::Current().duplicateSecondaryAddresses ||
        !QFileInfo::exists(NebenadressTabelle::PathFor(m_path)))
        return;
    const LWaitCursor wait;
    if (auto secondary = NebenadressTabelle::Open(m_path)) {
        if (secondary->CopyOf(unsigned(from), unsigned(to)))
            ShowMessageById(text::RecordWriteFailed, Buttons::Ok, Icon::Error);
    }
}

void FensterDoc::SetOperationMode(Mode mode)
{
    // Only a run is busy; a search that finds nothing ends its run back in criteria entry.
    const bool run = mode == Mode::LongRun;
    BusyState::Instance().SetBusy(run);
    m_mode = mode;
    if (m_frame)
        m_frame->HoldDuringRun(run);
    emit StateChanged();
}

void FensterDoc::OnRevertRecord()
{
    if (m_state != State::Edit && m_mode != Mode::LongRun)
        return;
    if (m_mode == Mode::Criteria) {
        EndCriteriaEntry(true);
        return;
    }
    const Mode mode = m_mode;
    // A run over the records goes on from where it is; only the form is given back.
    const bool running = BusyState::Instance().IsBusy();
    if (mode == Mode::LongRun && running) {
        if (ShowMessageById(text::CancelAction, Buttons::OkCancel, Icon::Question) ==
            Answer::Cancel)
            return;
        BusyState::Instance().SetBusy(false);
    }
    if (!running) {
        const dbase::Error top = m_table->Top();
        if (!top && m_table->AtEnd()) {
            // The file is empty (perhaps only now): an empty form, nothing to edit.
            m_table->Record().Blank();
            m_mode = Mode::Browse;
            m_state = State::None;
            ClearForm(true);
            EnterBrowseState();
            m_view->FocusFirstField();
            return;
        }
        if (top) {
            RefindCurrentRecord(false);
            return;
        }
        // A record another user deleted meanwhile is reported, and the one after it shown: the
        // input goes.
        m_state = State::None;
        if (!RefindCurrentRecord(true))
            return;
    }
    m_mode = Mode::Browse;
    m_state = State::None;
    EnterBrowseState();
    ShowRecord(true);
    if (mode == Mode::Change)
        SetStatusText(0, text::RecordNotChanged);
    else if (mode == Mode::New || mode == Mode::Duplicate)
        SetStatusText(0, text::RecordNotCreated);
    else if (mode == Mode::Criteria)
        SetStatusText(0, text::SearchCancelled);
    m_view->FocusFirstField();
}
