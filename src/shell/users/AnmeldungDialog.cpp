/*
 * Asks for an ID and a password and checks them against the open user table or, in the other mode,
 * against the installation's recovery ID and access code. Run clears the state of an earlier run
 * and blocks in exec; OnOk then ends the dialog with accept, or leaves a wrong entry to Failed,
 * which counts it. Callers read LoggedIn and Refused only after Run has returned, because
 * m_refused is what tells a refusal from the user's own Cancel: both end in reject.
 */
#include "shell/users/AnmeldungDialog.h"

#include "foundation/AccessCode.h"
#include "foundation/LUpperCaseEdit.h"
#include "foundation/Messages.h"
#include "foundation/dialogs/LButtonBox.h"
#include "platform/Settings.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Users.h"
#include "shell/EarlyKeys.h"
#include "shell/users/UserTable.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Only the login gets the upper-case ID field. The access code mode compares the ID with == in
// OnOk, so there it must stay as typed.
AnmeldungDialog::AnmeldungDialog(Mode mode, UserTable* table, QWidget* parent)
    : LDialog(parent)
    , m_mode(mode)
    , m_table(table)
    , m_id(mode == Mode::Login ? new LUpperCaseEdit(Benutzer::IdWidth, this) : new QLineEdit(this))
    , m_password(new QLineEdit(this))
{
    setWindowTitle(text::LoginTitle);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(Benutzer::PasswordWidth);
    // The administrator ID and access code are compared exactly as the installation holds them.
    if (mode == Mode::AccessCode)
        m_password->setMaxLength(64);

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/tolvarin.svg")).pixmap(48, 48));
    auto* title = new QLabel(text::ProgramName, this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    auto* hint =
        new QLabel(mode == Mode::Login ? text::LoginHint : text::LoginAccessCodeHint, this);
    // The login's hint reads on one line; only the longer hint for the access code wraps.
    hint->setWordWrap(mode != Mode::Login);

    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    head->addSpacing(8);
    head->addWidget(title, 1);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* idLabel = new QLabel(text::LoginUser, this);
    idLabel->setBuddy(m_id);
    auto* passwordLabel = new QLabel(text::LoginPassword, this);
    passwordLabel->setBuddy(m_password);
    form->addRow(idLabel, m_id);
    form->addRow(passwordLabel, m_password);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    m_ok = buttons->Ok();
    connect(buttons, &QDialogButtonBox::accepted, this, &AnmeldungDialog::OnOk);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_id, &QLineEdit::textChanged, this, &AnmeldungDialog::UpdateControls);
    connect(m_password, &QLineEdit::textChanged, this, &AnmeldungDialog::UpdateControls);
    // Enter in the ID goes on to the password, also while OK is still greyed for want of it.
    connect(m_id, &QLineEdit::returnPressed, this, [this] {
        if (!m_ok->isEnabled())
            m_password->setFocus();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(hint);
    layout->addSpacing(6);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    // Nothing in it grows with the window: one size, and so no resize strip under the buttons.
    // The width is the hint's, which wraps within it where it is the longer one.
    const QMargins margins = layout->contentsMargins();
    hint->setMinimumWidth(fontMetrics().averageCharWidth() * 52 - margins.left() - margins.right());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Set after the connections above, so that a remembered ID passes through UpdateControls. With
    // an ID in place, showEvent puts the focus on the password.
    if (mode == Mode::Login)
        m_id->setText(Settings().String(u"Allgemein", u"Benutzer-ID"));
}

int AnmeldungDialog::Run()
{
    m_failures = 0;
    m_refused = false;
    m_user.reset();
    // A wait cursor left from the start-up would otherwise stay over the dialog; without one the
    // call does nothing.
    QGuiApplication::restoreOverrideCursor();
    // What was typed while the program started comes into the fields once the dialog has the
    // keyboard.
    EarlyKeys::HandTo(this);
    return exec();
}

void AnmeldungDialog::showEvent(QShowEvent* event)
{
    LDialog::showEvent(event);
    if (m_id->text().isEmpty())
        m_id->setFocus();
    else
        m_password->setFocus();
}

void AnmeldungDialog::UpdateControls()
{
    // Trimmed as in OnOk, so a field of blanks alone counts as empty and keeps OK greyed.
    m_ok->setEnabled(!m_id->text().trimmed().isEmpty() && !m_password->text().trimmed().isEmpty());
}

void AnmeldungDialog::Failed(const Text& first, const Text& second)
{
    // The first wrong try shows the first text, the second try the other one, which warns of the
    // last. The third shows nothing and closes the dialog. m_refused is set before reject, so that
    // it already holds when exec returns.
    ++m_failures;
    if (m_failures >= 3) {
        m_refused = true;
        reject();
        return;
    }
    ShowMessageById(m_failures == 1 ? first : second, Buttons::Ok, Icon::Error);
    m_password->clear();
    m_id->setFocus();
}

void AnmeldungDialog::OnOk()
{
    // With the focus still in the ID, OK only moves on to the password; nothing is checked and no
    // try is counted.
    if (m_id->hasFocus()) {
        m_password->setFocus();
        return;
    }
    const QString id = m_id->text().trimmed();
    const QString password = m_password->text().trimmed();
    // A missing entry is reported without going through Failed, so it uses up none of the three
    // tries.
    if (id.isEmpty()) {
        ShowMessageById(text::UserIdMissing, Buttons::Ok, Icon::Error);
        m_id->setFocus();
        return;
    }
    if (password.isEmpty()) {
        ShowMessageById(text::PasswordMissing, Buttons::Ok, Icon::Error);
        m_password->setFocus();
        return;
    }
    // This mode needs no table, which may be null here, and leaves m_user empty even when
    // accepted.
    if (m_mode == Mode::AccessCode) {
        if (id == installation::RecoveryId() && installation::IsAccessCode(password))
            accept();
        else
            Failed(text::WrongAccessCode, text::WrongAccessCodeLastTry);
        return;
    }

    std::optional<Benutzer> user;
    // A true result from FindLogin means that the table could not be read, not that the login was
    // wrong. More tries would not help, so the dialog ends at once as refused. A login without a
    // match comes back as false with user still empty.
    if (!m_table || m_table->FindLogin(id, password, user)) {
        ShowMessageById(text::UserTableUnreadable, Buttons::Ok, Icon::Error);
        m_refused = true;
        reject();
        return;
    }
    // The message does not say which of the two was wrong, and both fields are emptied: the ID
    // here, the password in Failed.
    if (!user) {
        m_id->clear();
        Failed(text::WrongPassword, text::WrongPasswordLastLogin);
        return;
    }
    // Reached only after a match, so a mistyped ID is never remembered for the next start. The
    // user is stored before accept, because the caller reads it as soon as Run returns.
    m_user = std::move(user);
    Settings settings;
    settings.SetValue(u"Allgemein", u"Benutzer-ID", m_id->text());
    settings.Sync();
    accept();
}
