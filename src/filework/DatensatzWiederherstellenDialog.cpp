/*
 * Shows the deleted records of an address file in a sortable list and restores the rows the user
 * selects. OnRestoreDeleted reads the list once to turn away a file without deleted records, then
 * opens the dialog, whose constructor has FillList read it again. accept() collects the record
 * numbers kept in the rows, asks for disk room and confirmation, locks the table, runs the restore
 * and reports the result. The table's position moves while records are read, so an exit that
 * restored nothing finds the window's current record again. m_running spans the restore and keeps
 * reject() from closing the dialog under it.
 */
#include "filework/DatensatzWiederherstellenDialog.h"

#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "filework/Nacharbeit.h"
#include "foundation/GermanText.h"
#include "foundation/LString.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/Sentences.h"
#include "foundation/controls/lists/ColumnProportions.h"
#include "foundation/progress/BusyState.h"
#include "platform/DiskSpace.h"
#include "platform/Settings.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/FileWork.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kDialogId = 697;
constexpr int kDefaultWidths[] = {60, 250, 170, 170};

// Column 0 shows a grouped number as text, which would sort 10 before 2; the plain number under
// Qt::UserRole + 1 puts 2 first. The other columns compare as text by the rules of the locale.
class NumberItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // An item outside a tree has no sort column and is compared by its running number.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == 0)
            return data(0, Qt::UserRole + 1).toInt() < other.data(0, Qt::UserRole + 1).toInt();
        return text(column).localeAwareCompare(other.text(column)) < 0;
    }
};

} // namespace

// Needs a document with an open table: NameFieldsOf and FillList both dereference it. m_names must
// be ready before the headings are set and the list is filled, as both use it.
DatensatzWiederherstellenDialog::DatensatzWiederherstellenDialog(FensterDoc& doc, QWidget* parent)
    : LResizableDialog(kDialogId, parent)
    , m_doc(doc)
    , m_names(NameFieldsOf(doc.Mask(), *doc.Table()))
    , m_list(new QTreeWidget(this))
{
    setWindowTitle(text::RestoreTitle);
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSortingEnabled(true);
    // If no field of the form has a name role, the second column is headed with the names of the
    // fields shown in their place.
    m_list->setHeaderLabels({text::RunningNumber.Str(),
                             m_names.byRole ? text::ColumnCompanyName.Str() : m_names.heading,
                             text::ColumnCreated.Str(), text::ColumnDeleted.Str()});
    // Until the user sets the widths, the columns share the list's width, beside its scroll bar;
    // only widths the user set are kept.
    ColumnProportions::RestoreOrPropose(*m_list, *m_list->header(), Settings(), GetProfileSection(),
                                        {std::begin(kDefaultWidths), std::end(kDefaultWidths)})
        ->OnUserResized([this](const std::vector<int>&, int) { m_widthsSet = true; });

    // The three buttons in their order at the bottom right.
    auto* all = new QPushButton(text::RestoreSelectAll, this);
    auto* restore = new QPushButton(text::RestoreButton, this);
    auto* cancel = new QPushButton(text::ButtonCancel, this);
    restore->setDefault(true);
    connect(all, &QPushButton::clicked, this, [this] {
        const LWaitCursor wait;
        m_list->selectAll();
    });
    connect(restore, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {all, restore, cancel})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(680, 320);
    FillList();
    // Sorting comes before the selection below, so that the row selected first is the one with
    // number 1.
    m_list->sortByColumn(0, Qt::AscendingOrder);
    // The list can be empty here if reading failed in FillList, although OnRestoreDeleted had
    // found records.
    if (m_list->topLevelItemCount() > 0) {
        m_list->setCurrentItem(m_list->topLevelItem(0));
        m_list->topLevelItem(0)->setSelected(true);
    }
    m_list->setFocus();
}

