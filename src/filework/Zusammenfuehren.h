// The command "Zusammenführen..." of the address window: another address file of the same layout
// is chosen as the target (asking for its password as opening it would), then the range and the
// options, and the records are appended to it. A target open in another window is written through
// that window's table, and the window is brought up to date afterwards.
#pragma once

class FensterDoc;

namespace Zusammenfuehren {

void OnMerge(FensterDoc& doc);

} // namespace Zusammenfuehren
