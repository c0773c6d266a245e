/*
 * Offers the telephone line, its serial device and the fax line, and keeps the dependent controls
 * in step with them. The positions in the combo boxes are the stored values: 0 none, 1 modem, 2
 * ISDN for the telephone, and 0 none, 1 ISDN for the fax. The constructor fills the controls,
 * connects the rules and then runs both once, so that the first display obeys them too. Store
 * writes positions and ticks to the program settings, while the device is read from and written to
 * Settings directly.
 */
#include "app/options/EinstellungenTelekommunikation.h"

#include "platform/Settings.h"
#include "resources/texts/Options.h"
#include "shell/ProgramSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Selects the stored entry, or the last one when the stored line is not offered here.
void SelectStored(QComboBox& combo, int stored)
{
    // Without ISDN the telephone box has two entries, so a stored 2 selects index 1, the modem,
    // and Store then writes 1.
    combo.setCurrentIndex(stored >= 0 && stored < combo.count() ? stored : combo.count() - 1);
}

QLabel* Label(const QString& caption, QWidget* buddy)
{
    // The label is created in the buddy's parent, so the buddy must already have been given its
    // group box.
    auto* label = new QLabel(caption, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

} // namespace

EinstellungenTelekommunikation::EinstellungenTelekommunikation(bool isdn, QWidget* parent)
    : EinstellungenSeite(parent)
{
    const ProgramSettings& s = ProgramSettings::Current();
    auto* phone = new QGroupBox(text::TelephoneGroup, this);
    m_telephone = new QComboBox(phone);
    m_telephone->addItems({text::LineNone, text::LineModem});
    // ISDN has to stay the last entry, as the rules below test for its index.
    if (isdn)
        m_telephone->addItem(text::LineIsdn);
    m_manager = new QCheckBox(text::TelephoneManager, phone);
    m_search = new QCheckBox(text::TelephoneSearch, phone);
    m_sound = new QCheckBox(text::CallSound, phone);
    m_manager->setChecked(s.telephoneManager);
    // A stored search without the manager shows as off. The connection that ticks the manager is
    // made further down and does not act here.
    m_search->setChecked(s.telephoneSearch && s.telephoneManager);
    m_sound->setChecked(s.callSound);
    SelectStored(*m_telephone, s.telephoneLine);
    // The serial device of the modem or terminal adapter; the line opens at the start.
    m_device = new QLineEdit(Settings().String(u"Telefon", u"Geraet"), phone);
    m_device->setPlaceholderText(QStringLiteral("/dev/ttyACM0"));
    m_device->setToolTip(text::LineDeviceTip);
    auto* phoneForm = new QFormLayout(phone);
    phoneForm->addRow(Label(text::TelephoneLine, m_telephone), m_telephone);
    phoneForm->addRow(Label(text::LineDevice, m_device), m_device);
    phoneForm->addRow(m_manager);
    phoneForm->addRow(m_search);
    phoneForm->addRow(m_sound);

    auto* fax = new QGroupBox(text::FaxGroup, this);
    m_fax = new QComboBox(fax);
    m_fax->addItem(text::LineNone);
    if (isdn)
        m_fax->addItem(text::LineIsdn);
    SelectStored(*m_fax, s.faxLine);
    // With "none" as its sole entry the box leaves nothing to choose.
    m_fax->setEnabled(m_fax->count() > 1);
    m_resolution = new QComboBox(fax);
    m_resolution->addItems({text::FaxStandard, text::FaxFine});
    SelectStored(*m_resolution, s.faxResolution);
    auto* faxForm = new QFormLayout(fax);
    faxForm->addRow(Label(text::FaxLine, m_fax), m_fax);
    faxForm->addRow(Label(text::FaxResolutionOption, m_resolution), m_resolution);

    connect(m_telephone, &QComboBox::currentIndexChanged, this,
            &EinstellungenTelekommunikation::TelephoneRule);
    connect(m_fax, &QComboBox::currentIndexChanged, this, &EinstellungenTelekommunikation::FaxRule);
    // Only a tick is passed on to the manager. Unticking is not, so TelephoneRule can clear the
    // boxes without one of them ticking the manager again.
    for (QCheckBox* dependent : {m_search, m_sound}) {
        connect(dependent, &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                m_manager->setChecked(true);
        });
    }
    TelephoneRule();
    FaxRule();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(phone);
    layout->addWidget(fax);
    layout->addStretch(1);
}

void EinstellungenTelekommunikation::TelephoneRule()
{
    // The telephone manager works only on an ISDN line.
    const bool isdn = m_telephone->currentIndex() == 2;
    // The ticks are cleared and not just greyed out, because Store reads the boxes whether they
    // are enabled or not. Going back to ISDN enables them but does not restore the ticks.
    for (QCheckBox* box : {m_manager, m_search, m_sound}) {
        if (!isdn)
            box->setChecked(false);
        box->setEnabled(isdn);
    }
}

void EinstellungenTelekommunikation::FaxRule()
{
    // The resolution keeps its choice while disabled, and Store writes it either way.
    m_resolution->setEnabled(m_fax->currentIndex() == 1);
}

void EinstellungenTelekommunikation::Store()
{
    ProgramSettings& s = ProgramSettings::Current();
    s.telephoneLine = m_telephone->currentIndex();
    s.faxLine = m_fax->currentIndex();
    s.telephoneManager = m_manager->isChecked();
    s.telephoneSearch = m_search->isChecked();
    s.callSound = m_sound->isChecked();
    s.faxResolution = m_resolution->currentIndex();
    Settings().SetValue(u"Telefon", u"Geraet", m_device->text().trimmed());
}
