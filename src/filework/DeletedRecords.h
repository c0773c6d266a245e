// Restoring deleted records, without a window: the list of the file's deleted records in the order
// of DEL_TAG, each kept by its physical record number (two deleted records may share an address
// number), and the run that brings chosen ones back. A record gets its old address number back,
// or the highest live one plus one when a live record holds it meanwhile; its deleted secondary
// addresses return with it and follow its new number.
#pragma once

#include "addressfile/AdressTabelle.h"
#include "addressfile/MaskObject.h"
#include "filework/RecordPaste.h"

#include <QString>

#include <cstdint>
#include <vector>

// Which fields name a record in the list: the first fields of the roles Name/Firma1 and
// Name/Firma2, else Vorname and Nachname; without any of them, the form's first two fields.
struct NamensFelder
{
    int first = -1, second = -1; // table field indexes, -1 for none
    int given = -1, family = -1; // Vorname, Nachname
    bool byRole = true;          // false: the form's first two fields stand in
    QString heading;             // the column's title when they stand in
};
NamensFelder NameFieldsOf(const std::vector<MaskObject>& mask, const AdressTabelle& table);

struct GeloeschterDatensatz
{
    std::uint32_t recNo = 0;
    int number = 0;
    QString name;
    QString created; // creator and date
    QString deleted; // who deleted it and when
};

// The deleted records in DEL_TAG order (record order without the tag).
dbase::Error ReadDeletedRecords(AdressTabelle& table, const NamensFelder& names,
                                std::vector<GeloeschterDatensatz>& records);

// Restores the records by their physical numbers, in the given order, each written at once. A
// record no longer deleted (restored by another user) ends the run as a failure. The table is to
// be locked by the caller; secondaryFile, when not empty, is the address file whose secondary
// addresses follow. Messages: the write messages.
RunOutcome RestoreDeletedRecords(AdressTabelle& table, const std::vector<std::uint32_t>& recNos,
                                 bool withSecondary, const RunStep& step);
