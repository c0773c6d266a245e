/*
 * Compares the typed text with two passwords whose trailing blanks were cut in the constructor,
 * and cuts the typed text the same way. Ask runs the dialog and returns what accept left in
 * m_result; a cancelled prompt leaves it at Keiner.
 */
#include "addressfile/passwords/DateiPasswortDialog.h"

#include "addressfile/passwords/PasswortEingabe.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressFile.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

constexpr int AllowedTries = 3;

} // namespace

DateiPasswortDialog::DateiPasswortDialog(const QString& caption, const QString& first,
                                         const QString& second, QWidget* parent)
    : QDialog(parent)
    , m_first(TypedPassword(first))
    , m_second(TypedPassword(second))
{
    setWindowTitle(caption);
    auto* form = new QFormLayout;
    m_edit = AddPasswordEdit(*form, text::PasswordLabel);
    FinishPasswordDialog(*this, form);
    m_edit->setFocus();
}

DateiPasswortDialog::Treffer DateiPasswortDialog::Ask()
{
    m_result = Treffer::Keiner;
    exec();
    return m_result;
}

void DateiPasswortDialog::accept()
{
    const QString typed = TypedPassword(m_edit->text());
    // An empty entry returns before the count, so it costs no try.
    if (typed.isEmpty()) {
        ShowMessageById(text::PasswordMissing);
        m_edit->setFocus();
        return;
    }
    if (typed == m_first || typed == m_second) {
        // When both passwords are the same, the first one is reported.
        m_result = typed == m_first ? Treffer::Erstes : Treffer::Zweites;
        QDialog::accept();
        return;
    }
    // The first wrong try counts 1 and gets the plain message, the second counts 2 and gets the
    // last-try warning, the third counts 3 and closes the dialog without a message.
    if (++m_wrongTries >= AllowedTries) {
        reject();
        return;
    }
    ShowMessageById(m_wrongTries == AllowedTries - 1 ? text::WrongPasswordLastTry
                                                     : text::WrongPassword);
    m_edit->selectAll();
    m_edit->setFocus();
}
