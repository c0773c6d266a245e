// One field of an address table or secondary-address table as the mask described it when the
// designer opened, and the comparisons that tell the designer's close whether a table must be
// rebuilt, reindexed or left alone. The table field a description stands for follows the same
// rules as the building of the table, so a change the table cannot show is no change.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/Field.h"

#include <QString>

#include <vector>

struct FeldBeschreibung
{
    QString name;     // FELD without blanks, upper case
    int type = 0;     // 0 text, 1 number, 2 date, 3 logical
    int length = 0;   // ANZAHL
    int decimals = 0; // DEZIMAL
    bool search = false;
    bool addressNumber = false;
};

// The descriptions of the field objects (kinds 3 to 8) of the main mask, or of the
// secondary-address dialog (GRUPPE 9; search and address-number flags off), in object order.
std::vector<FeldBeschreibung> DescribeFields(const std::vector<MaskObject>& objects,
                                             bool secondary);

// The table field of a field object: kind 3 by its data type, a check box logical of length 1,
// every other field kind text. Lengths are kept within what a table field can hold; only
// numbers have decimals.
dbase::Field TableField(const MaskObject& object);
dbase::Field TableField(const FeldBeschreibung& description);

// The table fields of the descriptions: each name once, the first description of it counting,
// at most 100, in their order.
std::vector<dbase::Field> TableFields(const std::vector<FeldBeschreibung>& descriptions);

// What the main mask's change asks of the address table.
enum class RebuildKind
{
    None,
    Fields, // the fields changed: the table is rebuilt
    Index,  // only quick-search or address-number fields changed: the index is built anew
};

// Compares the main field objects of the mask with the descriptions read at opening.
RebuildKind CompareFieldLists(const std::vector<FeldBeschreibung>& opened,
                              const std::vector<MaskObject>& objects);

// Compares the field objects of the secondary-address dialog with the descriptions read at
// opening; true when the table must follow. Afterwards every edit field of the dialog has the
// length of its data type (15 numbers, 8 dates, 1 logicals). Nothing changes without a dialog.
bool CompareSecondaryFields(const std::vector<FeldBeschreibung>& opened,
                            std::vector<MaskObject>& objects);
// Only the lengths, as above.
void NormaliseSecondaryLengths(std::vector<MaskObject>& objects);
