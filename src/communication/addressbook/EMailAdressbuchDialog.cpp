/*
 * Lists the contacts of one address book and lets the user create, edit, delete and print them or,
 * in choose mode, hand one back. FillList reads the book from start to end and notes the identity
 * of each contact in m_ids; each row carries its index into that list. SelectContact goes back
 * that way to put the book on a row's contact, which must happen before values are read, shown or
 * deleted, because the book works on its current contact. Opening, adding and deleting rebuild
 * rows and identities together, while editing rewrites just the one row.
 */
#include "communication/addressbook/EMailAdressbuchDialog.h"

#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "foundation/progress/BusyState.h"
#include "foundation/progress/LongRun.h"
#include "platform/Settings.h"
#include "resources/commands/AddressBook.h"
#include "resources/commands/Application.h"
#include "resources/commands/SideWindows.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressBook.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/Search.h"
#include "resources/texts/SideWindows.h"
#include "resources/texts/Table.h"
#include "shell/commands/CommandRouter.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <map>

using namespace vcard;

namespace {

constexpr int kDialogId = 6019;
const QString kSection = QStringLiteral("Dialogs\\EMailAdressbuch");

// Only blanks at the end are taken off; those in front are kept.
QString Trimmed(const QString& text)
{
    QString out = text;
    while (out.endsWith(u' '))
        out.chop(1);
    return out;
}

} // namespace

// Actions and list must exist before the book is read at the end, since FillList finishes with
// UpdateControls, which touches them all.
EMailAdressbuchDialog::EMailAdressbuchDialog(QWidget* parent, bool chooseMode, bool openingAllowed)
    : LMenuDialog(kDialogId, parent)
    , m_choose(chooseMode)
    , m_openingAllowed(openingAllowed)
    , m_list(new LListCtrl(this))
{
    QMenu* file = MenuBar()->addMenu(text::MenuFile.Str());
    m_openAction = AddCommand(file, command::AddressBookOpen, [this] { OnOpen(); });
    m_goTo = AddCommand(file, command::AddressBookGoTo, [this] { OnGoTo(); });
    file->addSeparator();
    m_printing.push_back(
        AddCommand(file, command::ListPreview, [this] { m_list->PrintPreview(QString()); }));
    m_printing.push_back(
        AddCommand(file, command::ListPrint, [this] { m_list->Print(QString(), false); }));
    // Page and print setup are passed on to the application's router; the dialog has no handler of
    // its own for them.
    AddCommand(file, command::PageSetup,
               [] { CommandRouter::Instance().Trigger(command::PageSetup.id); });
    AddCommand(file, command::PrintSetup,
               [] { CommandRouter::Instance().Trigger(command::PrintSetup.id); });
    // Without a menu this command is reached by its tool bar button, yet it is enabled and
    // disabled with the other printing commands.
    m_printing.push_back(AddCommand(nullptr, command::FavouritePrintDirect,
                                    [this] { m_list->Print(QString(), true); }));
    file->addSeparator();
    m_close = AddCommand(file, command::AddressBookClose, [this] { OnCloseCommand(); });
    QMenu* edit = MenuBar()->addMenu(text::MenuContact.Str());
    m_new = AddCommand(edit, command::AddressBookNew, [this] { OnNew(); });
    m_properties = AddCommand(edit, command::AddressBookProperties, [this] { OnProperties(); });
    m_delete = AddCommand(edit, command::AddressBookDelete, [this] { OnDelete(); });
    // The keys work wherever the focus is in the dialog.
    for (QAction* action : {m_new, m_delete})
        action->setShortcutContext(Qt::WindowShortcut);

    // The bar holds its buttons in the order the commands were added. They are noted by command
    // id, taken off and put back in the groups below; clear() removes actions from the bar without
    // deleting them.
    std::map<int, QAction*> buttons;
    for (QAction* action : ToolBar()->actions())
        buttons[action->data().toInt()] = action;
    ToolBar()->clear();
    for (const std::vector<int>& group :
         {std::vector<int>{command::AddressBookClose.id, command::AddressBookOpen.id,
                           command::AddressBookGoTo.id},
          {command::FavouritePrintDirect.id, command::ListPreview.id},
          {command::AddressBookNew.id, command::AddressBookProperties.id,
           command::AddressBookDelete.id}}) {
        // A separator goes in only between groups, not in front of the first.
        if (!ToolBar()->actions().isEmpty())
            ToolBar()->addSeparator();
        for (const int id : group)
            if (const auto button = buttons.find(id); button != buttons.end())
                ToolBar()->addAction(button->second);
    }
    if (!m_choose)
        m_goTo->setVisible(false);

    m_list->InsertColumn(0, text::RunningNumber, Qt::AlignRight, 37);
    m_list->InsertColumn(1, text::AddressBookColumnName, Qt::AlignLeft, 180);
    m_list->InsertColumn(2, text::AddressBookColumnEMail, Qt::AlignLeft, 230);
    m_list->InsertColumn(3, text::AddressBookColumnPhone, Qt::AlignLeft, 125);
    m_list->AddNumericColumn(0);
    m_list->SetZebraRows(true);
    m_list->SetEmptyText(text::NoEntriesFound);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->RestoreColumnWidths(Settings(), kSection);
    // Lets eventFilter see Return and Enter before the list handles them.
    m_list->installEventFilter(this);
    Body()->addWidget(m_list);
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] { OnGoTo(); });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateControls(); });
    // The dialog is never narrower than its tool bar, whose last buttons would be cut off.
    const QMargins margins = layout()->contentsMargins();
    setMinimumWidth(
        std::max(minimumWidth(), ToolBar()->sizeHint().width() + margins.left() + margins.right()));
    resize(640, 440);

    // An empty path stands for the standard book.
    OpenBook({});
    FillList();
    SelectFirstRow();
}

