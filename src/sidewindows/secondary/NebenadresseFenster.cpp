/*
 * Shows the secondary addresses of the record on display as rows in a docked list, with commands
 * to add, change, delete, copy, paste and print them. Install opens and checks the table, builds
 * the bar and adds its commands; the constructor registers the bar with the document as a record
 * part. ShowRecordPart sets m_owner, and Refresh fills m_rows and the list in step, so list row i
 * stands for record number m_rows[i]. Commands go from the selected rows through m_rows to the
 * table, and deleting and pasting end in a Refresh. m_table is null between ReleaseTables and
 * ReopenTables.
 */
#include "sidewindows/secondary/NebenadresseFenster.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/FieldValue.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/table/TabellenModell.h"
#include "foundation/ClipboardKeys.h"
#include "foundation/LWaitCursor.h"
#include "foundation/MenuEntry.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/lists/ColumnProportions.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "resources/commands/SideWindows.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/SideWindows.h"
#include "shell/Session.h"
#include "sidewindows/SideWindowRights.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/secondary/NebenadressTransfer.h"
#include "sidewindows/secondary/NebenadresseDialog.h"

#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace {

// The characters of a usual name ("Andrea Schubert"), which the first column shows whole where
// the bar can hold them.
constexpr int kNameCharacters = 14;

} // namespace

// Members are initialised in their declared order, so m_fields can already read from m_table,
// while the parameter table has been emptied by the move. m_columns counts all columns the mask
// describes, m_fields only the usable ones: an index into m_fields is a list column, and its
// position is the mask's column.
NebenadresseFenster::NebenadresseFenster(FensterDoc& doc, std::unique_ptr<NebenadressTabelle> table,
                                         const NebenadressBeschreibung& description)
    : QDockWidget(description.caption.isEmpty() ? text::SecondaryAddressTitle.Str()
                                                : description.caption,
                  &doc.Frame())
    , m_doc(doc)
    , m_alive(&doc)
    , m_table(std::move(table))
    , m_path(doc.Path())
    , m_caption(windowTitle())
    , m_fields(UsableSecondaryFields(doc.Mask(), description, m_table->Table(),
                                     doc.ProtectionUnlocked()))
    , m_columns(int(description.columns.size()))
    , m_list(new EintragsKatalogListe(this))
    , m_retry(new QTimer(this))
{
    setObjectName(QStringLiteral("Nebenadressen"));
    // A list that another user's run kept from being read is read again shortly, for the
    // record still shown.
    m_retry->setSingleShot(true);
    m_retry->setInterval(TabellenModell::kReadAgainMs);
    // The document may be gone, the table released or another record shown by the time the timer
    // fires. m_alive is tested first because m_doc may not be touched once the document is
    // destroyed. During a busy run the timer starts itself again instead of reading, and a Refresh
    // that meets the lock once more starts it too.
    connect(m_retry, &QTimer::timeout, this, [this] {
        if (!m_alive || !m_table || m_owner <= 0 || m_owner != m_doc.CurrentNumber())
            return;
        if (BusyState::Instance().IsBusy())
            m_retry->start();
        else
            Refresh();
    });
    m_list->setObjectName(QStringLiteral("Nebenadressliste"));
    m_list->SetInPlaceEditing(false);
    m_list->horizontalHeader()->setStretchLastSection(false);
    m_list->SetGridLines(true, true);
    m_list->SetPrintTitles(m_caption);
    m_widths = SecondaryColumnWidths(doc.Path(), description);
    // 0 means that no list width is stored for this file.
    const int listWidth = Settings().Int(u"Nebenadresse", SecondaryListWidthName(m_path), 0);
    // Widths of the mask's own, which no one has set for this list yet.
    bool ownWidths = listWidth == 0;
    // One column that differs from the mask is enough to make the set the user's: with 80 and 120
    // in the mask and 80 and 150 stored, ownWidths becomes false.
    for (size_t at = 0; at < description.columns.size() && at < m_widths.size(); ++at)
        ownWidths = ownWidths && m_widths[at] == description.columns[at].width;
    std::vector<int> shown;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const size_t position = size_t(m_fields[i].position);
        // A check box column takes 35 while the widths are the mask's own. Otherwise a stored
        // width above 0 wins, and without one it is 35 for a check box and the mask's width for
        // the rest. Nothing is shown narrower than 35: a stored 20 becomes 35, a stored 60 stays
        // 60.
        const int width = m_fields[i].checkBox && ownWidths ? 35
                          : position < m_widths.size() && m_widths[position] > 0
                              ? m_widths[position]
                              : (m_fields[i].checkBox ? 35 : m_fields[i].column.width);
        m_list->InsertColumn(int(i), m_fields[i].column.heading, Qt::AlignLeft,
                             std::max(width, 35));
        shown.push_back(std::max(width, 35));
    }
    // The widths follow the bar's width, as the bar follows the window's at any scale; the
    // mask's own share the bar as they are to one another, so that every column shows.
    auto* proportions =
        ownWidths ? ColumnProportions::Proposed(*m_list, *m_list->horizontalHeader(), shown,
                                                kNameCharacters)
                  : new ColumnProportions(*m_list, *m_list->horizontalHeader(), shown, listWidth);
    proportions->OnUserResized([this](const std::vector<int>& widths, int listWidth) {
        StoreColumnWidths(widths, listWidth);
    });
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this,
            &NebenadresseFenster::ShowContextMenu);
    // With exactly one row selected activation changes it, with none or several it starts a new
    // secondary address. Enter goes straight to OnChange, which takes the first selected row.
    connect(m_list, &EintragsKatalogListe::Activated, this, [this] {
        if (m_list->SelectedRows().size() == 1)
            OnChange();
        else
            OnNew();
    });
    connect(m_list, &EintragsKatalogListe::EnterPressed, this, &NebenadresseFenster::OnChange);
    connect(m_list, &EintragsKatalogListe::DeletePressed, this, [this] { DeleteSelected(true); });
    // Rows leave the list as text only with the right to copy; dropped on the form they are
    // deleted after the question.
    m_list->SetDragAllowed([this] { return Usable(); });
    m_list->SetTextAllowed([] { return HasRight(Right::Export); });
    m_list->SetDropOutTarget(&doc.View(), [this] { DeleteSelected(true); });
    // Lets eventFilter see the list's key events before the list itself handles them.
    m_list->installEventFilter(this);
    setWidget(m_list);
    // Registered last, when the list, the fields and the table that the record part's functions
    // use are in place.
    doc.AddRecordPart(this);
}

