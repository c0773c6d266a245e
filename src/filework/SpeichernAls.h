// The commands "Speichern als..." and "Verschieben..." of the address window: the new file is
// chosen, then the range, and the records go into the new file; a move deletes them from the
// window's file once the new one is complete and offers to reorganise it.
#pragma once

class FensterDoc;

namespace SpeichernAls {

void OnSaveRecordsAs(FensterDoc& doc);
void OnMoveRecords(FensterDoc& doc);

} // namespace SpeichernAls
