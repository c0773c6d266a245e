// The records marked in an address window's table view, for the runs over a range of records.
// The table view names how they are found; while it does not, no record is marked.
#pragma once

#include "addressfile/range/RecordRange.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class FensterDoc;

using MarkedRecordsSource = std::function<std::vector<std::uint32_t>(FensterDoc&)>;
void SetMarkedRecordsSource(MarkedRecordsSource source);
// The record numbers of the marked rows, in the view's order.
std::vector<std::uint32_t> MarkedRecords(FensterDoc& doc);
// The records of the range chosen in a range dialog, fixed before the run; the current record
// is found again first. Nothing after a message.
std::optional<RecordRange> RangeOf(FensterDoc& doc, Datenbereich choice);
