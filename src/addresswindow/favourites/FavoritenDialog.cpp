#include "addresswindow/favourites/FavoritenDialog.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterDoc.h"
#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/progress/BusyState.h"
#include "platform/Windows1252.h"
#include "resources/commands/Application.h"
#include "resources/commands/SideWindows.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/Notes.h"
#include "resources/texts/Search.h"
#include "resources/texts/SideWindows.h"
#include "resources/texts/Table.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

#include <map>

namespace {

constexpr int kNumberRole = Qt::UserRole;
constexpr int kPathRole = Qt::UserRole + 1;
constexpr int kLabelRole = Qt::UserRole + 2; // the label before an in-place edit
constexpr int kLabelLength = 250;

const Text kMenuFavourites{0, u"&Favoriten"};
const Text kMenuEdit{0, u"&Bearbeiten"};

// The label as stored: blanks at the end removed, and no longer than the table holds once the
// user agreed to cut it; empty when the user would rather change it.
std::optional<QString> StorableLabel(QString label, QWidget* parent)
{
    while (label.endsWith(u' '))
        label.chop(1);
    qsizetype bad = -1;
    cp1252::Encode(label, &bad);
    if (bad >= 0) {
        ShowMessageText(LString::Format(text::CharacterNotStorable, QString(label[bad])),
                        Buttons::Ok, Icon::Warning);
        return std::nullopt;
    }
    if (label.size() <= kLabelLength)
        return label;
    Q_UNUSED(parent);
    if (ShowMessageText(text::FavouriteLabelTooLong, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return std::nullopt;
    return label.left(kLabelLength);
}

} // namespace

FavoritenDialog::FavoritenDialog(QWidget* parent)
    : LMenuDialog(6028, parent)
    , m_list(new QListWidget(this))
    , m_printed(new LListCtrl(this))
{
    m_printed->hide();
    m_printed->InsertColumn(0, text::FavouriteColumn, Qt::AlignLeft, 500);
    setWindowTitle(text::FavouritesTitle);
    QMenu* favourites = MenuBar()->addMenu(kMenuFavourites.Str());
    m_goTo = AddCommand(favourites, command::FavouriteGoTo, [this] { OnGoTo(); });
    favourites->addSeparator();
    m_save = AddCommand(favourites, command::FavouriteSave, [this] { OnSave(); });
    m_restore = AddCommand(favourites, command::FavouriteRestore, [this] { OnRestore(); });
    favourites->addSeparator();
    m_printing.push_back(
        AddCommand(favourites, command::ListPreview, [this] { OnPrintPreview(); }));
    m_printing.push_back(
        AddCommand(favourites, command::FavouritePrint, [this] { OnPrint(false); }));
    m_printing.push_back(AddCommand(favourites, command::PageSetup, [] {
        CommandRouter::Instance().Trigger(command::PageSetup.id);
    }));
    AddCommand(favourites, command::PrintSetup,
               [] { CommandRouter::Instance().Trigger(command::PrintSetup.id); });
    m_printing.push_back(
        AddCommand(nullptr, command::FavouritePrintDirect, [this] { OnPrint(true); }));
    favourites->addSeparator();
    AddCommand(favourites, command::FavouriteClose, [this] { OnCloseCommand(); });
    QMenu* edit = MenuBar()->addMenu(kMenuEdit.Str());
    m_selectAll = AddCommand(edit, command::CellSelectAll, [this] { m_list->selectAll(); });
    edit->addSeparator();
    m_rename = AddCommand(edit, command::FavouriteRename, [this] { OnRename(); });
    m_delete = AddCommand(edit, command::FavouriteDelete, [this] { OnDelete(); });
    // The tool bar: closing and going to, printing, saving and restoring, changing; the rest is
    // in the menus.
    std::map<int, QAction*> buttons;
    for (QAction* action : ToolBar()->actions())
        buttons[action->data().toInt()] = action;
    ToolBar()->clear();
    for (const std::vector<int>& group :
         {std::vector<int>{command::FavouriteClose.id, command::FavouriteGoTo.id},
          {command::FavouritePrintDirect.id, command::ListPreview.id},
          {command::FavouriteSave.id, command::FavouriteRestore.id},
          {command::FavouriteRename.id, command::FavouriteDelete.id}}) {
        if (!ToolBar()->actions().isEmpty())
            ToolBar()->addSeparator();
        for (const int id : group) {
            if (const auto button = buttons.find(id); button != buttons.end())
                ToolBar()->addAction(button->second);
        }
    }

    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_list->setAlternatingRowColors(true);
    m_list->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    Body()->addWidget(m_list);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { UpdateControls(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        if (BusyState::Instance().IsBusy()) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        if (m_list->selectedItems().size() == 1)
            OnGoTo();
    });
    connect(m_list, &QListWidget::itemChanged, this, &FavoritenDialog::OnLabelEdited);
    // Entries dragged to another place change the order that is saved.
    connect(m_list->model(), &QAbstractItemModel::rowsMoved, this, [this] { SetChanged(true); });
    resize(520, 400);
    FillList();
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0);
        m_list->item(0)->setSelected(true);
    }
}

