#include "addresswindow/favourites/FavoritenDialog.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/favourites/FavoritenListe.h"
#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "resources/commands/Application.h"
#include "resources/commands/SideWindows.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressFile.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <map>

namespace {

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
    , m_list(new FavoritenListe(this))
{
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
    m_selectAll = AddCommand(edit, command::FavouriteSelectAll, [this] { m_list->selectAll(); });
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

    m_list->RestoreColumnWidths(Settings(), GetProfileSection());
    Body()->addWidget(m_list);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateControls(); });
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_list->SelectedRows().size() == 1)
            OnGoTo();
    });
    connect(m_list, &FavoritenListe::EnterPressed, this, &FavoritenDialog::OnGoTo);
    connect(m_list, &FavoritenListe::DeletePressed, this, &FavoritenDialog::OnDelete);
    connect(m_list, &FavoritenListe::LabelEdited, this, &FavoritenDialog::OnLabelEdited);
    // A label's editor without the right to change says why it does not open, as a rename does.
    connect(m_list, &FavoritenListe::EditRefused, this,
            [] { ShowMessageById(text::NotAllowedToChange); });
    // Entries dragged to another place change the order that is saved; sorting by the heading
    // shows them in another order without changing the list.
    connect(m_list, &FavoritenListe::RowsDropped, this, [this](std::vector<int> rows, int dropRow) {
        if (!Session::Current().Has(Right::Change)) {
            ShowMessageById(text::NotAllowedToChange);
            return;
        }
        m_list->MoveRows(std::move(rows), dropRow);
        SetChanged(true);
    });
    // The first size shows the label column whole beside the vertical scroll bar: no
    // horizontal one for labels that fit.
    const QMargins margins = Body()->contentsMargins();
    const int listWidth = FavoritenListe::kLabelWidth + 2 * m_list->frameWidth() +
                          m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    resize(qMax(520, listWidth + margins.left() + margins.right()), 400);
    FillList();
    if (Count() > 0)
        m_list->SelectRow(0);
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
    return m_list->GetItemCount();
}

void FavoritenDialog::FillList()
{
    // A damaged header is told over the manager, with Speichern offered to replace the file. The
    // list is unchanged: closing leaves the file as it is, for a backup to be put back.
    if (QString damaged = FavoritenTabelle::DamagedText(); !damaged.isEmpty()) {
        m_loaded.clear();
        m_list->Fill(m_loaded);
        m_cutShort = std::move(damaged);
        m_damaged = m_headerDamaged = true;
        SetChanged(false);
        if (isVisible())
            TellDamage();
        return;
    }
    // A file that cannot be made leaves the manager empty, as there are no favourites yet.
    std::unique_ptr<FavoritenTabelle> table =
        FavoritenTabelle::Open(text::NoFavouritesStoredYet.Str());
    if (!table)
        return;
    m_loaded = table->Read();
    m_list->Fill(m_loaded);
    // A file cut short is mended by saving the list: Speichern is offered at once.
    m_cutShort = table->CutShortText();
    table->Close();
    m_damaged = !m_cutShort.isEmpty();
    m_headerDamaged = false;
    SetChanged(false);
    if (isVisible())
        TellDamage();
}

void FavoritenDialog::TellDamage()
{
    if (!m_cutShort.isEmpty())
        ShowMessageText(std::exchange(m_cutShort, {}), Buttons::Ok,
                        m_headerDamaged ? Icon::Error : Icon::Warning);
}

void FavoritenDialog::showEvent(QShowEvent* event)
{
    LMenuDialog::showEvent(event);
    if (m_cutShort.isEmpty())
        return;
    QTimer::singleShot(0, this, [this] { TellDamage(); });
}

void FavoritenDialog::SetChanged(bool changed)
{
    m_changed = changed;
    UpdateControls();
}

void FavoritenDialog::UpdateControls()
{
    const bool idle = !BusyState::Instance().IsBusy();
    const int selected = int(m_list->SelectedRows().size());
    const Session& session = Session::Current();
    m_goTo->setEnabled(idle && selected == 1);
    m_save->setEnabled(idle && (m_changed || m_damaged));
    m_restore->setEnabled(idle && m_changed);
    m_selectAll->setEnabled(idle && Count() > 0);
    m_rename->setEnabled(idle && selected == 1 && session.Has(Right::Change));
    m_delete->setEnabled(idle && selected > 0 && session.Has(Right::Delete));
    m_list->SetEditable(session.Has(Right::Change));
    for (QAction* print : m_printing)
        print->setEnabled(idle && !m_changed && Count() > 0 && session.Has(Right::Print));
}

bool FavoritenDialog::MayPrint()
{
    if (Session::Current().Has(Right::Print))
        return true;
    ShowMessageById(text::NotAllowedToPrint);
    return false;
}

void FavoritenDialog::OnPrint(bool withoutDialog)
{
    if (MayPrint())
        m_list->Print(QString(), withoutDialog);
}

void FavoritenDialog::OnPrintPreview()
{
    if (MayPrint())
        m_list->PrintPreview(QString());
}

