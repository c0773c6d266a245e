// The fields of the secondary-address table that the side window and its dialog work with: the
// columns the mask describes, each with its object's access. A field hidden by the mask's
// protection is neither listed, printed, copied nor shown while the protection holds.
#pragma once

#include "addressfile/MaskObject.h"
#include "addressfile/secondary/NebenadressTabelle.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

struct NebenadressFeld
{
    NebenadressSpalte column;
    int index = -1;        // in the table
    int position = 0;      // among the columns the mask describes
    bool readOnly = false; // shown, not written
    bool checkBox = false;
    MaskKind kind = MaskKind::Edit;
    QStringList entries; // of a list box
};

// The number for a new secondary address: one above the highest in the table, deleted ones
// included. The caller holds the append lock, so that no other user takes it meanwhile.
unsigned NextSecondaryNumber(dbase::Table& table);
// NUMER and A_NUMER as stored: eight digits.
std::string SecondaryNumberText(unsigned number);

// The usable fields in the order of the dialog's objects.
std::vector<NebenadressFeld> UsableSecondaryFields(const std::vector<MaskObject>& mask,
                                                   const NebenadressBeschreibung& description,
                                                   dbase::Table& table, bool unlocked);
