#include "sidewindows/catalogue/EintragsKatalogDialog.h"

#include "addressfile/memo/EintragsListe.h"
#include "foundation/Messages.h"
#include "foundation/MoveRows.h"
#include "foundation/Separators.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/commands/SideWindows.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/Search.h"
#include "resources/texts/SideWindows.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "sidewindows/SideWindowRights.h"
#include "sidewindows/catalogue/EintragEingabeDialog.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/catalogue/EintragsZwischenablage.h"
#include "sidewindows/catalogue/TextTabelle.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <numeric>

EintragsKatalogDialog::EintragsKatalogDialog(const Setup& setup, QWidget* parent)
    : LMenuDialog(setup.dialogId, parent)
    , m_setup(setup)
    , m_list(new EintragsKatalogListe(this))
{
    setWindowTitle(setup.title);
    m_list->InsertColumn(0, setup.column, Qt::AlignLeft, 500);
    m_list->SetEmptyText(text::NoEntriesFound);
    m_list->SetZebraRows(true);
    m_list->SetPrintTitles(setup.title);
    m_list->SetDragAllowed([] { return !BusyState::Instance().IsBusy(); });
    // Rows dragged to another program are copied out of the file.
    m_list->SetTextAllowed([] { return HasRight(Right::Export); });
    Body()->addWidget(m_list);
    connect(m_list, &EintragsKatalogListe::RowsDropped, this,
            [this](std::vector<int> rows, int dropRow) { MoveRowsTo(std::move(rows), dropRow); });
    connect(m_list, &EintragsKatalogListe::RowEdited, this, &EintragsKatalogDialog::OnRowEdited);
    // A rename in place needs the right that the dialog's other changes need, and says so.
    m_list->SetEditAllowed([] { return AllowedOrSay(Right::Change, text::NotAllowedToChange); });
    connect(m_list, &EintragsKatalogListe::DeletePressed, this, [this] { DeleteSelected(true); });
    connect(m_list, &EintragsKatalogListe::EnterPressed, this, [this] { OnChange(); });
    connect(m_list, &EintragsKatalogListe::Activated, this, [this] {
        if (Selected().size() == 1)
            OnChange();
        else
            OnNew();
    });
    // Wide enough for the column beside a vertical scroll bar, so that no horizontal one shows
    // under a list that has nothing more to show.
    resize(520, 420);
    layout()->activate();
    const int needed = m_list->columnWidth(0) + 2 * m_list->frameWidth() +
                       m_list->verticalScrollBar()->sizeHint().width();
    if (needed > m_list->width())
        resize(width() + needed - m_list->width(), height());
}

