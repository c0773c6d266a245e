// The letter commands of the address window: "Einzelbrief" (Strg+F) writes a letter to the
// address shown from the template remembered for the file, or one the user picks.
#pragma once

class FensterDoc;
struct Einzelbrief;

namespace briefkommandos {

void Install(FensterDoc& doc);

// Gives the letter to the user. Until the word processor's window takes it, the letter is
// saved where the user chooses; the window replaces this when it is installed.
void SetZeigen(void (*zeigen)(FensterDoc& doc, Einzelbrief& brief));

// The command itself, for the menu, the key and the tool bar.
void OnSingleLetter(FensterDoc& doc);

} // namespace briefkommandos
