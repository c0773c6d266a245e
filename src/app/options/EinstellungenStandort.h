// Options page "Standort": the own location that routes and the telephone lookup start from.
#pragma once

#include "app/options/EinstellungenSeite.h"

class QLineEdit;

class EinstellungenStandort : public EinstellungenSeite
{
    Q_OBJECT

public:
    explicit EinstellungenStandort(QWidget* parent = nullptr);
    void Store() override;

private:
    QLineEdit *m_name, *m_postalCode, *m_city, *m_street, *m_number, *m_areaCode, *m_telephone,
        *m_fax;
};
