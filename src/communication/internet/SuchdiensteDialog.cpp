/*
 * Lets the user add, change, delete and reorder search services in a list, and writes that list
 * back as a whole on OK. The constructor loads the table into the rows; from then on the rows are
 * the working copy, and the table is not touched until accept. Whether the loading worked is kept
 * in m_read, which exec and accept both consult. Buttons, double clicks and keys lead to the same
 * three handlers, which check rights and selection themselves. Ticks are not shown in the rows and
 * are restored from m_ticked when saving.
 */
#include "communication/internet/SuchdiensteDialog.h"

#include "communication/internet/SuchdienstDialog.h"
#include "communication/internet/SuchdienstListe.h"
#include "communication/internet/SuchdienstTabelle.h"
#include "foundation/Messages.h"
#include "foundation/controls/lists/ColumnProportions.h"
#include "foundation/dialogs/LButtonBox.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/Internet.h"
#include "shell/Session.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>

namespace {

constexpr int kDialogId = 6025;

// The settings section carries the dialog number in hexadecimal: 6025 gives "Dialogs\1789".
QString Section()
{
    return QStringLiteral("Dialogs\\%1").arg(kDialogId, 0, 16);
}

} // namespace

SuchdiensteDialog::SuchdiensteDialog(const std::vector<Suchdienst>& ticked, QWidget* parent)
    : LResizableDialog(kDialogId, parent)
    , m_ticked(ticked)
    , m_list(new SuchdienstListe(this))
{
    setWindowTitle(text::ServicesTitle);
    m_list->setHeaderLabels({text::ServiceColumnName, text::ServiceColumnAddress});
    const Settings settings;
    // Widths are stored at two thirds of their size on screen; the destructor applies the inverse.
    // The default 312 becomes 468 here and is stored as 312 again.
    const std::vector<int> widths = {settings.Int(Section(), u"ListeSpalte1", 127) * 3 / 2,
                                     settings.Int(Section(), u"ListeSpalte2", 312) * 3 / 2};
    m_list->setColumnWidth(0, widths[0]);
    m_list->setColumnWidth(1, widths[1]);
    // Without stored values the columns are 127 * 3 / 2 = 190 and 468 wide, and the list width
    // they belong to is 658.
    m_proportions = new ColumnProportions(
        *m_list, *m_list->header(), widths,
        // The first widths share the list's width between them.
        settings.Int(Section(), ColumnProportions::kListWidthName, widths[0] + widths[1]));
    m_list->setMinimumSize(560, 260);
    // Lets eventFilter see key presses before the list handles them itself.
    m_list->installEventFilter(this);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, Qt::Vertical, this);
    QPushButton* add = buttons->addButton(text::EntryNew, QDialogButtonBox::ActionRole);
    m_change = buttons->addButton(text::EntryChange, QDialogButtonBox::ActionRole);
    m_delete = buttons->addButton(text::EntryDelete, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &SuchdiensteDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(add, &QPushButton::clicked, this, &SuchdiensteDialog::OnNew);
    connect(m_change, &QPushButton::clicked, this, &SuchdiensteDialog::OnChange);
    connect(m_delete, &QPushButton::clicked, this, &SuchdiensteDialog::OnDelete);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &SuchdiensteDialog::ScheduleUpdate);
    // With one row selected a double click changes it; with none or several it asks for a new
    // service.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_list->selectedItems().size() == 1)
            OnChange();
        else
            OnNew();
    });

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    // A constructor cannot refuse to open the dialog, so the outcome is remembered for exec and
    // accept.
    m_read = LoadServices();
}

// The result is set as well, so that result() agrees with the value returned although the dialog
// was never shown.
int SuchdiensteDialog::exec()
{
    if (!m_read) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return LResizableDialog::exec();
}

// The widths are stored however the dialog ends, on Cancel too.
SuchdiensteDialog::~SuchdiensteDialog()
{
    Settings settings;
    const std::vector<int> kept = m_proportions->KeptWidths();
    settings.SetValue(Section(), u"ListeSpalte1", kept[0] * 2 / 3);
    settings.SetValue(Section(), u"ListeSpalte2", kept[1] * 2 / 3);
    settings.SetValue(Section(), ColumnProportions::kListWidthName, m_proportions->KeptAt());
}

bool SuchdiensteDialog::LoadServices()
{
    const auto services = SuchdienstTabelle::Read(SuchdienstTabelle::Path());
    if (!services)
        return false;
    for (const Suchdienst& service : *services)
        m_list->AddRow(service.name, service.address);
    // Selecting the first row gives Change and Delete something to act on at once. For an empty
    // table topLevelItem returns nullptr and nothing is selected.
    if (QTreeWidgetItem* first = m_list->topLevelItem(0)) {
        m_list->setCurrentItem(first);
        first->setSelected(true);
    }
    return true;
}

