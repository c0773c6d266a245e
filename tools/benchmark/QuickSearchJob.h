// The quick search by family name in the running address window, from the search to its list of
// matches painted, against SQLite answering the same question from an index over the names.
#pragma once

#include "AddressFileJobs.h"

#include <QString>

class FensterDoc;

namespace benchmark {

void RunQuickSearchJob(FensterDoc& doc, const JobLine& line);

// The quick search for the typed beginning of a field's value (the family name unless another
// field is named), to its list of matches painted and closed again; the seconds, and the list's
// rows (-1 when no list opened).
double TimeQuickSearch(FensterDoc& doc, const QString& typed, int& rows,
                       const QString& field = QStringLiteral("NACHNAME"));

} // namespace benchmark
