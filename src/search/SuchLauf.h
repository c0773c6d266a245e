// The runner of every search of the address window: runs a query over the address table in
// the sort order with the long run's progress and Cancel, and turns the search filter on when
// records were found. A search that finds nothing leaves the filter as it was.
#pragma once

#include "addresswindow/Suchbeschreibung.h"

#include <QString>

class FensterDoc;
struct NebenSuche;

enum class SuchErgebnis
{
    Found,
    Nothing,   // the user was told
    Cancelled, // no message
    Failed,    // the query cannot run on this file; the user was told
};

// With secondary addresses, an address qualifies when the query holds for one of them. The
// progress window comes for files of more than 2000 records, or always when asked.
SuchErgebnis RunSearch(FensterDoc& doc, const QString& query, const Suchbeschreibung& description,
                       const NebenSuche* secondary = nullptr, bool alwaysWindow = false);
// Runs a stored description (a filter file, the assistant's filter), each part checked alone;
// the secondary-address part applies only where the file has secondary addresses. Failed
// after message 20184 when a part is no condition.
SuchErgebnis RunDescription(FensterDoc& doc, Suchbeschreibung description,
                            bool alwaysWindow = false);
