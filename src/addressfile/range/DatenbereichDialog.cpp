#include "addressfile/range/DatenbereichDialog.h"

#include "foundation/progress/BusyState.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Common.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Datenbereich DefaultDatenbereich(const DatenbereichLage& lage)
{
    if (lage.enteringRecord)
        return Datenbereich::Aktueller;
    if (lage.tableMode && lage.markedRows > 0)
        return Datenbereich::Markierte;
    if (lage.filterOn)
        return Datenbereich::Gefundene;
    return Datenbereich::Aktueller;
}

DatenbereichDialog::DatenbereichDialog(const DatenbereichLage& lage, QWidget* parent,
                                       const QString& title)
    : QDialog(parent)
    , m_choice(DefaultDatenbereich(lage))
    , m_marked(lage.enteringRecord || !lage.tableMode ? 0 : lage.markedRows)
    , m_all(new QRadioButton(text::RangeAll, this))
    , m_found(new QRadioButton(text::RangeFound, this))
    , m_current(new QRadioButton(text::RangeCurrent, this))
    , m_markedButton(new QRadioButton(text::RangeMarkedOne, this))
{
    setWindowTitle(title.isEmpty() ? text::RangeTitle.Str() : title);

    auto* group = new QGroupBox(text::RangeGroup, this);
    auto* choices = new QVBoxLayout(group);
    for (QRadioButton* button : {m_all, m_found, m_current, m_markedButton})
        choices->addWidget(button);

    if (lage.enteringRecord) {
        m_all->setEnabled(false);
        m_found->setEnabled(false);
        m_markedButton->hide();
    } else {
        m_found->setEnabled(lage.filterOn);
        if (lage.tableMode) {
            m_current->hide();
            if (m_marked > 1)
                m_markedButton->setText(text::RangeMarkedMany.Str() + QString::number(m_marked) +
                                        u')');
        } else {
            m_markedButton->hide();
        }
    }
    Button(m_choice)->setChecked(true);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(text::ButtonOk, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(text::ButtonCancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(group);
    m_layout->addWidget(buttons);
    Button(m_choice)->setFocus();
}

QRadioButton* DatenbereichDialog::Button(Datenbereich choice) const
{
    switch (choice) {
    case Datenbereich::Alle:
        return m_all;
    case Datenbereich::Gefundene:
        return m_found;
    case Datenbereich::Markierte:
        return m_markedButton;
    case Datenbereich::Aktueller:
        break;
    }
    return m_current;
}

void DatenbereichDialog::SetChoice(Datenbereich choice)
{
    if (Button(choice)->isHidden() || !Button(choice)->isEnabled())
        return;
    m_choice = choice;
    Button(choice)->setChecked(true);
    Button(choice)->setFocus();
}

void DatenbereichDialog::AddAbove(QWidget* widget)
{
    m_layout->insertWidget(0, widget);
}

void DatenbereichDialog::AddBelow(QWidget* widget)
{
    m_layout->insertWidget(m_layout->count() - 1, widget);
}

void DatenbereichDialog::accept()
{
    if (BusyState::Instance().IsBusy())
        return;
    for (Datenbereich choice : {Datenbereich::Alle, Datenbereich::Gefundene,
                                Datenbereich::Aktueller, Datenbereich::Markierte})
        if (Button(choice)->isChecked())
            m_choice = choice;
    QDialog::accept();
}