void FavoritenDialog::Run(QWidget* parent)
{
    FavoritenDialog dialog(parent);
    dialog.exec();
}

bool FavoritenDialog::OpenAtRecord(const QString& path, int number)
{
    if (!QFileInfo::exists(path)) {
        ShowMessageWithPath(text::FileDoesNotExistColon, path);
        return false;
    }
    return FensterDoc::ShowAddressIn(path, number);
}

int FavoritenDialog::Count() const
{
    return m_list->count();
}

void FavoritenDialog::FillList()
{
    std::unique_ptr<FavoritenTabelle> table = FavoritenTabelle::Open();
    if (!table)
        return;
    m_filling = true;
    m_list->clear();
    for (const Favorit& favourite : table->Read()) {
        auto* item = new QListWidgetItem(favourite.label, m_list);
        // Rows at least 15 pixels high, with room around the text.
        item->setSizeHint(QSize(0, qMax(15, m_list->fontMetrics().height() + 6)));
        item->setData(kNumberRole, favourite.number);
        item->setData(kPathRole, favourite.path);
        item->setData(kLabelRole, favourite.label);
        item->setToolTip(favourite.path);
        item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled);
    }
    table->Close();
    m_filling = false;
    SetChanged(false);
}

std::vector<Favorit> FavoritenDialog::Entries() const
{
    std::vector<Favorit> entries;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem* item = m_list->item(row);
        entries.push_back(
            {item->text(), item->data(kNumberRole).toString(), item->data(kPathRole).toString()});
    }
    return entries;
}

void FavoritenDialog::SetChanged(bool changed)
{
    m_changed = changed;
    UpdateControls();
}

void FavoritenDialog::UpdateControls()
{
    const bool idle = !BusyState::Instance().IsBusy();
    const int selected = int(m_list->selectedItems().size());
    const Session& session = Session::Current();
    m_goTo->setEnabled(idle && selected == 1);
    m_save->setEnabled(idle && m_changed);
    m_restore->setEnabled(idle && m_changed);
    m_selectAll->setEnabled(idle && m_list->count() > 0);
    m_rename->setEnabled(idle && selected == 1 && session.Has(Right::Change));
    m_delete->setEnabled(idle && selected > 0 && session.Has(Right::Delete));
    for (QAction* print : m_printing)
        print->setEnabled(idle && !m_changed && m_list->count() > 0 && session.Has(Right::Print));
}

bool FavoritenDialog::PreparePrint()
{
    if (!Session::Current().Has(Right::Print)) {
        ShowMessageById(text::NotAllowedToPrint);
        return false;
    }
    m_printed->DeleteAllItems();
    for (int row = 0; row < m_list->count(); ++row) {
        m_printed->AddItem({m_list->item(row)->text()});
        if (m_list->item(row)->isSelected())
            m_printed->SelectRow(row, true);
    }
    return true;
}

void FavoritenDialog::OnPrint(bool withoutDialog)
{
    if (PreparePrint())
        m_printed->Print(QString(), withoutDialog);
}

void FavoritenDialog::OnPrintPreview()
{
    if (PreparePrint())
        m_printed->PrintPreview(QString());
}