NebenadresseFenster::~NebenadresseFenster()
{
    // m_alive turns null when the document is destroyed first; m_doc is then a dangling reference
    // and there is nothing left to deregister from.
    if (m_alive)
        m_doc.RemoveRecordPart(this);
}

void NebenadresseFenster::StoreColumnWidths(const std::vector<int>& widths, int listWidth)
{
    // The width the user gives a column is stored at once, for the next opening of the file,
    // and not when the window goes: a program that is ended never gets there. All the widths
    // are written as shown, since the file takes its stored widths only where every column has
    // one; a column the user may not see keeps the width it had.
    for (size_t i = 0; i < m_fields.size() && i < widths.size(); ++i) {
        // widths follows the list's columns, m_widths the mask's. If the mask describes three
        // columns and the second is hidden, the fields have positions 0 and 2, so widths[1] goes
        // to m_widths[2] and m_widths[1] stays as it was.
        const auto position = std::size_t(m_fields[i].position);
        if (position < m_widths.size() && widths[i] > 0)
            m_widths[position] = widths[i];
    }
    Settings settings;
    // The entries are numbered from 1 in the mask's column order, so m_widths[0] is written under
    // the path with ":1".
    for (size_t at = 0; at < m_widths.size(); ++at)
        settings.SetValue(QStringLiteral("Nebenadresse"), m_path + u':' + QString::number(at + 1),
                          m_widths[at]);
    // The constructor reads this value back; once it is not 0, the widths no longer count as the
    // mask's own at the next opening.
    settings.SetValue(QStringLiteral("Nebenadresse"), SecondaryListWidthName(m_path), listWidth);
}