void EintragsKatalogDialog::Build(QMenu* catalogueMenu)
{
    QMenu* file = catalogueMenu;
    AddOwnCommands(file);
    const size_t own = m_actions.size();
    const auto modified = [this] { return m_modified; };
    const auto printable = [this] { return !m_modified && m_list->GetItemCount() > 0; };
    Add(file, command::CatalogueSave, [this] { OnSave(); }, {.enabled = modified});
    Add(file, command::CatalogueRestore, [this] { OnRestore(); }, {.enabled = modified});
    file->addSeparator();
    Add(file, command::ListPreview, [this] { Print(true); },
        {.enabled = printable, .needs = Right::Print});
    Add(file, command::ListPrint, [this] { Print(false); },
        {.enabled = printable, .needs = Right::Print});
    Add(file, command::PageSetup, [] { CommandRouter::Instance().Trigger(command::PageSetup.id); },
        {.enabled = printable, .needs = Right::Print});
    Add(file, command::PrintSetup,
        [] { CommandRouter::Instance().Trigger(command::PrintSetup.id); });
    Add(nullptr, command::ListPrintDirect, [this] { Print(false, true); },
        {.enabled = printable, .needs = Right::Print});
    file->addSeparator();
    Add(file, command::CatalogueClose, [this] {
        if (OnClose())
            QDialog::reject();
    });

    QMenu* edit = MenuBar()->addMenu(text::MenuEdit);
    const auto one = [this] { return Selected().size() == 1; };
    const auto some = [this] { return !Selected().empty(); };
    Add(edit, command::ListCut, [this] { OnCut(); },
        {.enabled = some, .needs = Right::Delete, .alsoNeeds = Right::Export, .refuse = [] {
             ShowMessageById(text::NotAllowedToCut);
         }});
    Add(edit, command::ListCopy, [this] { OnCopy(); }, {.enabled = some, .needs = Right::Export});
    Add(edit, command::ListPaste, [this] { OnPaste(); }, {.needs = Right::Add});
    edit->addSeparator();
    Add(edit, command::ListSelectAll, [this] { m_list->selectAll(); },
        {.enabled = [this] { return m_list->GetItemCount() > 0; }});
    edit->addSeparator();
    Add(edit, command::ListNew, [this] { OnNew(); }, {.needs = Right::Add});
    Add(edit, command::ListDuplicate, [this] { OnDuplicate(); },
        {.enabled = one, .needs = Right::Add});
    Add(edit, command::ListChange, [this] { OnChange(); },
        {.enabled = one, .needs = Right::Change});
    Add(edit, command::ListDelete, [this] { DeleteSelected(true); },
        {.enabled = some, .needs = Right::Delete});
    ArrangeToolBar(own);
    m_read = Fill();
    if (m_list->GetItemCount() > 0)
        m_list->SelectRow(0);
    m_list->setFocus();
}

void EintragsKatalogDialog::ArrangeToolBar(size_t own)
{
    // Close and the window's own commands | printing | the stored catalogue | the clipboard |
    // the rows. Selecting all has its menu entry and key alone.
    QToolBar* bar = ToolBar();
    const QList<QAction*> tools = bar->actions();
    bar->clear();
    const auto put = [&](QAction* action) {
        if (tools.contains(action))
            bar->addAction(action);
    };
    const auto group = [&](std::initializer_list<const Command*> commands) {
        for (const Command* command : commands) {
            for (const auto& [action, rule] : m_actions) {
                if (action->data().toInt() == command->id)
                    put(action);
            }
        }
    };
    group({&command::CatalogueClose});
    for (size_t i = 0; i < own && i < m_actions.size(); ++i)
        put(m_actions[i].first);
    bar->addSeparator();
    group({&command::ListPrintDirect, &command::ListPreview});
    bar->addSeparator();
    group({&command::CatalogueSave, &command::CatalogueRestore});
    bar->addSeparator();
    group({&command::ListCut, &command::ListCopy, &command::ListPaste});
    bar->addSeparator();
    group({&command::ListNew, &command::ListDuplicate, &command::ListChange, &command::ListDelete});
}

QAction* EintragsKatalogDialog::Add(QMenu* menu, const Command& command, std::function<void()> run,
                                    CommandHandler rule)
{
    // A command takes what is being typed into a row first.
    QAction* action = AddCommand(menu, command, [this, run = std::move(run)] {
        m_list->FinishEdit();
        run();
    });
    // Delete belongs to the list, where the key also works while editing elsewhere is not.
    if (command.id == command::ListDelete.id)
        action->setShortcutContext(Qt::WidgetShortcut);
    CommandRouter::Instance().Guard(action, rule);
    m_actions.emplace_back(action, std::move(rule));
    return action;
}

void EintragsKatalogDialog::UpdateControls()
{
    for (auto& [action, rule] : m_actions)
        action->setEnabled(CommandRouter::Allows(rule));
}

std::vector<int> EintragsKatalogDialog::Selected() const
{
    return m_list->SelectedRows();
}