EMailAdressbuchDialog::~EMailAdressbuchDialog() = default;

void EMailAdressbuchDialog::Run(QWidget* parent)
{
    EMailAdressbuchDialog dialog(parent, false, true);
    dialog.exec();
}

std::optional<std::array<QString, kSlotCount>> EMailAdressbuchDialog::Choose(QWidget* parent,
                                                                             bool openingAllowed)
{
    EMailAdressbuchDialog dialog(parent, true, openingAllowed);
    if (dialog.exec() != QDialog::Accepted || !dialog.Adressbuch())
        return std::nullopt;
    // OnGoTo has put the book on the picked contact before accepting. The values are copied into
    // the result here because the book goes away with the dialog.
    return dialog.Adressbuch()->Values();
}

// A named book that cannot be opened gives way to the standard one; the standard one is not tried
// twice. The rows and m_ids still belong to the book before, so FillList must follow.
void EMailAdressbuchDialog::OpenBook(const QString& path)
{
    m_book = std::make_unique<WindowsAdressbuch>(this, path);
    if (!m_book->IsOpen() && !path.isEmpty())
        m_book = std::make_unique<WindowsAdressbuch>(this, QString());
    ShowTitle();
}

void EMailAdressbuchDialog::ShowTitle()
{
    // The standard book is called what the title calls every book: its name is not repeated.
    const QString prefix = text::AddressBookTitle.Str();
    const QString name =
        m_book && m_book->IsOpen() && m_book->OpenContents() == WindowsAdressbuch::kOk
            ? QFileInfo(m_book->FileName()).completeBaseName()
            : QString();
    // With a prefix of "X: " and a book named "x", the prefix starts with "x:" in any letter case,
    // so the plain title is shown instead of "X: x".
    if (name.isEmpty() || prefix.startsWith(name + u':', Qt::CaseInsensitive))
        setWindowTitle(text::AddressBookDialogTitle);
    else
        setWindowTitle(prefix + name);
}

