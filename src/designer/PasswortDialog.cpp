/*
 * Shows two boxes with hidden text and turns them into a pair of values once accept() lets them
 * pass. The pair passed in stays the result until then, so an owner preset that is only shown in
 * the box does not reach Values() after Cancel.
 */
#include "designer/PasswortDialog.h"

#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "foundation/dialogs/LButtonBox.h"
#include "platform/Windows1252.h"
#include "resources/texts/DesignerDialogs.h"
#include "shell/Session.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QString TrimmedRight(const QString& text)
{
    return LString(text).TrimRight();
}

QLineEdit* SecretBox(QWidget* parent, const QString& value)
{
    auto* box = new QLineEdit(parent);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(PasswortDialog::MaxLength);
    // The echo mode already keeps the box from copying its text; this takes away the context menu
    // too.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setText(value.left(PasswortDialog::MaxLength));
    return box;
}

} // namespace

PasswortDialog::PasswortDialog(QWidget* parent, const MaskenPasswoerter& values,
                               const QString& ownerPreset)
    : LDialog(parent)
    , m_values(values)
{
    setWindowTitle(text::PasswordsTitle);
    // An owner the mask already has wins; the preset comes in only when there is none.
    m_owner = SecretBox(this, values.owner.isEmpty() ? TrimmedRight(ownerPreset) : values.owner);
    m_password = SecretBox(this, values.password);

    auto* form = new QFormLayout;
    form->addRow(text::OwnerLabel, m_owner);
    form->addRow(text::MaskPasswordLabel, m_password);

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon::fromTheme(QStringLiteral("object-locked")).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    auto* note = new QLabel(text::PasswordNote, this);
    note->setStyleSheet(
        QStringLiteral("QLabel { color: rgb(0, 0, 128); background: rgb(255, 255, "
                       "220); border: 1px solid rgb(160, 160, 160); padding: 6px; }"));
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(form, 1);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(note);
    layout->addWidget(buttons);
    // Nothing in it grows with the window: one size, and so no resize strip under the buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString PasswortDialog::LoginOwner()
{
    // The stored bytes are Windows-1252. They are trimmed the way accept() trims the owner, so
    // that the two can be compared.
    return TrimmedRight(cp1252::Decode(Session::Current().StoredPassword()));
}

void PasswortDialog::accept()
{
    // Trimming comes first, so that a box holding only blanks counts as empty in the checks below.
    MaskenPasswoerter values{TrimmedRight(m_owner->text()), TrimmedRight(m_password->text())};
    // Only a password without an owner is refused. Two empty boxes pass and leave the mask without
    // either.
    if (values.owner.isEmpty() && !values.password.isEmpty()) {
        ShowMessageById(text::PasswordWithoutOwner);
        m_owner->setFocus();
        return;
    }
    // Owner "abc" with an empty password box gives "abc" for both.
    if (values.password.isEmpty())
        values.password = values.owner;
    m_values = values;
    LDialog::accept();
}
