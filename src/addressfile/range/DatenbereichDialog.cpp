/*
 * Wraps the group of range choices in a dialog with OK and Cancel. The preselected choice comes
 * from the window's state and can be replaced through SetChoice before the dialog is run. Choice
 * returns that preselection until accept reads the buttons.
 */
#include "addressfile/range/DatenbereichDialog.h"

#include "foundation/dialogs/LButtonBox.h"
#include "foundation/progress/BusyState.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Common.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The first rule that fits wins: in table mode with 3 marked rows and a filter on, the marked rows
// are chosen, not the found ones.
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
    , m_group(new DatenbereichGruppe(lage, m_choice, this))
{
    setWindowTitle(title.isEmpty() ? text::RangeTitle.Str() : title);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_group);
    m_layout->addWidget(buttons);
    // One size: a dialog the user could resize gets a resize strip under its buttons and only
    // stretches its choices. A dialog that adds room worth growing lifts this.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_group->Button(m_choice)->setFocus();
}

void DatenbereichDialog::SetChoice(Datenbereich choice)
{
    QRadioButton* button = m_group->Button(choice);
    // isHidden asks only whether the button itself was hidden; isVisible would be false for every
    // button while the dialog is not shown yet.
    if (button->isHidden() || !button->isEnabled())
        return;
    m_choice = choice;
    button->setChecked(true);
    button->setFocus();
}

void DatenbereichDialog::AddAbove(QWidget* widget)
{
    m_layout->insertWidget(0, widget);
}

void DatenbereichDialog::AddBelow(QWidget* widget)
{
    // The buttons stay last: with group and buttons the count is 2, so the widget goes in at 1,
    // between them. A second one lands below the first.
    m_layout->insertWidget(m_layout->count() - 1, widget);
}

void DatenbereichDialog::accept()
{
    if (BusyState::Instance().IsBusy())
        return;
    // Runs before m_choice is updated, so a check that calls Choice still gets the earlier value.
    if (m_check && !m_check())
        return;
    m_choice = m_group->Choice();
    QDialog::accept();
}
