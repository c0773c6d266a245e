/*
 * Creates all four buttons whatever the state, then disables or hides those that do not apply, so
 * Button can return a pointer for each choice. The group keeps no choice of its own: Choice reads
 * it back from the buttons, which exclude one another because they share this parent.
 */
#include "addressfile/range/DatenbereichGruppe.h"

#include "foundation/Numbers.h"
#include "resources/texts/AddressFile.h"

#include <QRadioButton>
#include <QVBoxLayout>

DatenbereichGruppe::DatenbereichGruppe(const DatenbereichLage& lage, Datenbereich initial,
                                       QWidget* parent)
    : QGroupBox(text::RangeGroup, parent)
    , m_marked(lage.enteringRecord || !lage.tableMode ? 0 : lage.markedRows)
    , m_all(new QRadioButton(text::RangeAll, this))
    , m_found(new QRadioButton(text::RangeFound, this))
    , m_current(new QRadioButton(text::RangeCurrent, this))
    , m_markedButton(new QRadioButton(text::RangeMarkedOne, this))
{
    auto* choices = new QVBoxLayout(this);
    for (QRadioButton* button : {m_all, m_found, m_current, m_markedButton})
        choices->addWidget(button);

    // A record being entered leaves only the current one to choose, so this case comes before
    // filter and table mode.
    if (lage.enteringRecord) {
        m_all->setEnabled(false);
        m_found->setEnabled(false);
        m_markedButton->hide();
    } else {
        m_found->setEnabled(lage.filterOn);
        if (lage.tableMode) {
            m_current->hide();
            // The constructor's text already fits a single row; the text for more has its bracket
            // open, closed here after the number.
            if (m_marked > 1)
                m_markedButton->setText(text::RangeMarkedMany.Str() + GroupedNumber(m_marked) +
                                        u')');
        } else {
            m_markedButton->hide();
        }
    }
    Button(initial)->setChecked(true);
}

QRadioButton* DatenbereichGruppe::Button(Datenbereich choice) const
{
    switch (choice) {
    case Datenbereich::Alle:
        return m_all;
    case Datenbereich::Gefundene:
        return m_found;
    case Datenbereich::Markierte:
        return m_markedButton;
    case Datenbereich::Aktueller:
        // Leaves the switch for the shared return below, which also gives the function a result
        // for a value outside the enumeration.
        break;
    }
    return m_current;
}

Datenbereich DatenbereichGruppe::Choice() const
{
    for (Datenbereich choice : {Datenbereich::Alle, Datenbereich::Gefundene,
                                Datenbereich::Aktueller, Datenbereich::Markierte})
        if (Button(choice)->isChecked())
            return choice;
    return Datenbereich::Aktueller;
}
