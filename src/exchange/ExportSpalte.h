// One column of an export: the address field (or the notes) it takes its value from and the
// name it goes under, in the order the user chose. For the hits of the lookup it names the hit's
// column instead.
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
    int role = 0;        // the field's role in the mask
    int roleSet = 0;     // its group there: 0 private, 1 business, 2 further communication
    int hitColumn = -1;  // a column of the lookup's hits (0 to 11), whose record has all twelve
};
