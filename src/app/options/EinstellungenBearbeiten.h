// Options page "Bearbeiten": how new addresses begin and what duplicating a record takes along.
#pragma once

#include "app/options/EinstellungenSeite.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class EinstellungenBearbeiten : public EinstellungenSeite
{
    Q_OBJECT

public:
    explicit EinstellungenBearbeiten(QWidget* parent = nullptr);
    void Store() override;

    QLineEdit* CountryCodeEdit() const { return m_countryCode; }

private:
    QComboBox *m_letterSalutation, *m_salutation;
    QLineEdit *m_countryCode, *m_country;
    QCheckBox *m_confirmSave, *m_notes, *m_documents, *m_secondary, *m_optimise, *m_duplicates,
        *m_leadingZeros;
};