void DatensatzWiederherstellenDialog::FillList()
{
    m_list->clear();
    std::vector<GeloeschterDatensatz> records;
    // ReadDeletedRecords returns an error that tests true on failure. The rows read before the
    // failure stay in records and are still listed after the message.
    if (ReadDeletedRecords(*m_doc.Table(), m_names, records))
        ShowMessageById(text::PositioningError, Buttons::Ok, Icon::Error);
    const QIcon icon = QIcon::fromTheme(QStringLiteral("edit-undo"));
    int running = 0;
    for (const GeloeschterDatensatz& record : records) {
        auto* item = new NumberItem(m_list);
        item->setText(0, GroupedNumber(++running));
        item->setIcon(0, icon);
        // Two values hide in column 0: the physical record number, which accept() and
        // RenumberedText read back, and the running number, which serves only for sorting. Neither
        // may be derived from the row's position, which changes with each sort.
        item->setData(0, Qt::UserRole, record.recNo);
        item->setData(0, Qt::UserRole + 1, running);
        item->setText(1, record.name);
        item->setText(2, record.created);
        item->setText(3, record.deleted);
    }
}

void DatensatzWiederherstellenDialog::StoreColumnWidths()
{
    if (!m_widthsSet)
        return;
    Settings settings;
    ColumnProportions::Save(*m_list, *m_list->header(), settings, GetProfileSection());
}

