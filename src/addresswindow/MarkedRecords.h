// The records marked in an address window's table view, for the runs over a range of records.
// The table view names how they are found; while it does not, no record is marked.
#pragma once

#include "addressfile/range/RecordRange.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class FensterDoc;
class QWidget;

using MarkedRecordsSource = std::function<std::vector<std::uint32_t>(FensterDoc&)>;
void SetMarkedRecordsSource(MarkedRecordsSource source);
// The record numbers of the marked rows, in the view's order.
std::vector<std::uint32_t> MarkedRecords(FensterDoc& doc);
// The records of the range chosen in a range dialog, fixed before the run; the current record
// is found again first. Nothing after a message.
std::optional<RecordRange> RangeOf(FensterDoc& doc, Datenbereich choice);
// Asks for the range of a run that rewrites stored records (a catalogue's assignment): it needs
// the right to change data and a record; nothing after a refusal or Cancel.
std::optional<RecordRange> AskRangeToChange(FensterDoc& doc, QWidget* parent);
