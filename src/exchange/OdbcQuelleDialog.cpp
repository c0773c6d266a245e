/*
 * Lays out three line edits above OK and Cancel, and joins their contents into a connect string on
 * request. Nothing is copied out when the dialog is accepted: ConnectString reads the edits as
 * they stand, so the dialog must still exist when it is called.
 */
#include "exchange/OdbcQuelleDialog.h"

#include "exchange/dao/OdbcTabelle.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Exchange.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OdbcQuelleDialog::OdbcQuelleDialog(const QString& source, QWidget* parent)
    : LDialog(parent)
{
    setWindowTitle(text::OdbcSourceTitle);
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(text::OdbcSourceHint, this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* form = new QFormLayout;
    // Only the source is prefilled; user and password start empty each time the dialog is built.
    m_source = new QLineEdit(source, this);
    m_source->setMinimumWidth(340);
    m_user = new QLineEdit(this);
    m_password = new QLineEdit(this);
    // Masks the display only; text() still returns what was typed, which ConnectString relies on.
    m_password->setEchoMode(QLineEdit::Password);
    form->addRow(text::OdbcSource, m_source);
    form->addRow(text::OdbcUser, m_user);
    form->addRow(text::OdbcPassword, m_password);
    layout->addLayout(form);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    // Kept because UpdateControls switches this button with the content of the source field.
    m_ok = buttons->Ok();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Nothing in it grows with the window: one size, and so no resize strip under the buttons; the
    // hint wraps within the width of the fields.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString OdbcQuelleDialog::ConnectString() const
{
    return OdbcTabelle::ConnectString(m_source->text(), m_user->text(), m_password->text());
}

void OdbcQuelleDialog::UpdateControls()
{
    // A source of nothing but blanks counts as empty. User and password have no say here, so a
    // source that needs no login can be accepted without them.
    m_ok->setEnabled(!m_source->text().trimmed().isEmpty());
}
