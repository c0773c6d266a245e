// The records marked in an address window's table view, for the runs over a range of records.
// The table view names how they are found; while it does not, no record is marked.
#pragma once

#include "addressfile/range/DatenbereichGruppe.h"
#include "addressfile/range/RecordRange.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class FensterDoc;
class QWidget;

using MarkedRecordsSource = std::function<std::vector<std::uint32_t>(FensterDoc&)>;
using MarkedCountSource = std::function<int(FensterDoc&)>;
// A new source of the records drops the source of their count: without one, the count is that
// of the records.
void SetMarkedRecordsSource(MarkedRecordsSource source);
void SetMarkedCountSource(MarkedCountSource source);
// The record numbers of the marked rows, in the view's order. Records never read into the view
// are not read for it: a run over them skips those deleted meanwhile.
std::vector<std::uint32_t> MarkedRecords(FensterDoc& doc);
// The number of marked rows, for a range dialog's choice: no record is read for it.
int MarkedCount(FensterDoc& doc);
// The window's state for a range dialog over records, and the choice it starts with there: the
// marked rows in table mode, else the found records, else all.
DatenbereichLage RangeLageOf(FensterDoc& doc);
Datenbereich FirstRangeOf(const DatenbereichLage& lage);
// The records of the range chosen in a range dialog, fixed before the run; the current record
// is found again first. Nothing after a message.
std::optional<RecordRange> RangeOf(FensterDoc& doc, Datenbereich choice);
// Asks for the range of a run that rewrites stored records (a catalogue's assignment): it needs
// the right to change data and a record; nothing after a refusal or Cancel.
std::optional<RecordRange> AskRangeToChange(FensterDoc& doc, QWidget* parent);