void FavoritenDialog::OnGoTo()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.size() != 1 || selected.front()->data(kPathRole).toString().isEmpty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    OpenAtRecord(selected.front()->data(kPathRole).toString(),
                 selected.front()->data(kNumberRole).toString().toInt());
}

bool FavoritenDialog::OnSave()
{
    if (!FavoritenTabelle::Save(Entries()))
        return false;
    SetChanged(false);
    return true;
}

void FavoritenDialog::OnRestore()
{
    FillList();
}

bool FavoritenDialog::LabelTaken(const QString& label, const QListWidgetItem* except) const
{
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem* item = m_list->item(row);
        const QString other = item == except ? item->data(kLabelRole).toString() : item->text();
        if (other.compare(label, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void FavoritenDialog::OnRename()
{
    if (!Session::Current().Has(Right::Change)) {
        ShowMessageById(text::NotAllowedToChange);
        return;
    }
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.size() != 1) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    QListWidgetItem* item = selected.front();
    QInputDialog ask(this);
    ask.setWindowTitle(text::RenameFavourite);
    ask.setLabelText(QString(text::FavouriteLabel).remove(u'&'));
    ask.setTextValue(item->text());
    ask.setOkButtonText(QStringLiteral("&OK"));
    ask.setCancelButtonText(QStringLiteral("&Abbrechen"));
    ask.resize(420, ask.sizeHint().height());
    if (ask.exec() != QDialog::Accepted)
        return;
    const std::optional<QString> label = StorableLabel(ask.textValue().trimmed(), this);
    if (!label)
        return;
    if (label->isEmpty()) {
        ShowMessageText(text::FavouriteLabelNeeded, Buttons::Ok, Icon::Information);
        return;
    }
    if (*label == item->text())
        return;
    // Another entry's label, in any case, the entry's own included, is refused.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->text().compare(*label, Qt::CaseInsensitive) == 0) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
    }
    m_filling = true;
    item->setText(*label);
    item->setData(kLabelRole, *label);
    m_filling = false;
    SetChanged(true);
}

void FavoritenDialog::OnLabelEdited(QListWidgetItem* item)
{
    if (m_filling)
        return;
    const QString old = item->data(kLabelRole).toString();
    std::optional<QString> label;
    if (Session::Current().Has(Right::Change))
        label = StorableLabel(item->text(), this);
    m_filling = true;
    if (!label || label->isEmpty() || *label == old || LabelTaken(*label, item)) {
        item->setText(old);
    } else {
        item->setText(*label);
        item->setData(kLabelRole, *label);
        m_changed = true;
    }
    m_filling = false;
    UpdateControls();
}

void FavoritenDialog::OnDelete()
{
    if (!Session::Current().Has(Right::Delete)) {
        ShowMessageById(text::NotAllowedToDelete);
        return;
    }
    if (m_list->selectedItems().isEmpty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (ShowMessageById(text::ReallyDelete, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    qDeleteAll(m_list->selectedItems());
    SetChanged(true);
}

void FavoritenDialog::OnCloseCommand()
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (m_changed) {
        const Answer answer =
            ShowMessageById(text::SaveChanges, Buttons::YesNoCancel, Icon::Question, Answer::Yes);
        if (answer == Answer::Cancel)
            return;
        // A save that failed keeps the manager open with the list as it is.
        if (answer == Answer::Yes && !OnSave())
            return;
    }
    LMenuDialog::reject();
}

void FavoritenDialog::reject()
{
    OnCloseCommand();
}

bool FavoritenDialog::eventFilter(QObject* watched, QEvent* event)
{
    // An empty list says so.
    if (watched == m_list->viewport() && event->type() == QEvent::Paint && m_list->count() == 0) {
        QPainter painter(m_list->viewport());
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(m_list->viewport()->rect().adjusted(8, 10, -8, 0),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         text::NoEntriesFound.Str());
        return true;
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !m_list->isPersistentEditorOpen(m_list->currentItem())) {
            OnGoTo();
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            if (BusyState::Instance().IsBusy())
                ErrorFeedback(Refusal::NotPossible);
            else
                OnDelete();
            return true;
        }
    }
    return LMenuDialog::eventFilter(watched, event);
}
