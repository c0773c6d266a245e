// The figures of the information sheet, without a window: the stamps of the record shown, the
// counts of deleted and other records, and the sizes of the address file and its companions with
// the free space and the kind of its drive. Reading them changes nothing.
#pragma once

#include "addressfile/AdressTabelle.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct DatensatzInfo
{
    QString created; // "name am date", empty without a creation date
    QString changed;
    qint64 deleted = 0;
    qint64 all = 0;
    // Why the deleted records could not be counted; deleted is then not a count.
    dbase::Error deletedUnread;
};

// The stamps of the record in the buffer and the counts of the table.
DatensatzInfo ReadRecordInfo(AdressTabelle& table);

struct DateiInfo
{
    QString path;
    QDateTime lastAccess;
    qint64 size = 0;
    qint64 indexes = 0;
    qint64 memo = 0;
    qint64 keywords = 0;
    qint64 designer = 0;             // mask, formats, layouts and catalogues
    std::optional<qint64> secondary; // the secondary-address table with its index
    qint64 total = 0;
    std::optional<qint64> free;
    bool network = false;
};

// A companion that does not exist counts 0 bytes.
DateiInfo ReadFileInfo(const QString& addressFile, bool withSecondary);

// One slice of the pie chart: its share of all records, from and to as fractions of the whole.
struct Tortenstueck
{
    double from = 0;
    double to = 0;
    bool deleted = false;
};
// The slices for the counts: the records not deleted first, then the deleted ones; a slice of no
// records is left out, and no slice at all when there are no records.
std::vector<Tortenstueck> PieSlices(qint64 deleted, qint64 all);
// A slice's label: its percentage with three decimals.
QString SliceLabel(const Tortenstueck& slice);
