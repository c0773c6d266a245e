// One column of an export: the address field (or the notes) it takes its value from and the
// name it goes under, in the order the user chose.
#pragma once

#include "dbase/Field.h"

#include <QString>

struct ExportSpalte
{
    QString name;        // the display name ("Hausnummer", "Notizen")
    int field = -1;      // the field of the address table that holds the value
    dbase::Field source; // that field's description
    bool notes = false;  // the notes (MEMO1)
    bool number = false; // an address-number field: written as a plain number
};
