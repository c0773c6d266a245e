/*
 * Turns one Benutzer into the controls of a wizard and back into a table record. The constructor
 * fills the first page; the rights tree stays empty until the second page is first entered, so the
 * code that works on m_items allows for null entries. The page classes only pass QWizard's hooks
 * on to the sheet, and a false from ValidateGeneral or Finish keeps the wizard on its page. m_user
 * holds the user passed in until Finish has written successfully, and the stored one from then on.
 */
#include "shell/users/BenutzerBogen.h"

#include "foundation/FileHelpers.h"
#include "foundation/LUpperCaseEdit.h"
#include "foundation/Messages.h"
#include "foundation/dialogs/WizardLook.h"
#include "platform/SaveFile.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Common.h"
#include "resources/texts/Users.h"
#include "shell/Session.h"
#include "shell/users/UserTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWizardPage>

#include <algorithm>

class BenutzerBogen::GeneralPage : public QWizardPage
{
public:
    explicit GeneralPage(BenutzerBogen& sheet)
        : m_sheet(sheet)
    {
        setTitle(text::UserPageGeneral.Str().trimmed());
    }
    bool validatePage() override { return m_sheet.ValidateGeneral(); }

private:
    BenutzerBogen& m_sheet;
};

class BenutzerBogen::RightsPage : public QWizardPage
{
public:
    explicit RightsPage(BenutzerBogen& sheet)
        : m_sheet(sheet)
    {
        setTitle(text::UserPageRights.Str().trimmed());
    }
    // QWizard calls this each time Next leads here, also after Back, so BuildRights has to stand
    // repeated calls.
    void initializePage() override { m_sheet.BuildRights(); }
    // On the last page this runs before the wizard accepts, so exec() returns Accepted only once
    // the user is stored.
    bool validatePage() override { return m_sheet.Finish(); }

private:
    BenutzerBogen& m_sheet;
};