void EintragsKatalogDialog::SetRows(QStringList rows, std::vector<int> origins, bool modified)
{
    m_rows = std::move(rows);
    m_origins = std::move(origins);
    m_origins.resize(std::size_t(m_rows.size()), -1);
    m_list->EnableRedraw(false);
    m_list->DeleteAllItems();
    for (const QString& row : m_rows)
        m_list->AddItem({Display(row)});
    m_list->EnableRedraw(true);
    m_modified = modified;
    ScheduleUpdate();
}

void EintragsKatalogDialog::SetReadRows(QStringList rows)
{
    std::vector<int> origins(std::size_t(rows.size()));
    std::iota(origins.begin(), origins.end(), 0);
    SetRows(std::move(rows), std::move(origins), false);
}

bool EintragsKatalogDialog::Fill()
{
    // A refused read leaves the list as it was: shown empty, it would pass for the stored
    // catalogue.
    const auto rows = ReadEntries();
    if (!rows)
        return false;
    m_loaded = *rows;
    SetReadRows(*rows);
    return true;
}

int EintragsKatalogDialog::exec()
{
    if (!m_read) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return LMenuDialog::exec();
}

void EintragsKatalogDialog::OnRestore()
{
    // Unsaved edits are only dropped when the user says so.
    if (m_modified && ShowMessageById(text::DiscardChanges, Buttons::YesNo, Icon::Question,
                                      Answer::No) != Answer::Yes)
        return;
    Fill();
}

RecordWriteFailure EintragsKatalogDialog::EntriesKept()
{
    return {.kept = text::CatalogueEntriesKept, .then = text::CatalogueSaveAgain};
}

bool EintragsKatalogDialog::OnSave()
{
    // The table as it is now: what another user saved since the list was read is not written
    // over, but joined with the list. Its lock, held from this read through the write, keeps
    // another save from reading it in between; it is let go while the user is asked about
    // entries both changed, and the answer holds for the table he was shown. Reading makes a
    // table that does not exist.
    // A folder that takes no file has said so while reading, and the list stays as typed.
    if (!QFileInfo::exists(EntriesPath()) && (!ReadEntries() || !QFileInfo::exists(EntriesPath())))
        return false;
    std::vector<ListRow> list;
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        list.push_back({m_rows[row], m_origins[std::size_t(row)]});
    std::optional<QStringList> answered;
    bool mineWins = false;
    for (;;) {
        std::unique_ptr<dbase::Table> lock = LockTextTable(EntriesPath());
        if (!lock)
            return false;
        const std::optional<QStringList> stored = ReadEntries();
        if (!stored)
            return false;
        const MergedRows merged =
            *stored == m_loaded ? MergedRows{m_rows} : MergeRows(m_loaded, list, *stored, mineWins);
        if (!merged.clashes.empty() && answered != stored) {
            lock.reset();
            QStringList lines;
            bool unknown = false;
            for (const RowClash& clash : merged.clashes) {
                const QString maybe = u'„' + clash.maybe.join(text::ClashOrSeparator.Str()) + u'“';
                unknown = unknown || !clash.maybe.isEmpty();
                if (!clash.mine && clash.theirs)
                    lines << text::ClashYouDeleted.Str().arg(clash.read, *clash.theirs);
                else if (!clash.mine)
                    lines << text::ClashYouDeletedOtherUnknown.Str().arg(clash.read, maybe);
                else if (!clash.theirs && !clash.maybe.isEmpty())
                    lines << text::ClashOtherDeletedOrRenamed.Str().arg(clash.read, maybe,
                                                                        *clash.mine);
                else if (!clash.theirs)
                    lines << text::ClashOtherDeleted.Str().arg(clash.read, *clash.mine);
                else
                    lines << text::ClashBothRenamed.Str().arg(clash.read, *clash.theirs,
                                                              *clash.mine);
            }
            if (unknown)
                lines << QString() << text::ClashDeletedOrRenamedNote.Str();
            const Answer answer =
                ShowMessageText(text::CatalogueClashes.Str().arg(lines.join(u'\n')),
                                Buttons::YesNoCancel, Icon::Warning, Answer::Cancel);
            if (answer != Answer::Yes && answer != Answer::No)
                return false;
            mineWins = answer == Answer::Yes;
            answered = stored;
            continue;
        }
        if (!WriteEntries(merged.rows))
            return false;
        // What the next save compares with is what the table now holds, as it is read back.
        m_loaded = ReadEntries().value_or(merged.rows);
        if (m_loaded == m_rows) {
            // The list stays as it is, with its selection.
            m_origins.resize(std::size_t(m_rows.size()));
            std::iota(m_origins.begin(), m_origins.end(), 0);
            m_modified = false;
            ScheduleUpdate();
            return true;
        }
        SetReadRows(m_loaded);
        // The user was asked about the entries both changed; of the rest he is told.
        if (!answered && (merged.added != 0 || merged.removed != 0))
            ShowMessageById(text::CatalogueJoinedWithOthers, Buttons::Ok, Icon::Information);
        return true;
    }
}

