// Building the tables of an address file from its mask, without a window: the address table of a
// new file, the rebuild of both tables after their fields changed (records kept, each value
// carried over by field name), and the secondary-address table. Each new table is built beside
// the old one, which stays whole and, during a rebuild, held alone until the new one replaces it;
// a failure or a cancel leaves the old files as they were. Every function tells the user why it
// failed; the caller only looks at the result.
//
//     if (CompareFieldLists(opened, objects) == RebuildKind::Fields && Ask(20298) == Yes)
//         ok = RebuildAddressTable(path, objects);
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/Field.h"

#include <QString>
#include <QStringList>

#include <vector>

// The fields of the address table of the mask: each name of the main mask's field objects once,
// in object order (the first object of a name counts, at most 100), then the fourteen system
// fields.
std::vector<dbase::Field> AddressTableFields(const std::vector<MaskObject>& objects);

// Creates the address table of a new file from the mask; the table is held alone from its
// creation. An older address table of the same name is replaced only once the new one is complete,
// and only then are the older file's index, keywords, layouts and documents removed; the mask
// table (written by the designer) stays. Messages: 20005 too little space, 20117 an older table
// of the name is open elsewhere, 20127 / 20237 the table cannot be made, 20212 / 20213 it cannot
// be put in place.
bool CreateAddressTable(const QString& addressFile, const std::vector<MaskObject>& objects);

// Rebuilds the address table for the changed mask and copies every record that is not marked
// deleted, with its notes, keywords and entries, with progress and Cancel. The index is built
// again at the next opening. Messages: 20005 less than four times the table's size free, 20117
// the table is open elsewhere, 20239 it cannot be read, the append messages, and a note of how
// many numbers no longer fitted their field.
bool RebuildAddressTable(const QString& addressFile, const std::vector<MaskObject>& objects);

// Removes the address table's index after only its quick-search or address-number fields changed;
// the index is built again at the next opening. The table is held alone meanwhile, so that nobody
// loses the index while working. True when there is none. Messages: 20117 the table is open
// elsewhere, 20213 the index cannot be removed.
bool RemoveIndex(const QString& addressFile);

// Creates an empty secondary-address table from the fields of the mask's secondary-address dialog
// (GRUPPE 9), replacing an older one once it is complete. True without creating anything when the
// mask has no such fields.
bool CreateSecondaryTable(const QString& addressFile, const std::vector<MaskObject>& objects);

// Rebuilds the secondary-address table for the changed dialog fields and copies its records as
// RebuildAddressTable does; creates it when it does not exist yet. True without doing anything
// when the mask has no dialog fields.
bool RebuildSecondaryTable(const QString& addressFile, const std::vector<MaskObject>& objects);

// Every file of a new address file from its mask, in an order that leaves the older files of the
// name whole until the new address table is complete: the address table, the secondary-address
// table, the mask table, then the first table layout (whose failure only costs the layout).
bool CreateNewFile(const QString& addressFile, const std::vector<MaskObject>& objects);

// The tables of a new file (address table, secondary-address table and first table layout) for
// the mask as its table now stores it beside the address file, for a designer that has saved the
// mask before it closes. False after a message, also when the mask table cannot be read.
bool CreateTablesOfStoredMask(const QString& addressFile);

// The rebuilds and the index removal for a designer whose saved mask waits for its tables: the
// mask is stored as the file's mask table in the same step as the table it describes is replaced
// (or while the table is still held, for the index), so that whoever opens the file finds either
// the old mask over the old table or the new over the new. A refusal leaves both as they were.
// A column the new mask lacks is dropped only when mayDrop names it (the user removed its
// object); any other one that still holds a value refuses the rebuild with its name and the path,
// as after a mask cut short that lost the column's object.
bool RebuildAddressTableAndMask(const QString& addressFile, const std::vector<MaskObject>& mask,
                                const QStringList& mayDrop = {});
bool RebuildSecondaryTableAndMask(const QString& addressFile, const std::vector<MaskObject>& mask,
                                  const QStringList& mayDrop = {});
bool RemoveIndexAndStoreMask(const QString& addressFile, const std::vector<MaskObject>& mask);
