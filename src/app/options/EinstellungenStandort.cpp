/*
 * Builds a form of eight text fields from the stored location and, in Store, replaces that
 * location as a whole with what the fields hold. The constructor reads the settings once, after
 * the fields exist; from then on the fields alone carry the values until Store reads them back.
 * Store also asks the directory lookup for coordinates, so even a page stored unchanged has them
 * worked out anew.
 */
#include "app/options/EinstellungenStandort.h"

#include "foundation/LUpperCaseEdit.h"
#include "lookup/AuskunftDienst.h"
#include "resources/texts/Options.h"
#include "shell/ProgramSettings.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

EinstellungenStandort::EinstellungenStandort(QWidget* parent)
    : EinstellungenSeite(parent)
{
    auto* group = new QGroupBox(text::LocationGroup, this);
    // The digits-only mode is asked for by the area code and the telephone number; postal code,
    // house number and fax leave it off.
    const auto upper = [group](int length, bool digits = false) {
        auto* edit = new LUpperCaseEdit(length, group);
        edit->SetDigitsOnly(digits);
        return edit;
    };
    m_name = new QLineEdit(group);
    m_postalCode = upper(10);
    m_city = new QLineEdit(group);
    m_street = new QLineEdit(group);
    m_number = upper(10);
    m_areaCode = upper(10, true);
    m_telephone = upper(20, true);
    m_fax = upper(30);
    // Wide enough for ten characters with upper-case letters among them, as a foreign postal
    // code has them, at any scale: the average character is narrower than these.
    for (QLineEdit* edit : {m_postalCode, m_number, m_areaCode})
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(u"NL-1234 AB"_qs) +
                            2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);

    auto* form = new QFormLayout(group);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Adds one captioned line to the form; with a null second the first field has the line to
    // itself. The label's buddy is the first field, so a shortcut in the caption leads there.
    const auto row = [&](const QString& caption, QLineEdit* first, QLineEdit* second) {
        auto* shown = new QLabel(caption, group);
        shown->setBuddy(first);
        if (!second) {
            form->addRow(shown, first);
            return;
        }
        auto* pair = new QHBoxLayout;
        // A fixed width also sets the maximum width, so a field whose maximum is still
        // QWIDGETSIZE_MAX is free to grow. In the city row the postal code gets stretch 0 and the
        // city 1. The widths must therefore be fixed before the rows are built.
        pair->addWidget(first, first->maximumWidth() == QWIDGETSIZE_MAX ? 1 : 0);
        pair->addWidget(second, second->maximumWidth() == QWIDGETSIZE_MAX ? 1 : 0);
        form->addRow(shown, pair);
    };
    row(text::LocationName, m_name, nullptr);
    row(text::LocationCity, m_postalCode, m_city);
    row(text::LocationStreet, m_street, m_number);
    row(text::LocationPhone, m_areaCode, m_telephone);
    row(text::LocationFax, m_fax, nullptr);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);

    const Location& location = ProgramSettings::Current().location;
    m_name->setText(location.name);
    m_postalCode->setText(location.postalCode);
    m_city->setText(location.city);
    m_street->setText(location.street);
    m_number->setText(location.streetNumber);
    m_areaCode->setText(location.areaCode);
    m_telephone->setText(location.telephone);
    m_fax->setText(location.fax);
    // Each call puts its second field right after its first, so the pairs have to form one chain
    // in reading order.
    setTabOrder(m_name, m_postalCode);
    setTabOrder(m_postalCode, m_city);
    setTabOrder(m_city, m_street);
    setTabOrder(m_street, m_number);
    setTabOrder(m_number, m_areaCode);
    setTabOrder(m_areaCode, m_telephone);
    setTabOrder(m_telephone, m_fax);
}

void EinstellungenStandort::Store()
{
    // The location starts empty, coordinates included: they belonged to the old place. The
    // place-name data of the directory lookup give the new ones; without them they stay 0.
    Location location;
    location.name = m_name->text();
    location.postalCode = m_postalCode->text();
    location.city = m_city->text();
    location.street = m_street->text();
    location.streetNumber = m_number->text();
    location.areaCode = m_areaCode->text();
    location.telephone = m_telephone->text();
    location.fax = m_fax->text();
    if (const AuskunftDienst* lookup = AuskunftDienst::Current(); lookup && lookup->MapReady()) {
        if (const auto point =
                lookup->FindCoordinates(location.city, location.postalCode, location.street)) {
            location.x = int(point->x());
            location.y = int(point->y());
        }
    }
    // The settings keep the old location until this single assignment, so the lookup above runs
    // before they change.
    ProgramSettings::Current().location = location;
}
