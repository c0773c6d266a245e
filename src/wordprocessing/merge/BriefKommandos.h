// The letter commands of the address window: "Einzelbrief" (Strg+F) opens a letter window on
// the template remembered for the file, or one the user picks, filled from the record shown;
// "Brief- und EMail-Vorlagen" opens that template for editing.
#pragma once

class FensterDoc;

namespace briefkommandos {

void Install(FensterDoc& doc);

// The commands themselves, for the menu, the key and the tool bar.
void OnSingleLetter(FensterDoc& doc);
// "Brief- und EMail-Vorlagen": opens the file's template for editing, or a new one.
void OnLetterTemplates(FensterDoc& doc);

// True while a text window or a mail merge works for the address file.
bool LetterWindowOpen(const FensterDoc& doc);
// Closes the text and mail-merge windows that work for the address file, asking first when
// told to; false when one of them stays.
bool CloseTexts(FensterDoc& doc, bool ask);

} // namespace briefkommandos