// The tick is false in each row returned, since the list does not hold it; accept fills it in.
std::vector<Suchdienst> SuchdiensteDialog::Rows() const
{
    std::vector<Suchdienst> rows;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_list->topLevelItem(i);
        rows.push_back({item->text(0), item->text(1), false});
    }
    return rows;
}

// Ignores case, as the table functions do when they match names. Returns the first match, or
// nullptr when the name is free.
QTreeWidgetItem* SuchdiensteDialog::FindByName(const QString& name) const
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->text(0).compare(name, Qt::CaseInsensitive) == 0)
            return m_list->topLevelItem(i);
    }
    return nullptr;
}

// Change needs exactly one row, Delete at least one. The keys in eventFilter do not go through
// these buttons, which is why OnChange and OnDelete test the selection again.
void SuchdiensteDialog::UpdateControls()
{
    const qsizetype selected = m_list->selectedItems().size();
    m_change->setEnabled(selected == 1);
    m_delete->setEnabled(selected > 0);
}

void SuchdiensteDialog::OnNew()
{
    if (!Session::Current().Has(Right::Add)) {
        ShowMessageById(text::NotAllowedToAdd);
        return;
    }
    SuchdienstDialog dialog({}, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Suchdienst service = dialog.Result();
    // Names have to stay unique apart from case, because StoreChecks finds a record's service by
    // its name: "Bing" and "bing" would both get the tick of whichever comes first.
    if (FindByName(service.name)) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    QTreeWidgetItem* item = m_list->AddRow(service.name, service.address);
    // The new row ends up as the only one selected, so a following Change or Delete applies to it.
    m_list->clearSelection();
    m_list->setCurrentItem(item);
    item->setSelected(true);
}

void SuchdiensteDialog::OnChange()
{
    if (!Session::Current().Has(Right::Change)) {
        ShowMessageById(text::NotAllowedToChange);
        return;
    }
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.size() != 1) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    QTreeWidgetItem* item = selected.front();
    SuchdienstDialog dialog({item->text(0), item->text(1), false}, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Suchdienst service = dialog.Result();
    QTreeWidgetItem* same = FindByName(service.name);
    // Refuses an edit that alters nothing and a name that another row already has. Finding the
    // edited row itself is fine: changing "bing" to "Bing" matches its own old name and is let
    // through.
    if ((service.name == item->text(0) && service.address == item->text(1)) ||
        (same && same != item)) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    item->setText(0, service.name);
    item->setText(1, service.address);
}

void SuchdiensteDialog::OnDelete()
{
    if (!Session::Current().Has(Right::Delete)) {
        ShowMessageById(text::NotAllowedToDelete);
        return;
    }
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (ShowMessageById(text::ReallyDelete, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    // Deleting a QTreeWidgetItem also takes it out of its tree, so no separate removal is needed.
    // The table keeps the services until OK.
    qDeleteAll(selected);
}

void SuchdiensteDialog::accept()
{
    // A list never read whole is not written over the table.
    if (!m_read) {
        reject();
        return;
    }
    std::vector<Suchdienst> rows;
    for (Suchdienst row : Rows()) {
        if (row.name.isEmpty())
            continue;
        // The address decides, compared exactly. A renamed service keeps its tick, one whose
        // address was edited loses it, and a new row with a ticked address gets it.
        row.active = std::any_of(m_ticked.begin(), m_ticked.end(),
                                 [&](const Suchdienst& t) { return t.address == row.address; });
        rows.push_back(std::move(row));
    }
    // A failed write leaves the table as it was and the list as the user made it.
    if (!SuchdienstTabelle::Write(SuchdienstTabelle::Path(), rows))
        return;
    LResizableDialog::accept();
}

bool SuchdiensteDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool busy = BusyState::Instance().IsBusy();
        // Returns true even when it refuses, so the key counts as handled and the list does not
        // react to it as well, for example to Space by changing the selection.
        const auto guarded = [busy](auto&& action) {
            if (busy)
                ErrorFeedback(Refusal::NotPossible);
            else
                action();
            return true;
        };
        // Other keys fall through to the base class, so moving through the rows works as usual.
        switch (key->key()) {
        case Qt::Key_Space:
            return guarded([this] { OnChange(); });
        case Qt::Key_Delete:
            return guarded([this] { OnDelete(); });
        case Qt::Key_F2:
            return guarded([this] { OnNew(); });
        default:
            break;
        }
    }
    return LResizableDialog::eventFilter(watched, event);
}
