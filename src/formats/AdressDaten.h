// The current record of an address table as the print renderer reads it. A token names a field
// by its name, else by the name the field lists show (so "EMail" finds E_MAIL); a data field
// that is nothing but one of the mask's address-number fields prints it without its leading
// zeros unless the option keeps them. Within a longer field list the number stays as stored.
#pragma once

#include "addressfile/MaskObject.h"
#include "formats/DruckDaten.h"

#include <QSet>

#include <vector>

class AdressTabelle;

class AdressDaten : public DruckDaten
{
public:
    AdressDaten(AdressTabelle& table, const std::vector<MaskObject>& mask, bool leadingZeros);

    std::optional<QString> FieldText(const QString& token, bool alone) const override;
    QString PicturePath(const QString& pictureField) const override;

    // The index of the table field that the token names, by name first, then by display name.
    std::optional<int> FieldFor(const QString& token) const;

private:
    AdressTabelle& m_table;
    QSet<QString> m_addressNumbers; // upper-case names of the mask's address-number fields
    bool m_leadingZeros;
};