// Reads the book's current contact, so the caller must have moved there first. The number only
// fills the first column.
QStringList EMailAdressbuchDialog::RowTexts(int number) const
{
    const QString home = Trimmed(m_book->Value(HomePhone));
    const QString business = Trimmed(m_book->Value(BusinessPhone));
    // Both numbers are joined by two blanks. With only a home number those blanks would be left at
    // the end, hence the outer trimming.
    const QString phones =
        Trimmed(home.isEmpty() ? business : home + QStringLiteral("  ") + business);
    return {QString::number(number), Trimmed(m_book->Value(DisplayName)),
            Trimmed(m_book->Value(EMail)), phones};
}

void EMailAdressbuchDialog::FillList()
{
    const LWaitCursor wait;
    m_list->EnableRedraw(false);
    m_list->DeleteAllItems();
    // Rows and identities are emptied together, as an index kept from the old list would point to
    // the wrong contact.
    m_ids.clear();
    if (m_book && m_book->IsOpen() && m_book->MoveFirst() == WindowsAdressbuch::kOk) {
        const int count = m_book->GetCount();
        // Long lists show a bar while they are read.
        std::optional<LongRun> run;
        // The progress object is created only above 100 contacts; shorter lists are read without
        // it.
        if (count > 100)
            run.emplace(LongRun::Setup{.barText = text::StatusReading,
                                       .total = count,
                                       .windowFrom = std::numeric_limits<qint64>::max(),
                                       .parent = this});
        for (int i = 0; i < count; ++i) {
            const int row = m_list->AddItem(RowTexts(i + 1));
            // The row is tied to its contact by this index and not by its place in the list; it
            // equals the position the identity gets in m_ids.
            m_list->SetItemData(row, i);
            m_ids.push_back(m_book->CurrentId());
            if (run)
                run->Step(i + 1);
            // No move is tried after the last contact. If one fails earlier, the list ends there,
            // and rows and identities still match.
            if (i + 1 < count && m_book->MoveNext() != WindowsAdressbuch::kOk)
                break;
        }
        m_book->MoveFirst();
    }
    m_list->EnableRedraw(true);
    // Needed for an empty list too, where no change of selection may come to update the buttons.
    UpdateControls();
}

void EMailAdressbuchDialog::SelectFirstRow()
{
    if (m_list->GetItemCount() > 0) {
        m_list->SelectRow(0);
        m_list->setCurrentIndex(m_list->model()->index(0, 0));
    }
    // The list gets the focus even when empty, so that the keyboard starts there.
    m_list->setFocus();
}

// Puts the book on the contact of a row; false when the row has no valid index or the contact
// cannot be fetched.
bool EMailAdressbuchDialog::SelectContact(int row)
{
    const qint64 index = m_list->GetItemData(row);
    if (!m_book || index < 0 || index >= qint64(m_ids.size()))
        return false;
    // The book already stands on this contact, so it need not be searched for, but the row is
    // fetched anew and that result decides.
    if (m_book->CurrentId() == m_ids[std::size_t(index)])
        return m_book->FetchRow() == WindowsAdressbuch::kOk;
    return m_book->MoveToId(m_ids[std::size_t(index)]) == WindowsAdressbuch::kOk;
}

void EMailAdressbuchDialog::UpdateControls()
{
    const bool idle = !BusyState::Instance().IsBusy();
    const int rows = m_list->GetItemCount();
    const int marked = int(m_list->SelectedRows().size());
    m_openAction->setEnabled(idle && m_openingAllowed);
    // Handing back takes exactly one marked row, and only in choose mode.
    m_goTo->setEnabled(idle && m_choose && marked == 1);
    for (QAction* print : m_printing)
        print->setEnabled(idle && rows > 0);
    m_close->setEnabled(idle);
    m_new->setEnabled(idle);
    m_properties->setEnabled(idle && rows > 0 && marked == 1);
    m_delete->setEnabled(idle && rows > 0 && marked > 0);
}

