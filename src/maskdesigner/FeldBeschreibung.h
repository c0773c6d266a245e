// One field of an address table as the mask described it, and how the designer tells from two
// such lists whether the table must be rebuilt or only its index.
#pragma once

#include "addressfile/MaskObject.h"

#include <QString>

#include <vector>

struct FeldBeschreibung
{
    QString name; // FELD without blanks, upper case
    int type = 0; // 1 numeric, 2 date, 3 logical, else 0 text
    int length = 0;
    int decimals = 0;
    bool search = false;
    bool addressNumber = false;

    // The table fields that the records of one part of a mask describe: one per name.
    static std::vector<FeldBeschreibung> FromMask(const std::vector<MaskObject>& records,
                                                  bool dialog);
};

// What the difference between the fields the designer opened with and those the stored mask
// now describes asks for.
enum class Umbauart
{
    None = 0,
    Rebuild = 1, // the table's fields changed
    Reindex = 2, // only the search fields changed
};

Umbauart CompareFieldLists(const std::vector<FeldBeschreibung>& before,
                           const std::vector<FeldBeschreibung>& after);