// Returning before the base call at the end leaves the dialog open with its selection, so the user
// can try again. Once the restore has run, the dialog closes even if the run stopped early.
void DatensatzWiederherstellenDialog::accept()
{
    if (BusyState::Instance().IsBusy())
        return;
    // The rows in the order shown, each with the record it was read from.
    std::vector<std::uint32_t> recNos;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        if (QTreeWidgetItem* item = m_list->topLevelItem(row); item->isSelected())
            recNos.push_back(item->data(0, Qt::UserRole).toUInt());
    if (recNos.empty()) {
        ShowMessageById(text::NoRowChosen);
        return;
    }
    // The records come back in the open file: its drive needs room for their writing, asked
    // before anything is written, with the dialog kept open.
    if (!CheckRoomForRecord(
            {.path = m_doc.Path(),
             .kept = text::FileNotChanged.Str(),
             .then = text::ClickAgainOn.Str().arg(text::RestoreButton.Str().remove(u'&'))}))
        return;
    if (ShowMessageById(text::ReallyRestore, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    // RestoreDeletedRecords picks free address numbers and relies on the table staying locked
    // meanwhile. Without the lock nothing has been changed yet, and the dialog stays open.
    AdressTabelle& table = *m_doc.Table();
    {
        const LWaitCursor wait;
        if (!LockTable(table.Table()))
            return;
    }
    RunOutcome outcome;
    std::vector<NeueNummer> renumbered;
    // From here to the reset below, reject() asks about cancelling instead of closing; the
    // dialog's rows are still needed for the closing message.
    m_running = true;
    setEnabled(false);
    {
        // The block ends the progress display before the dialog is enabled again and the table
        // unlocked.
        LongRun run({.kind = ProgressKind::Save,
                     .title = text::RestoringTitle,
                     .label = text::RestoredSoFar,
                     .barText = text::StatusWriting,
                     .total = qint64(recNos.size()),
                     .windowFrom = 20,
                     .parent = this});
        outcome = RestoreDeletedRecords(table, recNos, m_doc.HasSecondaryAddresses(), StepsOf(run),
                                        AddressNumberFieldsOf(m_doc.Mask()),
                                        ProgramSettings::Current().leadingZeros, &renumbered);
    }
    setEnabled(true);
    m_running = false;
    table.Table().Unlock();
    StoreColumnWidths();
    ShowChangedRecords(m_doc);

    // RenumberedText looks up names in the list's rows, so the text is put together while they
    // still exist. On a stopped run outcome.done counts the records already restored, and these
    // stay restored.
    const QString counted = CountText(outcome.done, text::RecordsRestored, text::OneRecordRestored,
                                      &text::NoRecordRestored) +
                            RenumberedText(renumbered);
    if (!outcome.Complete())
        ReportStopped(outcome.done > 0 ? counted + u' ' + text::RestoreStoppedKept.Str() : counted);
    else if (outcome.done > 0)
        ShowMessageText(JoinedSentences(text::RestoreSucceeded.Str() + counted), Buttons::Ok,
                        Icon::Information);
    else
        ShowMessageById(text::NothingRestored, Buttons::Ok, Icon::Information);
    LResizableDialog::accept();
}

// Describes the first change in full and gives the number of records affected; empty if no record
// got a new number in a field of the form.
QString
DatensatzWiederherstellenDialog::RenumberedText(const std::vector<NeueNummer>& renumbered) const
{
    if (renumbered.empty())
        return {};
    const NeueNummer& first = renumbered.front();
    QString name;
    // The row is found by its record number, since the user may have sorted the list differently.
    // A record without a name is called by its new number instead.
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        if (QTreeWidgetItem* item = m_list->topLevelItem(row);
            item->data(0, Qt::UserRole).toUInt() == first.recNo)
            name = item->text(1);
    if (name.isEmpty())
        name = text::RecordNumberName.Str().arg(first.after);
    // Records renumbered in several fields count once.
    std::vector<std::uint32_t> records;
    // A record changed in two fields has two entries in renumbered but adds one to records, so the
    // wording for a single record is still chosen.
    for (const NeueNummer& change : renumbered)
        if (std::find(records.begin(), records.end(), change.recNo) == records.end())
            records.push_back(change.recNo);
    const Text& shown =
        records.size() == 1 ? text::OneRestoredRenumbered : text::SomeRestoredRenumbered;
    // The field as the form labels it; its stored name only where the form shows it nowhere.
    QString field;
    if (const auto index = m_doc.Table()->FieldIndex(first.field))
        field = m_doc.FieldShownAs(*index);
    if (field.isEmpty())
        field = FieldNameToGermanName(first.field);
    return shown.Str()
        .replace(QStringLiteral("%1"), field)
        .replace(QStringLiteral("%2"), first.before)
        .replace(QStringLiteral("%3"), name)
        .replace(QStringLiteral("%4"), first.after)
        .replace(QStringLiteral("%5"), GroupedNumber(qint64(records.size())));
}

// During a run the dialog stays open whatever the answer. Any answer but No clears the busy state;
// accept() closes the dialog after the restore returns.
void DatensatzWiederherstellenDialog::reject()
{
    if (m_running || BusyState::Instance().IsBusy()) {
        if (ShowMessageById(text::CancelAction, Buttons::YesNo, Icon::Question) != Answer::No)
            BusyState::Instance().SetBusy(false);
        return;
    }
    StoreColumnWidths();
    LResizableDialog::reject();
}

void DatensatzWiederherstellenDialog::OnRestoreDeleted(FensterDoc& doc)
{
    // Listing the deleted records writes nothing: the room is asked when they are restored.
    if (!BeginFileWork(doc, {{Right::Add, text::NotAllowedToAdd}}, 0))
        return;
    // This list serves only to tell a failed read and an empty result apart before a dialog
    // appears; the dialog reads its own.
    std::vector<GeloeschterDatensatz> records;
    // A list that could not be read is not one without deleted records.
    if (ReadDeletedRecords(*doc.Table(), NameFieldsOf(doc.Mask(), *doc.Table()), records)) {
        doc.RefindCurrentRecord(false);
        ShowMessageById(text::PositioningError, Buttons::Ok, Icon::Error);
        return;
    }
    if (records.empty()) {
        doc.RefindCurrentRecord(false);
        ShowMessageById(text::NoDeletedRecords, Buttons::Ok, Icon::Information);
        return;
    }
    DatensatzWiederherstellenDialog dialog(doc, &doc.Frame());
    // Accepted means that a restore ran and accept() has already brought the window up to date
    // with ShowChangedRecords. After a cancel only the table's position needs putting back.
    if (dialog.exec() != QDialog::Accepted)
        doc.RefindCurrentRecord(false);
}