// Each step needs the one before: the table is opened only for a file that has secondary
// addresses, and the description comes from checking that table against the mask. If a step fails,
// the unique_ptr frees the table and no bar is made. The frame is the bar's Qt parent, so the
// caller does not own the returned pointer.
NebenadresseFenster* NebenadresseFenster::Install(FensterDoc& doc)
{
    if (!doc.HasSecondaryAddresses())
        return nullptr;
    std::unique_ptr<NebenadressTabelle> table = NebenadressTabelle::Open(doc.Path());
    if (!table)
        return nullptr;
    const auto description = table->Check(doc.Mask());
    if (!description)
        return nullptr;
    auto* bar = new NebenadresseFenster(doc, std::move(table), *description);
    doc.Frame().AddSideBar(bar);
    bar->InstallCommands();
    return bar;
}

void NebenadresseFenster::ShowRecordPart(AdressTabelle&)
{
    // The same record shown again (after saving or dropping an edit) keeps the secondary
    // address picked in the list, so a command that asked first still finds it.
    std::vector<std::uint32_t> picked;
    // This must be compared before m_owner is overwritten below. The selection is kept as record
    // numbers and not as rows, because rows can shift when the list is read again: if record 57
    // was row 2 and is now row 3, row 3 is selected.
    if (m_owner == m_doc.CurrentNumber()) {
        for (const int row : m_list->SelectedRows()) {
            if (row >= 0 && std::size_t(row) < m_rows.size())
                picked.push_back(m_rows[std::size_t(row)]);
        }
    }
    m_owner = m_doc.CurrentNumber();
    Refresh();
    // A picked record that is no longer among the rows simply drops out of the selection.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (std::find(picked.begin(), picked.end(), m_rows[row]) != picked.end())
            m_list->SelectRow(int(row), true);
    }
}

void NebenadresseFenster::ClearRecordPart()
{
    // With 0 here Usable refuses the commands, and a retry still pending does nothing when it
    // fires.
    m_owner = 0;
    m_rows.clear();
    m_list->DeleteAllItems();
}

void NebenadresseFenster::ReleaseTables()
{
    // The rows go with the table, since they are record numbers in it. m_owner stays set, so
    // Refresh must not run before ReopenTables has succeeded: it would reach through the null
    // m_table. The retry timer checks for that itself.
    m_rows.clear();
    m_list->DeleteAllItems();
    m_table.reset();
}

bool NebenadresseFenster::ReopenTables()
{
    // This only opens the table; the list stays empty until the next Refresh. m_fields keeps the
    // field indexes taken from the first table, so they hold only while the table's layout is
    // unchanged.
    m_table = NebenadressTabelle::Open(m_doc.Path());
    return m_table != nullptr;
}

void NebenadresseFenster::Refresh()
{
    m_rows.clear();
    // Redrawing is off while the rows are replaced. There must be no return before it is switched
    // on again at the end, or the list would stop painting.
    m_list->EnableRedraw(false);
    m_list->DeleteAllItems();
    // Without a wait for the index: another user's long run may hold it for seconds, and the
    // window would not answer meanwhile.
    const dbase::Error read =
        m_owner > 0 ? m_table->RecordsOf(unsigned(m_owner), m_rows, false) : dbase::Error{};
    // An empty list that only could not be read (another user holds the table's index for a
    // long run) says so, and is read again shortly.
    if (read.kind == dbase::ErrorKind::Locked) {
        // The pane's text is remembered at the first failed read only. A second failure in a row
        // would otherwise save the lock message itself as the text to bring back.
        if (!m_paneBefore)
            m_paneBefore = m_doc.StatusText(0);
        m_doc.SetStatusText(0, text::RecordLockedRead);
        m_retry->start();
    } else if (m_paneBefore) {
        // The old text returns only if the lock message still stands in the pane; a text set there
        // since then is left alone. The remembered text is dropped in both cases.
        if (m_doc.StatusText(0) == text::RecordLockedRead.Str())
            m_doc.SetStatusText(0, *m_paneBefore);
        m_paneBefore.reset();
    }
    if (m_owner > 0 && !read) {
        dbase::Table& data = m_table->Table();
        for (std::uint32_t recNo : m_rows) {
            QStringList cells;
            // Go returns an error, so the cells are filled when it reports none. A record that
            // cannot be read still gets a row, without texts, because leaving it out would shift
            // all later rows against m_rows.
            if (!data.Go(recNo)) {
                for (const NebenadressFeld& field : m_fields) {
                    const dbase::Field& definition = data.Fields()[size_t(field.index)];
                    QString shown = FieldValue::Shown(definition, data.Record().Bytes(field.index));
                    if (definition.type == dbase::FieldType::Logical)
                        shown = FieldValue::IsTrue(data.Record().Bytes(field.index))
                                    ? text::LogicalYes.Str().trimmed()
                                    : text::LogicalNo.Str();
                    cells << shown;
                }
            }
            m_list->AddItem(cells);
        }
    }
    m_list->EnableRedraw(true);
}

