// What the commands of the whole-file work share around their runs: the window brought up to date
// after records were added, deleted or restored, the closing message with the true counts, and
// the progress of a run as a step callback.
#pragma once

#include "filework/RecordPaste.h"
#include "foundation/progress/LongRun.h"
#include "resources/Text.h"

#include <QString>

class FensterDoc;

// Shows the records anew: in table mode or with the search filter on the rows are read again;
// otherwise the record shown is found again, or its neighbour when it went.
void ShowChangedRecords(FensterDoc& doc);

// The count text: the one for a single record, else the one with "%d".
QString CountText(int count, const Text& many, const Text& one);

// The closing message of a run that did not complete: "Aktion abgebrochen. " and what was done.
void ReportStopped(const QString& counted);

// A step callback over a long run: the counter line shows the records done.
RunStep StepsOf(LongRun& run);
