// Options page "Telekomunikation": the lines used to telephone and to send faxes. Lines that
// this computer does not offer are not listed.
#pragma once

#include "app/options/EinstellungenSeite.h"

class QCheckBox;
class QLineEdit;
class QComboBox;

class EinstellungenTelekommunikation : public EinstellungenSeite
{
    Q_OBJECT

public:
    // isdn: whether an ISDN line is available on this computer.
    explicit EinstellungenTelekommunikation(bool isdn, QWidget* parent = nullptr);
    void Store() override;

    QComboBox* TelephoneLine() const { return m_telephone; }
    QComboBox* FaxLine() const { return m_fax; }
    QCheckBox* ManagerBox() const { return m_manager; }
    QCheckBox* CallSoundBox() const { return m_sound; }

private:
    void TelephoneRule();
    void FaxRule();

    QComboBox *m_telephone, *m_fax, *m_resolution;
    QCheckBox *m_manager, *m_search, *m_sound;
    QLineEdit* m_device;
};
