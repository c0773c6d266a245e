#include "addressfile/passwords/PasswortEingabe.h"

#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Common.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QLineEdit* AddPasswordEdit(QFormLayout& form, const QString& label)
{
    auto* edit = new QLineEdit;
    edit->setEchoMode(QLineEdit::Password);
    edit->setMinimumWidth(200);
    form.addRow(label, edit);
    return edit;
}

void FinishPasswordDialog(QDialog& dialog, QFormLayout* form)
{
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The key beside the entries says what the dialog is about before a word is read.
    auto* icon = new QLabel(&dialog);
    icon->setPixmap(QIcon::fromTheme(QStringLiteral("dialog-password")).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(icon);
    row->addLayout(form, 1);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Nothing in it grows with the window: one size, and so no resize strip under the buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TypedPassword(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}
