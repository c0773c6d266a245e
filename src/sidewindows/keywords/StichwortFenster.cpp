/*
 * Shows the keywords of the current record as a one-column list and turns what the user does there
 * into a StichwortAenderung. Paste, drag, in-place edit and direct deletion go through Apply() to
 * the record shown; the keyword dialog goes on to ApplyToRange() when the record is a stored one.
 * m_keywords is what the list displays: for a stored record a copy that Reload() reads again after
 * a change, for a record being entered the only place the keywords exist until StoreRecordPart()
 * hands them to the save. While search criteria are entered the list holds the catalogue instead,
 * and the keyword dialog and the context menu are refused.
 */
#include "sidewindows/keywords/StichwortFenster.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/keywords/StichwortKatalog.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/MarkedRecords.h"
#include "foundation/ClipboardKeys.h"
#include "foundation/LWaitCursor.h"
#include "foundation/MenuEntry.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/Separators.h"
#include "foundation/progress/BusyState.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/SideWindows.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/SideWindows.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"
#include "sidewindows/CriteriaCatalogue.h"
#include "sidewindows/Memo2Puffer.h"
#include "sidewindows/RecordBarState.h"
#include "sidewindows/SideWindowRights.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/catalogue/EintragsZwischenablage.h"
#include "sidewindows/keywords/StichwortKatalogDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

StichwortFenster::StichwortFenster(FensterDoc& doc)
    : QDockWidget(text::BarKeywords, &doc.Frame())
    , m_doc(doc)
    , m_alive(&doc)
    , m_list(new EintragsKatalogListe(this))
{
    setObjectName(QStringLiteral("Stichwoerter"));
    m_list->setObjectName(QStringLiteral("Stichwortliste"));
    m_list->InsertColumn(0, text::KeywordColumn, Qt::AlignLeft, 160);
    m_list->SetGridLines(true, false);
    // One column of keywords needs no heading; it is as wide as the list beside its vertical
    // scroll bar, at any width of the bar, and a long keyword is cut short at its end.
    m_list->horizontalHeader()->hide();
    m_list->FitColumnsToWidth({}, 0);
    m_list->SetPrintTitles(text::BarKeywords);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key events of the list pass through eventFilter() first, which is how the clipboard keys
    // reach the keywords.
    m_list->installEventFilter(this);
    m_list->SetDragAllowed([this] { return MayWrite(); });
    m_list->SetTextAllowed([] { return HasRight(Right::Export); });
    // Keywords dragged out of the list onto the form are deleted, after the question.
    m_list->SetDropOutTarget(&doc.View(), [this] { DeleteSelected(true); });
    setWidget(m_list);
    connect(
        m_list, &EintragsKatalogListe::RowsDropped, this,
        [this](std::vector<int> rows, int dropRow) {
            // The rows are turned into keyword texts at once, because the change is applied to the
            // list as read again under the lock, where the row numbers of this display need not
            // fit any more.
            QStringList moved;
            for (int row : rows)
                moved << m_list->GetItemText(row, 0);
            Apply({.art = StichwortAenderung::Art::Reorder, .keywords = moved, .dropRow = dropRow},
                  false);
        });
    connect(m_list, &EintragsKatalogListe::DeletePressed, this, [this] { DeleteSelected(true); });
    connect(m_list, &EintragsKatalogListe::RowEdited, this, &StichwortFenster::OnRowEdited);
    m_list->SetEditAllowed([this] {
        // A record that takes no change (no right to change, an unreadable memo, a network drive
        // with optimised access) takes no renamed keyword: the editor does not open to show what
        // would not be stored, and the user is told as the form tells it, once for the record.
        if (m_doc.RefusesTyping(-1))
            return false;
        // A record being entered takes a rename only with the right to change, too.
        return AllowedOrSay(Right::Change, text::NotAllowedToChange);
    });
    connect(m_list, &EintragsKatalogListe::EnterPressed, this,
            [this] { RunKeywordDialog(StichwortDatenbereichDialog::Art::Change); });
    // Activating with exactly one keyword selected changes that keyword; with none or several
    // selected it asks for a new one.
    connect(m_list, &EintragsKatalogListe::Activated, this, [this] {
        RunKeywordDialog(SelectedKeywords().size() == 1 ? StichwortDatenbereichDialog::Art::Change
                                                        : StichwortDatenbereichDialog::Art::New);
    });
    connect(m_list, &QWidget::customContextMenuRequested, this, &StichwortFenster::ShowContextMenu);
    ReloadOnCriteriaEntry(doc, this, [this] { Reload(); });
    // From here on the document calls the RecordPart methods of this bar, so the list has to be
    // set up before; the destructor takes the registration back.
    doc.AddRecordPart(this);
}

