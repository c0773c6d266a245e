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

// A restored record whose number in an address-number field of the form another live record
// holds meanwhile (stored anew with it, or given it by hand): it gets the field's next free
// number instead, as a save would offer, so that no two live records share one.
struct NeueNummer
{
    std::uint32_t recNo = 0;
    QString field; // the field's name in the table
    QString before, after;
};

// The address-number fields of the form (not of the secondary dialog), each once.
std::vector<QString> AddressNumberFieldsOf(const std::vector<MaskObject>& mask);

// Restores the records by their physical numbers, in the given order, each written at once. A
// record no longer deleted (restored by another user) ends the run as a failure. The table is to
// be locked by the caller; with withSecondary the secondary addresses follow. Each of the
// numberFields that another live record holds the restored record's number in gets the next
// free number (written as leadingZeros says), and renumbered learns of it. Messages: the write
// messages.
RunOutcome RestoreDeletedRecords(AdressTabelle& table, const std::vector<std::uint32_t>& recNos,
                                 bool withSecondary, const RunStep& step,
                                 const std::vector<QString>& numberFields = {},
                                 bool leadingZeros = false,
                                 std::vector<NeueNummer>* renumbered = nullptr);