int EintragsKatalogDialog::FindRow(const QString& text, int except) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (row != except && m_rows[row].compare(text, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

std::optional<QString> EintragsKatalogDialog::AskText(const QString& title, const QString& preset)
{
    EintragEingabeDialog dialog({.title = title,
                                 .text = preset,
                                 .maxLength = m_setup.maxLength,
                                 .multiLine = m_setup.multiLine,
                                 .missing = m_setup.missing,
                                 .tooLong = m_setup.tooLong},
                                this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Clean(dialog.Result());
}

void EintragsKatalogDialog::AddAsked(const QString& title, const QString& preset)
{
    if (!AllowedOrSay(Right::Add, text::NotAllowedToAdd))
        return;
    const auto text = AskText(title, preset);
    if (!text)
        return;
    // A duplicate must differ from its model; no text may stand twice, whatever its case.
    if (text->isEmpty() || (!preset.isEmpty() && *text == preset) || FindRow(*text) >= 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    QStringList rows = m_rows;
    rows.append(*text);
    SetRows(rows, m_origins, true);
    m_list->SelectRow(int(rows.size()) - 1);
}

void EintragsKatalogDialog::OnNew()
{
    AddAsked(m_setup.newTitle, {});
}

void EintragsKatalogDialog::OnDuplicate()
{
    const auto selected = Selected();
    if (selected.size() != 1) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    AddAsked(m_setup.duplicateTitle, m_rows[selected.front()]);
}

void EintragsKatalogDialog::OnChange()
{
    const auto selected = Selected();
    if (selected.size() != 1) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (!AllowedOrSay(Right::Change, text::NotAllowedToChange))
        return;
    const int row = selected.front();
    const auto text = AskText(m_setup.changeTitle, m_rows[row]);
    if (!text || *text == m_rows[row])
        return;
    // Only another row counts: a change of case alone is taken.
    if (text->isEmpty() || FindRow(*text, row) >= 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    QStringList rows = m_rows;
    rows[row] = *text;
    SetRows(rows, m_origins, true);
    m_list->SelectRow(row);
}

void EintragsKatalogDialog::DeleteSelected(bool ask)
{
    if (!AllowedOrSay(Right::Delete, text::NotAllowedToDelete))
        return;
    std::vector<int> selected = Selected();
    if (selected.empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (ask && ShowMessageById(text::ReallyDelete, Buttons::YesNo, Icon::Question, Answer::Yes) !=
                   Answer::Yes)
        return;
    // By index: equal texts in other rows stay.
    QStringList rows = m_rows;
    std::vector<int> origins = m_origins;
    std::sort(selected.rbegin(), selected.rend());
    for (int row : selected) {
        rows.removeAt(row);
        origins.erase(origins.begin() + row);
    }
    SetRows(rows, std::move(origins), true);
}

bool EintragsKatalogDialog::OnCopy()
{
    QStringList texts;
    for (int row : Selected())
        texts << m_rows[row];
    return CopyEntries(texts);
}

void EintragsKatalogDialog::OnCut()
{
    if (Selected().empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (MayCutEntries() && OnCopy())
        DeleteSelected(false);
}

void EintragsKatalogDialog::OnPaste()
{
    if (!AllowedOrSay(Right::Add, text::NotAllowedToAdd))
        return;
    const auto pieces = PastedEntries();
    if (!pieces)
        return;
    QStringList rows = m_rows;
    for (const QString& pasted : *pieces) {
        const QString piece = Clean(pasted);
        if (piece.isEmpty())
            continue;
        bool present = false;
        for (const QString& row : rows)
            present = present || row.compare(piece, Qt::CaseInsensitive) == 0;
        if (!present)
            rows.append(piece);
    }
    if (rows.size() != m_rows.size())
        SetRows(rows, m_origins, true);
}

void EintragsKatalogDialog::MoveRowsTo(std::vector<int> rows, int dropRow)
{
    // A new order is a change of the catalogue, which saving writes to its file.
    if (rows.empty() || !AllowedOrSay(Right::Change, text::NotAllowedToChange))
        return;
    // The origins go along: the rows are moved as their places, then read back.
    QStringList places;
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        places << QString::number(row);
    QStringList moved;
    std::vector<int> origins;
    for (const QString& place : MoveRows(places, std::move(rows), dropRow)) {
        moved << m_rows[place.toInt()];
        origins.push_back(m_origins[place.toUInt()]);
    }
    SetRows(moved, std::move(origins), true);
}

QString EintragsKatalogDialog::Clean(const QString& text) const
{
    // Characters 28, 30 and 31 separate the lists the entries end up in.
    QString clean = text;
    clean.remove(QChar(28)).remove(QChar(30)).remove(QChar(31));
    return FitToStoredLength(clean.trimmed(), m_setup.maxLength).trimmed();
}

void EintragsKatalogDialog::OnRowEdited(int row, const QString& typed)
{
    if (row < 0 || row >= m_rows.size() || !HasRight(Right::Change))
        return;
    // A text with line breaks or tabs is changed in its dialog, where they show as they are.
    if (m_setup.multiLine && (m_rows[row].contains(u'\n') || m_rows[row].contains(u'\t'))) {
        m_list->SelectRow(row);
        OnChange();
        return;
    }
    QString text = WithoutTrailingWhite(typed);
    if (text.isEmpty() || text == m_rows[row])
        return;
    if (const QString fitting = FitToStoredLength(text, m_setup.maxLength);
        fitting.size() < text.size()) {
        if (ShowMessageById(m_setup.tooLong, Buttons::YesNo, Icon::Question, Answer::Yes) !=
            Answer::Yes)
            return;
        text = fitting;
    }
    text = Clean(text);
    if (text.isEmpty() || text == m_rows[row] || FindRow(text) >= 0)
        return;
    QStringList rows = m_rows;
    rows[row] = text;
    SetRows(rows, m_origins, true);
    m_list->SelectRow(row);
}

void EintragsKatalogDialog::Print(bool preview, bool withoutDialog)
{
    if (!AllowedOrSay(Right::Print, text::NotAllowedToPrint))
        return;
    if (preview)
        m_list->PrintPreview(m_setup.title);
    else
        m_list->Print(m_setup.title, withoutDialog);
}

bool EintragsKatalogDialog::OnClose()
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    if (!m_modified)
        return true;
    switch (ShowMessageById(text::SaveChanges, Buttons::YesNoCancel, Icon::Question, Answer::Yes)) {
    case Answer::Yes:
        // A failed save keeps the window and its changes.
        return OnSave();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

void EintragsKatalogDialog::reject()
{
    // Escape is the close command: changes not yet saved are asked about, never dropped.
    if (OnClose())
        QDialog::reject();
}

void EintragsKatalogDialog::closeEvent(QCloseEvent* event)
{
    if (!OnClose()) {
        event->ignore();
        return;
    }
    LMenuDialog::closeEvent(event);
}