StichwortFenster::~StichwortFenster()
{
    // m_doc is a plain reference and would dangle if the document went first. The QPointer is null
    // by then, and there is nothing left to unregister from.
    if (m_alive)
        m_doc.RemoveRecordPart(this);
}

StichwortFenster* StichwortFenster::Install(FensterDoc& doc)
{
    // The frame is the parent and so owns the bar; callers must not delete the pointer returned.
    auto* bar = new StichwortFenster(doc);
    doc.Frame().AddSideBar(bar);
    bar->InstallCommands();
    return bar;
}

bool StichwortFenster::Entering() const
{
    return EnteringRecord(m_doc);
}

bool StichwortFenster::MayWrite() const
{
    return RecordBarMayWrite(m_doc);
}

QStringList StichwortFenster::SelectedKeywords() const
{
    QStringList keywords;
    for (int row : m_list->SelectedRows())
        keywords << m_list->GetItemText(row, 0);
    return keywords;
}

void StichwortFenster::SelectKeywords(const QStringList& keywords)
{
    // The old selection has to go first, since the loop only ever adds rows to it.
    m_list->clearSelection();
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        if (keywords.contains(m_list->GetItemText(row, 0), Qt::CaseInsensitive))
            m_list->SelectRow(row, true);
    }
}

// Rebuilds the rows from m_keywords in stored order, so that row n shows entry n. It has to follow
// every assignment to m_keywords, or the selection would be read from outdated texts.
void StichwortFenster::Fill()
{
    m_list->EnableRedraw(false);
    m_list->DeleteAllItems();
    for (const QString& keyword : m_keywords.Entries())
        m_list->AddItem({keyword});
    m_list->EnableRedraw(true);
}

// Expects the table to stand on the record to be shown; Reload() moves it there before calling.
void StichwortFenster::ShowRecordPart(AdressTabelle& table)
{
    m_keywords = BufferedMemo2(table).keywords;
    Fill();
}

// Without a record the list is empty, except in criteria mode, where the catalogue is offered. The
// calls between this method and Reload() cannot go round in circles: this one calls Reload() only
// in criteria mode, and Reload() calls back only outside it.
void StichwortFenster::ClearRecordPart()
{
    if (m_doc.OperationMode() == FensterDoc::Mode::Criteria) {
        Reload();
        return;
    }
    m_keywords = {};
    Fill();
}

bool StichwortFenster::StoreRecordPart(AdressTabelle& table)
{
    // A stored record's keywords are written when they change, under its lock; only a record
    // being entered takes them with the save.
    if (!Entering())
        return true;
    // Only the keyword list is replaced; the other contents of the MEMO2 stay as they are in the
    // buffer.
    return ChangeBufferedMemo2(table, [this](Memo2& stored) { stored.keywords = m_keywords; });
}

void StichwortFenster::Reveal()
{
    // The frame offers a toggle, which would hide a bar that is already visible, hence the test.
    if (!isVisible())
        m_doc.Frame().ToggleSideBar(this);
}

void StichwortFenster::Reload()
{
    if (m_doc.OperationMode() == FensterDoc::Mode::Criteria) {
        const auto catalogue = StichwortKatalog::Open(m_doc.Path());
        // A catalogue that cannot be opened gives an empty list, not an error.
        m_keywords = EintragsListe(catalogue ? catalogue->Entries() : QStringList());
        Fill();
        return;
    }
    AdressTabelle& table = *m_doc.Table();
    // The number 0 means that no record is shown. A record that can no longer be found is treated
    // the same way, so the bar does not keep showing keywords of a record that is gone.
    if (m_doc.CurrentNumber() == 0 || !table.GoToNumber(m_doc.CurrentNumber())) {
        ClearRecordPart();
        return;
    }
    ShowRecordPart(table);
}

