// The letter commands of the address window: "Einzelbrief" (Strg+F) opens a letter window on
// the template remembered for the file, or one the user picks, filled from the record shown.
#pragma once

class FensterDoc;

namespace briefkommandos {

void Install(FensterDoc& doc);

// The command itself, for the menu, the key and the tool bar.
void OnSingleLetter(FensterDoc& doc);

} // namespace briefkommandos
