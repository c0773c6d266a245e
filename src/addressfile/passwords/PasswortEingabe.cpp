#include "addressfile/passwords/PasswortEingabe.h"

#include "resources/texts/Common.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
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
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(text::ButtonOk, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(text::ButtonCancel, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QString TypedPassword(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}