// Checks the permissions, then writes the catalogue, then the record. A failure in the catalogue
// therefore leaves the record untouched, while a failure in the record leaves the new keywords in
// the catalogue. False is also the result when the record's list stays the same, for instance when
// every keyword to add is there already.
bool StichwortFenster::Apply(const StichwortAenderung& change, bool toCatalogue)
{
    if (!MayWrite()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    // Every change of a stored record's keywords is a change of the record.
    if (!Entering() && !AllowedOrSay(Right::Change, text::NotAllowedToChange))
        return false;
    LWaitCursor wait;
    if (toCatalogue) {
        auto catalogue = StichwortKatalog::Open(m_doc.Path());
        if (!catalogue)
            return false;
        // A rename brings in only the new name; the old one is not taken out of the catalogue, as
        // other records may still use it.
        QStringList added = change.art == StichwortAenderung::Art::Rename
                                ? QStringList{change.renameTo}
                                : change.keywords;
        for (const QString& keyword : added) {
            if (!keyword.isEmpty() && !catalogue->Add(keyword))
                return false;
        }
        if (!catalogue->Close())
            return false;
    }
    // Nothing is written for a record being entered: the change stays in m_keywords, and
    // StoreRecordPart() passes it on with the save.
    if (Entering()) {
        const bool changed = change.Apply(m_keywords);
        Fill();
        return changed;
    }
    // The table may stand on another record by now. It has to be on the current one before RecNo()
    // is read below, or the change would go to the wrong record.
    if (!m_doc.RefindCurrentRecord(true))
        return false;
    AdressTabelle& table = *m_doc.Table();
    const MemoAenderung done = ChangeKeywordsOf(table, table.RecNo(), change, Memo2::Form::Record);
    // What is shown is always what the file holds, also after a failed write.
    Reload();
    return done == MemoAenderung::Changed;
}

std::optional<RecordRange> StichwortFenster::RangeFor(Datenbereich choice)
{
    return RangeOf(m_doc, choice);
}

void StichwortFenster::ApplyToRange(const StichwortAenderung& change, const RecordRange& range,
                                    const QString& title, const QString& label)
{
    if (range.Empty()) {
        ShowMessageById(text::FileIsEmpty);
        return;
    }
    const StichwortLauf run =
        ChangeKeywordsInRange(*m_doc.Table(), range, change, Memo2::Form::Range,
                              Session::Current().UserName(), title, label, window());
    // A run that was stopped has still changed some records, so the message gives the number
    // written until then. Otherwise the user is told which records were passed over.
    if (run.cancelled || run.failed)
        ShowMessageText(WithCount(text::RangeRunStopped, run.written), Buttons::Ok, Icon::Warning);
    else
        m_doc.TellLeftOut(run.leftOut, run.written, range.Count());
    // Outside the edit state the whole record is shown again, as the run may have changed more of
    // it than its keywords, such as the stamp. While it is being edited, or when it cannot be
    // found, only this bar is read again.
    if (m_doc.EditState() != FensterDoc::State::Edit && m_doc.CurrentNumber() != 0 &&
        m_doc.Table()->GoToNumber(m_doc.CurrentNumber()))
        m_doc.ShowRecord(false);
    else
        Reload();
}

// Tests the right, then the state of the window, then the selection and the record, and only then
// asks the user. A record being entered takes the change through Apply(); for stored records the
// range chosen in the dialog decides.
void StichwortFenster::RunKeywordDialog(StichwortDatenbereichDialog::Art art)
{
    using Art = StichwortDatenbereichDialog::Art;
    if (art == Art::New && !AllowedOrSay(Right::Add, text::NotAllowedToAdd))
        return;
    if (art == Art::Change && !AllowedOrSay(Right::Change, text::NotAllowedToChange))
        return;
    if (art == Art::Delete && !AllowedOrSay(Right::Delete, text::NotAllowedToDelete))
        return;
    Reveal();
    m_doc.Frame().RestoreIfMinimised();
    if (BusyState::Instance().IsBusy() || m_doc.OperationMode() == FensterDoc::Mode::Criteria) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const QStringList preset = SelectedKeywords();
    if (art != Art::New && preset.isEmpty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (!Entering()) {
        if (m_doc.CurrentNumber() == 0) {
            ShowMessageById(text::EmptyFileNotice);
            return;
        }
        // The right to add or delete is not enough here, because any change of a stored record's
        // keywords is a change of the record.
        if (!HasRight(Right::Change))
            return;
        if (!m_doc.RefindCurrentRecord(true))
            return;
    }
    // The catalogue is read and closed before the dialog opens, so it is not held open while the
    // user decides. If it cannot be opened, the dialog comes up without suggestions.
    QStringList catalogue;
    {
        LWaitCursor wait;
        auto opened = StichwortKatalog::Open(m_doc.Path());
        if (opened) {
            catalogue = opened->Entries();
            opened->Close();
        }
    }
    const int marked = MarkedCount(m_doc);
    // The marked rows alone decide about tableMode: 3 marked rows give true and 3, none gives
    // false and 0.
    const DatenbereichLage lage{.enteringRecord = Entering(),
                                .tableMode = marked > 0,
                                .markedRows = marked,
                                .filterOn = !m_doc.FoundRecords().empty()};
    StichwortDatenbereichDialog dialog(art, lage, catalogue, preset, window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    StichwortAenderung change;
    QString title, label;
    switch (art) {
    case Art::New:
        change = {.art = StichwortAenderung::Art::Add, .keywords = {dialog.Keyword()}};
        title = text::KeywordNew;
        label = text::KeywordsCreatedSoFar;
        break;
    case Art::Change:
        // Only the first selected keyword is renamed. The Enter key can lead here with several
        // selected, unlike the menu command, which wants exactly one.
        change = {.art = StichwortAenderung::Art::Rename,
                  .keywords = {preset.first()},
                  .renameTo = dialog.Keyword()};
        title = text::KeywordChange;
        label = text::KeywordsChangedSoFar;
        break;
    case Art::Delete:
        // The keywords come from the selection, since the dialog's Keyword() is empty for a
        // deletion.
        change = {.art = StichwortAenderung::Art::Remove, .keywords = preset};
        title = text::KeywordDelete;
        label = text::DeletedSoFar;
        break;
    }
    if (Entering()) {
        // Apply() also adds the new keyword to the catalogue here, so this path must return before
        // the catalogue step at the end.
        Apply(change, art != Art::Delete);
        return;
    }
    const auto range = RangeFor(dialog.Choice());
    if (!range)
        return;
    ApplyToRange(change, *range, title, label);
    // ApplyToRange() does not touch the catalogue, so a new or renamed keyword is added to it
    // here, after the run.
    if (art != Art::Delete) {
        if (auto catalogueFile = StichwortKatalog::Open(m_doc.Path())) {
            catalogueFile->Add(art == Art::New ? change.keywords.first() : change.renameTo);
            catalogueFile->Close();
        }
    }
}

// Deletes from the record shown only, and not from the catalogue. Cut() passes false for ask, as
// its keywords are on the clipboard already.
void StichwortFenster::DeleteSelected(bool ask)
{
    if (!AllowedOrSay(Right::Delete, text::NotAllowedToDelete))
        return;
    const QStringList selected = SelectedKeywords();
    if (selected.isEmpty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (ask && ShowMessageById(text::ReallyDelete, Buttons::YesNo, Icon::Question, Answer::Yes) !=
                   Answer::Yes)
        return;
    Apply({.art = StichwortAenderung::Art::Remove, .keywords = selected}, false);
}

void StichwortFenster::Copy()
{
    CopyEntries(SelectedKeywords());
}

void StichwortFenster::Cut()
{
    if (!MayCutEntries())
        return;
    if (SelectedKeywords().isEmpty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The keywords are removed only once the copy has succeeded, or a failed copy would lose them.
    if (CopyEntries(SelectedKeywords()))
        DeleteSelected(false);
}

void StichwortFenster::Paste()
{
    if (!AllowedOrSay(Right::Add, text::NotAllowedToAdd))
        return;
    const auto pieces = PastedEntries();
    if (!pieces)
        return;
    QStringList keywords;
    for (const QString& piece : *pieces) {
        // Duplicates are looked for after the clean-up, since two pieces that differ only after
        // the 50th character become the same keyword. The comparison respects case, so "Golf" and
        // "golf" both go on to the change.
        const QString keyword = StorableKeyword(piece);
        if (!keyword.isEmpty() && !keywords.contains(keyword))
            keywords << keyword;
    }
    if (keywords.isEmpty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    Apply({.art = StichwortAenderung::Art::Add, .keywords = keywords}, true);
}

void StichwortFenster::OnRowEdited(int row, const QString& typed)
{
    if (row < 0 || row >= m_list->GetItemCount() || !HasRight(Right::Change))
        return;
    // The rename finds the keyword by its text, so the list must still hold the old text when this
    // is called.
    const QString old = m_list->GetItemText(row, 0);
    QString text = WithoutTrailingWhite(typed);
    if (text == old)
        return;
    if (CleanKeyword(text).size() > StichwortLaenge &&
        ShowMessageById(text::KeywordTooLong, Buttons::YesNo, Icon::Question, Answer::Yes) !=
            Answer::Yes)
        return;
    text = StorableKeyword(text);
    // The clean-up can lead back to the old keyword: 3 characters typed after one of 50 are cut
    // off again, and there is nothing to rename.
    if (text.isEmpty() || text == old)
        return;
    Apply({.art = StichwortAenderung::Art::Rename, .keywords = {old}, .renameTo = text}, true);
}

void StichwortFenster::OnCatalogue()
{
    StichwortKatalogDialog dialog(m_doc, *this, window());
    dialog.exec();
}

void StichwortFenster::InstallCommands()
{
    using Art = StichwortDatenbereichDialog::Art;
    CommandTable& commands = m_doc.Commands();
    const auto usable = [this] {
        return !BusyState::Instance().IsBusy() &&
               m_doc.OperationMode() != FensterDoc::Mode::Criteria;
    };
    commands.Add(
        command::NewKeyword,
        {.run = [this] { RunKeywordDialog(Art::New); }, .enabled = usable, .needs = Right::Add});
    // The lambdas outlive this method, so they take their own copy of usable; a reference to the
    // local would dangle.
    commands.Add(command::ChangeKeyword,
                 {.run = [this] { RunKeywordDialog(Art::Change); },
                  .enabled = [=, this] { return usable() && SelectedKeywords().size() == 1; },
                  .needs = Right::Change});
    commands.Add(command::DeleteKeyword,
                 {.run = [this] { RunKeywordDialog(Art::Delete); },
                  .enabled = [=, this] { return usable() && !SelectedKeywords().isEmpty(); },
                  .needs = Right::Delete});
    commands.Add(command::KeywordCatalog, {.run = [this] { OnCatalogue(); }, .enabled = usable});
    commands.Add(command::ViewKeywords,
                 {.run = [this] { m_doc.Frame().ToggleSideBar(this); },
                  .checked = [this] { return m_doc.Frame().IsSideBarShown(this); }});
}

// Returning true ends the handling of the key, so it does not reach the window as well. In
// criteria mode the keys pass through, because the list then shows the catalogue and not a
// record's keywords.
bool StichwortFenster::eventFilter(QObject* watched, QEvent* event)
{
    // The keywords' clipboard, not the record's the window has on these keys.
    if (watched == m_list && m_doc.OperationMode() != FensterDoc::Mode::Criteria &&
        TakeClipboardKey(
            *event, [this] { Cut(); }, [this] { Copy(); }, [this] { Paste(); }))
        return true;
    return QDockWidget::eventFilter(watched, event);
}

void StichwortFenster::ShowContextMenu(const QPoint& at)
{
    if (BusyState::Instance().IsBusy() || m_doc.OperationMode() == FensterDoc::Mode::Criteria)
        return;
    using Art = StichwortDatenbereichDialog::Art;
    const int selected = int(SelectedKeywords().size());
    QMenu menu(this);
    auto add = [&](const Command& command, bool enabled, auto run) {
        AddMenuEntry(menu, command, enabled, this, run);
    };
    add(command::ListCut, selected > 0 && HasRight(Right::Delete) && HasRight(Right::Export),
        [this] { Cut(); });
    add(command::ListCopy, selected > 0 && HasRight(Right::Export), [this] { Copy(); });
    // Looks at the first character only, to decide whether the entry is offered; Paste() examines
    // the clipboard through PastedEntries() and may still refuse.
    add(command::ListPaste,
        HasRight(Right::Add) && QApplication::clipboard()->text().startsWith(u'S'),
        [this] { Paste(); });
    menu.addSeparator();
    add(command::ListSelectAll, m_list->GetItemCount() > 0, [this] { m_list->selectAll(); });
    menu.addSeparator();
    add(command::NewKeyword, HasRight(Right::Add), [this] { RunKeywordDialog(Art::New); });
    add(command::ChangeKeyword, selected == 1 && HasRight(Right::Change),
        [this] { RunKeywordDialog(Art::Change); });
    // Unlike the menu command of the same name, this deletes from the record shown after a plain
    // question, without asking for a range.
    add(command::DeleteKeyword, selected > 0 && HasRight(Right::Delete),
        [this] { DeleteSelected(true); });
    menu.addSeparator();
    add(command::KeywordCatalog, true, [this] { OnCatalogue(); });
    // The position arrives in coordinates of the viewport, not of the list widget, so it is mapped
    // from there.
    menu.exec(m_list->viewport()->mapToGlobal(at));
}
