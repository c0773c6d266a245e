// The record clipboard of the address window: Copy writes the current record, or in table mode
// the marked rows, into the transfer file; Cut does the same and then deletes them; Paste appends
// the records of the transfer file to the window's file. The transfer file is replaced only once
// the user has confirmed and the new one is complete, and Cut deletes only after it is.
#pragma once

class FensterDoc;

namespace Datensatzablage {

void OnEditCopy(FensterDoc& doc);
void OnEditCut(FensterDoc& doc);
void OnEditPaste(FensterDoc& doc);

} // namespace Datensatzablage