void FavoritenDialog::OnGoTo()
{
    const std::vector<int> selected = m_list->SelectedRows();
    if (selected.size() != 1) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const Favorit entry = m_list->Entry(selected.front());
    // An entry whose file name a damaged file lost leads nowhere: the user learns why.
    if (entry.path.isEmpty()) {
        ShowMessageText(LString::Format(text::FavouriteNamesNoFile, entry.label), Buttons::Ok,
                        Icon::Warning);
        return;
    }
    OpenAtRecord(entry.path, entry.number.toInt());
}

bool FavoritenDialog::OnSave()
{
    int kept = 0;
    if (!FavoritenTabelle::Save(m_list->Entries(), &m_loaded, &kept))
        return false;
    if (kept == 0) {
        m_loaded = m_list->Entries();
        m_damaged = false;
        SetChanged(false);
        return true;
    }
    // The list shows what is stored, the favourites kept included.
    FillList();
    ShowMessageText(
        kept == 1 ? text::FavouriteAddedElsewhereKept.Str()
                  : LString::Format(text::FavouritesAddedElsewhereKept, QString::number(kept)),
        Buttons::Ok, Icon::Information);
    return true;
}

void FavoritenDialog::OnRestore()
{
    // Unsaved edits are only dropped when the user says so.
    if (m_changed && ShowMessageById(text::DiscardChanges, Buttons::YesNo, Icon::Question,
                                     Answer::No) != Answer::Yes)
        return;
    FillList();
}

bool FavoritenDialog::LabelTaken(const QString& label, int renamed) const
{
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        if (row != renamed && m_list->Entry(row).label.compare(label, Qt::CaseInsensitive) == 0)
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
    const std::vector<int> selected = m_list->SelectedRows();
    if (selected.size() != 1) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const int row = selected.front();
    const QString old = m_list->Entry(row).label;
    QInputDialog ask(this);
    ask.setWindowTitle(text::RenameFavourite);
    ask.setLabelText(QString(text::FavouriteLabel).remove(u'&'));
    ask.setTextValue(old);
    ask.setOkButtonText(QStringLiteral("&OK"));
    ask.setCancelButtonText(QStringLiteral("&Abbrechen"));
    ask.resize(420, ask.sizeHint().height());
    // A label that cannot be taken brings the dialog back with what was typed, after saying why.
    std::optional<QString> label;
    for (;;) {
        if (ask.exec() != QDialog::Accepted)
            return;
        label = StorableLabel(ask.textValue().trimmed(), this);
        if (!label)
            continue;
        if (label->isEmpty()) {
            ShowMessageText(text::FavouriteLabelNeeded, Buttons::Ok, Icon::Warning);
            continue;
        }
        if (*label == old)
            return;
        if (!LabelTaken(*label, row))
            break;
        ShowMessageText(text::FavouriteLabelTaken.Str().arg(*label), Buttons::Ok, Icon::Warning);
    }
    m_list->SetLabel(row, *label);
    SetChanged(true);
}

void FavoritenDialog::OnLabelEdited(int row, const QString& text)
{
    // Without the right the edit is dropped. A label that cannot be taken reopens the editor
    // with what was typed, after saying why, as the rename dialog does.
    if (!Session::Current().Has(Right::Change))
        return;
    const auto again = [this, row, text] {
        QTimer::singleShot(0, this, [this, row, text] { m_list->EditLabel(row, text); });
    };
    const std::optional<QString> label = StorableLabel(text.trimmed(), this);
    if (!label) {
        again();
        return;
    }
    if (label->isEmpty()) {
        ShowMessageText(text::FavouriteLabelNeeded, Buttons::Ok, Icon::Warning);
        again();
        return;
    }
    if (*label == m_list->Entry(row).label)
        return;
    if (LabelTaken(*label, row)) {
        ShowMessageText(text::FavouriteLabelTaken.Str().arg(*label), Buttons::Ok, Icon::Warning);
        again();
        return;
    }
    m_list->SetLabel(row, *label);
    SetChanged(true);
}

void FavoritenDialog::OnDelete()
{
    if (!Session::Current().Has(Right::Delete)) {
        ShowMessageById(text::NotAllowedToDelete);
        return;
    }
    if (m_list->SelectedRows().empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (ShowMessageById(text::ReallyDelete, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    m_list->RemoveRows(m_list->SelectedRows());
    SetChanged(true);
}

void FavoritenDialog::OnCloseCommand()
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (m_changed) {
        // Over a damaged file the question says that saving writes it anew, and that what the
        // damage took is then gone for good.
        const Answer answer = ShowMessage({text::SaveChanges.id,
                                           m_damaged ? text::SaveChanges.Str() + u'\n' +
                                                           text::FavouritesSaveRewritesFile.Str() +
                                                           u' ' + text::FavouritesLostForGood.Str()
                                                     : text::SaveChanges.Str(),
                                           Buttons::YesNoCancel, Icon::Question, Answer::Yes});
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

void FavoritenDialog::done(int result)
{
    Settings settings;
    m_list->SaveColumnWidths(settings, GetProfileSection());
    settings.Sync();
    LMenuDialog::done(result);
}
