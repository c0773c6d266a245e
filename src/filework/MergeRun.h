// Merging address files, without a window: the records of a range of the source are appended to a
// target of the same layout, each byte for byte with its memo texts and secondary addresses,
// numbered on from the target's highest address number. A record whose duplicate key, computed by
// the target's own DBL_TAG from the record about to be stored, the target already holds is
// skipped and counted. Keywords of the source's catalogue that the target's lacks are added.
#pragma once

#include "addressfile/AdressTabelle.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addressfile/range/RecordRange.h"
#include "filework/RecordPaste.h"

#include <QString>

#include <vector>

// What happens to the address-number fields of the form in the target.
enum class Nummernvergabe
{
    Hochzaehlen = 0, // numbered on from the target's highest
    Uebernehmen = 1, // the source's values
    Leer = 2,        // left empty
};

struct MergeSetup
{
    std::vector<DublettenEintrag> duplicates; // the target's definition; empty: no check
    bool ignoreBlankKeys = true;
    std::vector<QString> numberFields;
    Nummernvergabe numbers = Nummernvergabe::Hochzaehlen;
    bool withSecondary = false; // both files have secondary-address tables
    RunStep step;
    // What a record's write that failed keeps, and what to do then; the path is the table's.
    RecordWriteFailure written;
};

// True when both tables have the same fields (type, width and decimals by position) and, when
// both have them, so have their secondary-address tables.
bool MergeLayoutsMatch(AdressTabelle& source, AdressTabelle& target);

// done counts the records appended, duplicates those skipped. The caller locks both tables. Every
// appended record is whole; the source is only read. Messages: the write messages.
RunOutcome MergeRecords(AdressTabelle& source, const RecordRange& range, AdressTabelle& target,
                        const MergeSetup& setup);

// Adds the keywords of the source's catalogue that the target's lacks; false after a message.
// Without room the message names the target's catalogue and says what `room` keeps and what to do
// then: records went in before.
bool MergeKeywordCatalogues(const QString& source, const QString& target, RecordWriteFailure room);
