/*
 * Both entries start with the current password, so pressing OK at once keeps it. The new one
 * reaches m_passwordText only after all checks in accept have passed; a cancelled dialog therefore
 * still returns the old one.
 */
#include "addressfile/passwords/LPasswordDialog.h"

#include "addressfile/passwords/PasswortEingabe.h"
#include "foundation/Messages.h"
#include "foundation/controls/StorableText.h"
#include "resources/texts/AddressFile.h"

#include <QFormLayout>
#include <QLineEdit>

LPasswordDialog::LPasswordDialog(QWidget* parent, const QString& current)
    : QDialog(parent)
    , m_passwordText(current)
{
    setWindowTitle(text::PasswordTitle);
    auto* form = new QFormLayout;
    m_password = AddPasswordEdit(*form, text::PasswordLabel);
    m_confirmation = AddPasswordEdit(*form, text::PasswordConfirmLabel);
    if (!current.isEmpty()) {
        m_password->setText(current);
        m_confirmation->setText(current);
    }
    FinishPasswordDialog(*this, form);
    m_password->setFocus();
}

void LPasswordDialog::accept()
{
    // Cut before the comparison, so "abc" and "abc " count as the same password.
    const QString password = TypedPassword(m_password->text());
    const QString confirmation = TypedPassword(m_confirmation->text());
    // The file keeps the password in its own character set: another character could never be
    // typed to match it again.
    if (RefuseUnstorable(password)) {
        m_password->setFocus();
        return;
    }
    // This check and the next apply only to a password that is not empty: clearing the first entry
    // is enough to remove the password, whatever the confirmation holds.
    if (!password.isEmpty() && confirmation.isEmpty()) {
        ShowMessageById(text::PasswordMissing);
        m_confirmation->setFocus();
        return;
    }
    if (!password.isEmpty() && password != confirmation) {
        ShowMessageById(text::WrongPassword);
        m_confirmation->setFocus();
        return;
    }
    m_passwordText = password;
    QDialog::accept();
}