namespace {

QLineEdit* Edit(int width, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(width);
    return edit;
}

// The buddy must already have its parent, which becomes the label's parent too. A mnemonic in the
// caption moves the focus to the buddy.
QLabel* Label(const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

} // namespace

BenutzerBogen::BenutzerBogen(Mode mode, UserTable& table, const Benutzer& user, bool firstUser,
                             QWidget* parent)
    : QWizard(parent)
    , m_mode(mode)
    , m_table(table)
    , m_user(user)
    , m_firstUser(firstUser)
{
    setWindowTitle(text::UserSheetTitle);
    ApplyWizardLook(*this);

    auto* general = new GeneralPage(*this);
    m_firstName = Edit(Benutzer::FirstNameWidth, general);
    m_surname = Edit(Benutzer::SurnameWidth, general);
    m_salutation = new QComboBox(general);
    m_salutation->addItems({text::SalutationWoman, text::SalutationMan});
    m_id = new LUpperCaseEdit(Benutzer::IdWidth, general);
    m_password = Edit(Benutzer::PasswordWidth, general);
    m_password->setEchoMode(QLineEdit::Password);
    m_administrator = new QCheckBox(text::UserAdministrator, general);
    auto* form = new QFormLayout(general);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(Label(text::UserFirstName, m_firstName), m_firstName);
    form->addRow(Label(text::UserSurname, m_surname), m_surname);
    form->addRow(Label(text::UserSalutation, m_salutation), m_salutation);
    form->addItem(new QSpacerItem(0, 8));
    form->addRow(Label(text::UserId, m_id), m_id);
    form->addRow(Label(text::UserPassword, m_password), m_password);
    form->addItem(new QSpacerItem(0, 8));
    form->addRow(QString(), m_administrator);
    addPage(general);

    auto* rights = new RightsPage(*this);
    m_tree = new QTreeWidget(rights);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    // Each row as tall as a check box of the style stands, so the boxes do not touch; the list
    // shows its three groups and their thirteen rights whole.
    m_tree->setUniformRowHeights(true);
    // Thirteen rights and three group rows make 16 rows, plus the frame above and below.
    // RightRowHeight reads the tree's font and style, so the tree has to exist by now.
    m_tree->setMinimumHeight(RightRowHeight() * (kRightCount - 1 + 3) + 2 * m_tree->frameWidth());
    auto* rightsLayout = new QVBoxLayout(rights);
    rightsLayout->addWidget(m_tree);
    addPage(rights);

    if (mode == Mode::Change) {
        m_firstName->setText(user.firstName);
        m_surname->setText(user.surname);
        // A stored salutation that is not one of the two entries gives -1: the box then shows no
        // choice, and its text is empty.
        const int salutation = m_salutation->findText(user.salutation);
        m_salutation->setCurrentIndex(salutation);
        m_id->setText(user.id);
        m_password->setText(user.password);
        m_administrator->setChecked(user.administrator);
    } else if (firstUser) {
        // The first user has to be an administrator, so the box is ticked and locked.
        m_administrator->setChecked(true);
        m_administrator->setEnabled(false);
    }
    // Connected only after the box has its starting state; BuildRights applies that state itself
    // once there are items.
    connect(m_administrator, &QCheckBox::toggled, this, &BenutzerBogen::OnAdministratorToggled);
}

// Null until the rights page has been entered once, because BuildRights creates the items.
QTreeWidgetItem* BenutzerBogen::RightItem(Right right) const
{
    return m_items[size_t(right)];
}

// Stops at the first empty field and puts the focus there, in the order surname, ID, password.
// Blanks alone count as empty, since Finish trims the texts before storing them. First name and
// salutation may be left out.
bool BenutzerBogen::ValidateGeneral()
{
    const struct
    {
        QLineEdit* edit;
        const Text& missing;
    } required[] = {{m_surname, text::UserNameMissing},
                    {m_id, text::UserIdMissing},
                    {m_password, text::PasswordMissing}};
    for (const auto& [edit, missing] : required) {
        if (edit->text().trimmed().isEmpty()) {
            ShowMessageById(missing);
            edit->setFocus();
            return false;
        }
    }
    return true;
}

int BenutzerBogen::RightRowHeight() const
{
    // The check box is never shown; it only supplies the height the style gives it. With heights
    // of 20 for the box, 16 for the font and 16 for the icon, a row is 20 high.
    const QCheckBox probe(text::UserAdministrator);
    return std::max({probe.sizeHint().height(), m_tree->fontMetrics().height(),
                     m_tree->style()->pixelMetric(QStyle::PM_SmallIconSize)});
}

void BenutzerBogen::BuildRights()
{
    // The first right's item marks the tree as built, so going back and forth between the pages
    // keeps the ticks already set.
    if (m_items[1])
        return;
    // Right i has its name at position i - 1, as index 0 of the rights is no row here. value()
    // gives an empty text if the list is too short.
    const QStringList names = text::RightNames.Str().split(u';');
    // The ranges include both ends and together must cover 1 to 13 without a gap: 5 + 2 + 6
    // rights. A right without an item would read as unticked and be stored as refused.
    const struct
    {
        const Text& caption;
        const char* icon;
        int first, last;
    } groups[] = {{text::RightGroupGeneral, "document-edit", 1, 5},
                  {text::RightGroupPlanner, "view-calendar", 6, 7},
                  {text::RightGroupDesigner, "shape-choose", 8, 13}};
    for (const auto& group : groups) {
        auto* node = new QTreeWidgetItem(m_tree, {group.caption.Str()});
        node->setSizeHint(0, QSize(0, RightRowHeight()));
        node->setIcon(0, QIcon::fromTheme(QString::fromLatin1(group.icon)));
        // Group rows are headings: enabled so as not to look grey, but neither selectable nor
        // checkable.
        node->setFlags(Qt::ItemIsEnabled);
        QFont bold = node->font(0);
        bold.setBold(true);
        node->setFont(0, bold);
        for (int i = group.first; i <= group.last; ++i) {
            auto* item = new QTreeWidgetItem(node, {u' ' + names.value(i - 1)});
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // A new user starts with every right except that to the appointments of others; a
            // change starts from the stored rights.
            const bool checked = m_mode == Mode::New ? i != int(Right::OthersAppointments)
                                                     : m_user.rights.test(size_t(i));
            item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
            m_items[size_t(i)] = item;
        }
    }
    m_tree->expandAll();
    // The box may have been toggled before the items existed, so its state is applied to them
    // here.
    OnAdministratorToggled(m_administrator->isChecked());
}

// Ticking grants and locks all thirteen rights. Unticking only unlocks them: the ticks stay, and
// rights are then taken away one by one.
void BenutzerBogen::OnAdministratorToggled(bool checked)
{
    for (int i = 1; i < kRightCount; ++i) {
        QTreeWidgetItem* item = m_items[size_t(i)];
        if (!item)
            continue;
        if (checked)
            item->setCheckState(0, Qt::Checked);
        item->setFlags(checked ? Qt::ItemIsUserCheckable
                               : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    }
}

bool BenutzerBogen::RightChecked(int right) const
{
    const QTreeWidgetItem* item = m_items[size_t(right)];
    return item && item->checkState(0) == Qt::Checked;
}

void BenutzerBogen::SetRightChecked(int right, bool checked)
{
    if (QTreeWidgetItem* item = m_items[size_t(right)])
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

// RefusedWriteReason hands back a text, so the matching advice is found by comparing texts. An
// empty or other reason keeps the general advice to check the rights.
QString BenutzerBogen::WriteFailedText(const QString& kept, const QString& then,
                                       const QString& first)
{
    const QString path = UserTable::PathIn(Session::Current().DataFolder());
    const QString reason = RefusedWriteReason(path);
    QString advice = text::UserFileCheckRights.Str();
    if (reason == text::FolderNoRight.Str())
        advice = text::GetTheWriteRight.Str();
    else if (reason == text::ReadOnlyMedium.Str())
        advice = text::LiftWriteProtection.Str();
    else if (reason == text::FileAccessDenied.Str())
        advice = text::GetTheFileWriteRight.Str();
    return FileProblemText(first.isEmpty() ? text::UserTableWriteFailed.Str() : first,
                           QDir::toNativeSeparators(path), {reason, kept, advice, then});
}

// Settles the rights first, then checks the login and writes last, so each return of false leaves
// the table unwritten and the input in the sheet.
bool BenutzerBogen::Finish()
{
    // Only a stored administrator who loses the tick needs this check; m_user still holds the
    // stored state.
    if (m_mode == Mode::Change && !m_administrator->isChecked() && m_user.administrator) {
        bool another = false;
        if (m_table.AnotherAdministrator(m_user.recNo, another)) {
            ShowMessageById(text::UserTableUnreadable, Buttons::Ok, Icon::Error);
            return false;
        }
        // Without another administrator the tick is put back and Finish goes on. The toggled
        // signal ticks all rights again, so they are stored with it.
        if (!another) {
            ShowMessageById(text::LastAdministrator);
            m_administrator->setChecked(true);
        }
    }
    // The right to the appointments of others includes that to one's own. It is added before the
    // rights are copied into the user below.
    if (RightChecked(int(Right::OthersAppointments)))
        SetRightChecked(int(Right::Appointments), true);
    // Read only now, because the check above may have ticked the box again.
    const bool administrator = m_administrator->isChecked();
    // Asked only if the user may neither add, change nor delete; No leads back to the sheet.
    if (!administrator && !RightChecked(int(Right::Add)) && !RightChecked(int(Right::Change)) &&
        !RightChecked(int(Right::Delete)) &&
        ShowMessageById(text::ReadOnlyUser, Buttons::YesNo, Icon::Question) == Answer::No)
        return false;

    // Starts from the user passed in, so that values without a control here, such as remark, short
    // code, number and record number, are kept.
    Benutzer user = m_user;
    user.firstName = m_firstName->text().trimmed();
    user.surname = m_surname->text().trimmed();
    user.salutation = m_salutation->currentText();
    user.id = m_id->text().trimmed();
    user.password = m_password->text().trimmed();
    user.administrator = administrator;
    for (int i = 1; i < kRightCount; ++i)
        user.rights.set(size_t(i), RightChecked(i));
    // The loop starts at 1, so the entry that mirrors the administrator box is set on its own.
    user.rights.set(size_t(Right::Administrator), administrator);

    // ID and password together must be unique. The user's own record is left out by its number; a
    // new user has 0, which no record has.
    bool taken = false;
    if (m_table.LoginTaken(user, taken)) {
        ShowMessageById(text::UserTableUnreadable, Buttons::Ok, Icon::Error);
        return false;
    }
    if (taken) {
        ShowMessageById(text::UserAlreadyExists, Buttons::Ok, Icon::Error);
        return false;
    }
    // Add also fills in the number and the record number, which reach Stored() through m_user
    // below.
    const dbase::Error error = m_mode == Mode::New ? m_table.Add(user) : m_table.Change(user);
    if (error.kind == dbase::ErrorKind::DiskFull) {
        // Laid out as every record that finds no room: the user table, the reason, that the
        // sheet keeps what was entered, and what to do.
        const auto [first, reason] = SplitFirstSentence(text::RecordWriteDiskFull);
        ShowMessage(
            {text::RecordWriteDiskFull.id,
             FileProblemText(
                 first,
                 QDir::toNativeSeparators(UserTable::PathIn(Session::Current().DataFolder())),
                 {reason, text::DialogInputKept.Str(), FreeRoomAdvice(text::UserSaveAgain)}),
             Buttons::Ok, Icon::Warning});
        return false;
    }
    if (error.kind == dbase::ErrorKind::Locked) {
        ShowMessageById(text::UserTableLocked, Buttons::Ok, Icon::Error);
        return false;
    }
    if (error) {
        ShowMessageText(WriteFailedText(text::WizardInputKept.Str(), text::UserSaveAgain.Str()),
                        Buttons::Ok, Icon::Warning);
        return false;
    }
    m_user = user;
    // The first user's settings section is the one the rest of this run works in.
    if (m_mode == Mode::New && m_firstUser)
        Session::Current().SetUserName(user.DisplayName());
    return true;
}