// The gate for commands that work on the stored record shown. Modes other than New, Duplicate and
// Criteria pass, and m_owner is 0 before the first record is shown and after ClearRecordPart.
bool NebenadresseFenster::Usable() const
{
    const FensterDoc::Mode mode = m_doc.OperationMode();
    return !BusyState::Instance().IsBusy() && mode != FensterDoc::Mode::New &&
           mode != FensterDoc::Mode::Duplicate && mode != FensterDoc::Mode::Criteria && m_owner > 0;
}

void NebenadresseFenster::Reveal()
{
    // ToggleSideBar switches the bar over, so calling it for a visible bar would hide it.
    if (!isVisible())
        m_doc.Frame().ToggleSideBar(this);
}

// Owner and record number are both 0, since criteria belong to no stored address. The true stands
// where MakeDialog passes the protection state; here that state goes to SetCriteriaMode.
NebenadresseDialog* NebenadresseFenster::CreateCriteriaDialog(QWidget* parent)
{
    // A read-only field takes a criterion too; the fields the user may not see are not offered.
    auto* dialog =
        new NebenadresseDialog(*m_table, m_fields, m_columns, m_doc.Path(), 0, 0, true, parent);
    // Deleted at once although it has a parent, which would otherwise keep the unusable dialog
    // until the parent itself goes.
    if (!dialog->IsBuilt()) {
        delete dialog;
        return nullptr;
    }
    dialog->setModal(false);
    dialog->SetCriteriaMode(m_doc.ProtectionUnlocked());
    return dialog;
}

std::unique_ptr<NebenadresseDialog> NebenadresseFenster::MakeDialog(std::uint32_t recNo,
                                                                    QWidget* parent)
{
    auto dialog =
        std::make_unique<NebenadresseDialog>(*m_table, m_fields, m_columns, m_doc.Path(), m_owner,
                                             recNo, m_doc.ProtectionUnlocked(), parent);
    // The number is copied so that the check keeps asking about the address the dialog was made
    // for, even if m_owner changes meanwhile.
    const int owner = m_owner;
    dialog->SetOwnerCheck([this, owner] {
        AdressTabelle* table = m_alive ? m_doc.Table() : nullptr;
        if (!table || !table->IsOpen())
            return NebenadresseDialog::Owner::Unknown;
        dbase::Error error;
        // A failed search has two meanings: with an error set the table could not be searched and
        // the answer is Unknown, without one the number was not found and the address counts as
        // Deleted. A read error is thus not taken for a deletion.
        if (table->GoToNumber(owner, &error))
            return NebenadresseDialog::Owner::Stored;
        return error ? NebenadresseDialog::Owner::Unknown : NebenadresseDialog::Owner::Deleted;
    });
    return dialog;
}

void NebenadresseFenster::RunDialog(std::uint32_t recNo)
{
    const auto dialog = MakeDialog(recNo, window());
    if (dialog->IsBuilt() && dialog->exec() == QDialog::Accepted)
        Refresh();
}

bool NebenadresseFenster::OwnerStoredOrSay()
{
    AdressTabelle* table = m_doc.Table();
    dbase::Error error;
    // The address is looked up in the table anew, because another user can delete it while it is
    // still shown here. As in MakeDialog's check, error tells a failed search from a number that
    // is not there, and it picks the message and the icon.
    if (table && table->IsOpen() && table->GoToNumber(m_owner, &error))
        return true;
    ShowMessageById(error ? text::PositioningError : text::RecordDeletedMeanwhile, Buttons::Ok,
                    error ? Icon::Error : Icon::Warning);
    return false;
}