void EMailAdressbuchDialog::OnGoTo()
{
    const std::vector<int> marked = m_list->SelectedRows();
    // The order of the tests matters: the first marked row may be read only once the list is known
    // not to be empty, and SelectContact, which moves the book, comes last.
    if (!m_choose || !m_book || !m_book->IsOpen() || marked.empty() || !SelectContact(marked[0])) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The base class is called by name, because this class's own accept() leads back here and
    // would recurse without end.
    LMenuDialog::accept();
}

// Accepting by whatever route must first select a contact, or Choose would return values that
// belong to no picked row.
void EMailAdressbuchDialog::accept()
{
    OnGoTo();
}

void EMailAdressbuchDialog::OnNew()
{
    if (!m_book || !m_book->IsOpen()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // Only a result of 1 means that there is a contact to show; otherwise list and selection stay
    // untouched.
    if (m_book->NewContact() == 1) {
        FillList();
        SelectFirstRow();
    }
}

void EMailAdressbuchDialog::OnProperties()
{
    const std::vector<int> marked = m_list->SelectedRows();
    if (!m_book || !m_book->IsOpen() || marked.empty() || !SelectContact(marked[0])) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const int row = marked[0];
    // Selecting the row a second time fetches the contact again, so that the row shows what the
    // book now holds.
    if (m_book->ShowContactDetails() == 1 && SelectContact(row)) {
        // The 0 is never shown: the loop starts at column 1 and leaves the running number as it
        // is.
        const QStringList texts = RowTexts(0);
        for (int column = 1; column < 4; ++column)
            m_list->SetItemText(row, column, texts[column]);
    }
}

void EMailAdressbuchDialog::OnDelete()
{
    const std::vector<int> marked = m_list->SelectedRows();
    // SelectContact is part of the test because DeleteContact takes no argument and works on the
    // contact the book stands on.
    if (!m_book || !m_book->IsOpen() || marked.empty() || !SelectContact(marked[0])) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (ShowMessageById(text::ReallyDelete, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    // The contact of the first marked row goes, found by its identity; a failed deletion leaves
    // the list as it is.
    int result = WindowsAdressbuch::kOk;
    {
        const LWaitCursor wait;
        result = m_book->DeleteContact();
    }
    if (result != WindowsAdressbuch::kOk)
        return;
    FillList();
    SelectFirstRow();
}

void EMailAdressbuchDialog::OnOpen()
{
    // The busy state is asked for again, since the buttons are brought up to date on a refill or a
    // new selection and may lag behind it.
    if (!m_openingAllowed || BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    LFileDialog dialog(
        true, PreviewKind::None, QFileInfo(WindowsAdressbuch::GetWabFileName()).absolutePath(),
        QStringLiteral("vcf"), {}, {text::FilterAddressBook.Str(), text::AllFiles.Str()}, this);
    dialog.setWindowTitle(text::OpenFileTitle);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The list is refilled even when the chosen file could not be opened, as OpenBook has then put
    // the standard book in place.
    OpenBook(dialog.selectedFiles().front());
    FillList();
    SelectFirstRow();
}

void EMailAdressbuchDialog::OnCloseCommand()
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // Ends the dialog as not accepted, so Choose returns nothing.
    reject();
}

// Accepting and rejecting a QDialog both end here, so the column widths are kept whichever way it
// closes.
void EMailAdressbuchDialog::done(int result)
{
    Settings store;
    m_list->SaveColumnWidths(store, kSection);
    store.Sync();
    LMenuDialog::done(result);
}

bool EMailAdressbuchDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            OnGoTo();
            // The key is used up here, so the list does not act on it as well; other keys take the
            // usual way.
            return true;
        }
    }
    return LMenuDialog::eventFilter(watched, event);
}
