#include "shell/FensterWahlDialog.h"

#include "resources/texts/Application.h"
#include "resources/texts/Common.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

FensterWahlDialog::FensterWahlDialog(const QStringList& titles, QWidget* parent)
    : LResizableDialog(599, parent)
    , m_list(new QListWidget(this))
{
    setWindowTitle(text::ChooseWindowTitle);
    m_list->addItems(titles);
    m_list->setCurrentRow(0);
    m_list->setMinimumSize(320, 200);
    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    buttons->addButton(text::ButtonOk, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(text::ButtonCancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    ShowSizeGrip(true);
    m_list->setFocus();
}

int FensterWahlDialog::Chosen() const
{
    return m_list->currentRow();
}