void NebenadresseFenster::OnNew()
{
    // State and right are checked before Reveal, so a refused command does not open a hidden bar.
    if (!Usable()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (!AllowedOrSay(Right::Add, text::NotAllowedToAdd))
        return;
    Reveal();
    RunDialog(0);
}

void NebenadresseFenster::OnChange()
{
    if (!Usable()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (!AllowedOrSay(Right::Change, text::NotAllowedToChange))
        return;
    // The bar is revealed before the selection is checked, so without a selected row the command
    // is refused but the list is on view.
    Reveal();
    const auto selected = m_list->SelectedRows();
    if (selected.empty() || size_t(selected.front()) >= m_rows.size()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // Only the first selected row is opened, even if several are selected.
    RunDialog(m_rows[size_t(selected.front())]);
}

std::optional<QString> NebenadresseFenster::SelectedRoleText(int role)
{
    const auto selected = m_list->SelectedRows();
    if (selected.empty() || size_t(selected.front()) >= m_rows.size() || !Usable())
        return std::nullopt;
    // The search runs over m_fields, so a role whose field the user may not see gives nothing, as
    // if no field had it.
    const auto field = std::find_if(m_fields.begin(), m_fields.end(), [role](const auto& each) {
        return each.column.role == role && each.index >= 0;
    });
    // Go returns an error when the record cannot be read, which gives nothing as well. On success
    // it leaves the table positioned on that record.
    if (field == m_fields.end() || m_table->Table().Go(m_rows[size_t(selected.front())]))
        return std::nullopt;
    return cp1252::Decode(m_table->Table().Record().Text(field->index)).trimmed();
}

// True means that the deletion was carried out as far as it went, not that every selected row is
// gone: the loop can stop early at a lock or a write error.
bool NebenadresseFenster::DeleteSelected(bool ask)
{
    if (!AllowedOrSay(Right::Delete, text::NotAllowedToDelete))
        return false;
    const auto selected = m_list->SelectedRows();
    if (selected.empty() || !Usable()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    // Cut passes false, since its rows have just been written to the transfer file.
    if (ask && ShowMessageById(text::ReallyDelete, Buttons::YesNo, Icon::Question, Answer::Yes) !=
                   Answer::Yes)
        return false;
    LWaitCursor wait;
    dbase::Table& data = m_table->Table();
    // m_rows is not rebuilt until the Refresh after the loop, so the row indexes stay right while
    // records are being deleted.
    for (int row : selected) {
        if (size_t(row) >= m_rows.size())
            continue;
        const std::uint32_t recNo = m_rows[size_t(row)];
        // LockRecord returns an error when the lock is not obtained, and the loop ends there. With
        // three rows selected and the second locked, the first is deleted and the other two stay.
        if (data.LockRecord(recNo)) {
            ShowMessageById(text::RecordLockedForDelete);
            break;
        }
        // The record is read again under the lock, since the list may be older than the table. One
        // that is already marked as deleted counts as done and is not written again.
        dbase::Error error = data.Go(recNo);
        if (!error && !data.Record().Deleted())
            error = data.Delete();
        // Unlocked before any message, so that other users are not kept waiting while a message
        // box is open.
        data.UnlockRecord(recNo);
        if (error) {
            if (error.kind == dbase::ErrorKind::Damaged)
                ReportWriteError(error);
            else
                ShowMessageById(text::RecordWriteFailed, Buttons::Ok, Icon::Error);
            break;
        }
    }
    Refresh();
    return true;
}

bool NebenadresseFenster::Copy()
{
    // Usable is not asked here: copying only reads the table, so it also works in the modes where
    // changes are refused.
    if (!AllowedOrSay(Right::Export, text::NoRightToExport))
        return false;
    const auto selected = m_list->SelectedRows();
    if (selected.empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    std::vector<std::uint32_t> recNos;
    for (int row : selected) {
        if (size_t(row) < m_rows.size())
            recNos.push_back(m_rows[size_t(row)]);
    }
    LWaitCursor wait;
    // The result matters to Cut, which deletes the rows only if it is true.
    return WriteSecondaryTransfer(TransferFilePath(), m_table->Table(), recNos, m_fields);
}

void NebenadresseFenster::Cut()
{
    // Both rights are checked before anything is written. Otherwise a user who may copy but not
    // delete would replace the transfer file's content and only then be refused.
    if (!HasRight(Right::Delete) || !HasRight(Right::Export)) {
        ShowMessageById(text::NotAllowedToCut);
        return;
    }
    if (Copy())
        DeleteSelected(false);
}

void NebenadresseFenster::Paste()
{
    if (!AllowedOrSay(Right::Add, text::NotAllowedToAdd))
        return;
    if (!Usable()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const auto blocks = ReadSecondaryTransfer(TransferFilePath());
    if (!blocks) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    dbase::Table& data = m_table->Table();
    // Both fields are filled by the paste itself, with a new number and the number of the record
    // shown, so they do not count when the layouts are compared.
    const auto isSystem = [](const QString& name) {
        return name == u"NUMER" || name == u"A_NUMER";
    };
    // Only the first block is compared, and the question comes once, at the first name this table
    // lacks. If the user goes on, values under unknown names are passed over below, because no
    // field matches them.
    if (!blocks->empty()) {
        for (const auto& [name, value] : blocks->front()) {
            if (!isSystem(name) && !data.FieldIndex(name.toStdString())) {
                if (ShowMessageById(text::PasteLayoutDiffers, Buttons::OkCancel, Icon::Question) !=
                    Answer::Ok)
                    return;
                break;
            }
        }
    }
    const auto numberField = data.FieldIndex("NUMER");
    const auto ownerField = data.FieldIndex("A_NUMER");
    // Asked after the layout question, which can stay open long enough for another user to delete
    // the address.
    if (!OwnerStoredOrSay())
        return;
    LWaitCursor wait;
    const QString tablePath = QFile::decodeName(QByteArray::fromStdString(data.Path()));
    int pasted = 0;
    for (const TransferBlock& block : *blocks) {
        // Those pasted before one that finds no room stay, and the user is told so.
        const RecordWriteFailure failure =
            pasted == 0
                ? RecordWriteFailure{.path = tablePath, .kept = text::FileNotChanged}
                : RecordWriteFailure{
                      .path = tablePath,
                      .kept = pasted == 1 ? text::OneSecondaryPastedSoFarKept.Str()
                                          : WithCount(text::SecondaryPastedSoFarKept, pasted),
                      .then = text::SecondaryPasteOnlyTheRest};
        // The order matters: no append is begun without both number fields and room for the
        // record. The loop ends at the first failure, so if the third of five blocks fails, pasted
        // is 2, those two stay and the last two are not tried.
        if (!numberField || !ownerField || !CheckRoomForRecord(failure) ||
            !BeginAppendRecord(data, {}, false))
            break;
        const unsigned number = NextSecondaryNumber(data);
        // Empties the record before it is filled, so a field for which the block has no usable
        // value is stored blank and not with what the buffer held before.
        data.Blank();
        data.Record().SetText(*numberField, SecondaryNumberText(number));
        // Ties the copy to the record shown, whichever address it was copied from: with m_owner 42
        // the field gets the text for 42.
        data.Record().SetText(*ownerField, SecondaryNumberText(unsigned(m_owner)));
        for (const auto& [name, value] : block) {
            // Fields the user may not see take nothing either.
            for (const NebenadressFeld& field : m_fields) {
                // A value is taken only by a field of the same name that the user may see and
                // write.
                if (field.readOnly ||
                    QString::fromStdString(data.Fields()[size_t(field.index)].name) != name)
                    continue;
                if (auto bytes = StoredFromTransfer(data.Fields()[size_t(field.index)], value))
                    data.Record().SetBytes(field.index, *bytes);
            }
        }
        if (!FinishAppendRecord(
                data, true,
                {text::AppendRefusedFileKept.Str(), text::TableIncompleteReorganiseAdvice.Str()},
                failure))
            break;
        // Counted only once the record is completely written, because the next block's failure
        // text tells the user how many were kept.
        ++pasted;
    }
    // Runs after an early end too, so that the records pasted up to then appear.
    Refresh();
}

// Returning true ends the handling of a clipboard key here; other events go on to QDockWidget.
bool NebenadresseFenster::eventFilter(QObject* watched, QEvent* event)
{
    // The secondary addresses' clipboard, not the record's the window has on these keys.
    if (watched == m_list &&
        TakeClipboardKey(
            *event, [this] { Cut(); }, [this] { Copy(); }, [this] { Paste(); }))
        return true;
    return QDockWidget::eventFilter(watched, event);
}

void NebenadresseFenster::Print(bool preview)
{
    // Usable is not needed, since what is printed are the rows already in the list.
    if (!AllowedOrSay(Right::Print, text::NotAllowedToPrint))
        return;
    Reveal();
    if (preview)
        m_list->PrintPreview(m_caption);
    else
        m_list->Print(m_caption);
}

void NebenadresseFenster::InstallCommands()
{
    // The enabled conditions do not replace the checks in the functions themselves, which the
    // list's keys and activation reach without passing through these commands.
    CommandTable& commands = m_doc.Commands();
    const auto usable = [this] { return Usable(); };
    commands.Add(command::NewSecondary,
                 {.run = [this] { OnNew(); }, .enabled = usable, .needs = Right::Add});
    commands.Add(command::ChangeSecondary,
                 {.run = [this] { OnChange(); },
                  .enabled = [this] { return Usable() && m_list->SelectedRows().size() == 1; },
                  .needs = Right::Change});
    commands.Add(command::DeleteSecondary,
                 {.run = [this] { DeleteSelected(true); },
                  .enabled = [this] { return Usable() && !m_list->SelectedRows().empty(); },
                  .needs = Right::Delete});
    // Unlike Usable this ignores the document's mode: a list with rows can be printed in any of
    // them.
    const auto printable = [this] {
        return !BusyState::Instance().IsBusy() && m_list->GetItemCount() > 0;
    };
    commands.Add(command::PreviewSecondary,
                 {.run = [this] { Print(true); }, .enabled = printable, .needs = Right::Print});
    commands.Add(command::PrintSecondary,
                 {.run = [this] { Print(false); }, .enabled = printable, .needs = Right::Print});
    // The entry is named as the bar is, after the mask's secondary address dialog.
    commands.Add(command::ShowSecondaryBar,
                 {.run = [this] { m_doc.Frame().ToggleSideBar(this); },
                  .checked = [this] { return m_doc.Frame().IsSideBarShown(this); },
                  .text = [this] { return windowTitle(); }});
}

void NebenadresseFenster::ShowContextMenu(const QPoint& at)
{
    if (BusyState::Instance().IsBusy())
        return;
    // Selection and row count are taken once, as the menu opens, and decide which entries are
    // enabled.
    const int selected = int(m_list->SelectedRows().size());
    const bool rows = m_list->GetItemCount() > 0;
    QMenu menu(this);
    auto add = [&](const Command& command, bool enabled, auto run) {
        AddMenuEntry(menu, command, enabled, this, run);
    };
    add(command::ListCut, selected > 0 && HasRight(Right::Delete) && HasRight(Right::Export),
        [this] { Cut(); });
    add(command::ListCopy, selected > 0 && HasRight(Right::Export), [this] { Copy(); });
    add(command::ListPaste, Usable() && HasRight(Right::Add), [this] { Paste(); });
    menu.addSeparator();
    add(command::ListSelectAll, rows, [this] { m_list->selectAll(); });
    menu.addSeparator();
    add(command::NewSecondary, Usable() && HasRight(Right::Add), [this] { OnNew(); });
    add(command::ChangeSecondary, Usable() && selected == 1 && HasRight(Right::Change),
        [this] { OnChange(); });
    add(command::DeleteSecondary, Usable() && selected > 0 && HasRight(Right::Delete),
        [this] { DeleteSelected(true); });
    menu.addSeparator();
    add(command::PreviewSecondary, rows && HasRight(Right::Print), [this] { Print(true); });
    add(command::PrintSecondary, rows && HasRight(Right::Print), [this] { Print(false); });
    // Qt gives the position in the viewport's coordinates for scroll areas, so it is mapped from
    // the viewport and not from the list. exec returns only when the menu closes, which is why the
    // menu can be a local variable.
    menu.exec(m_list->viewport()->mapToGlobal(at));
}
