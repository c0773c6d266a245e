// The format rules of the mask designer on the selected objects of a card, without a window:
// character formats, text alignment of labels, picture scaling, no fill, block alignment,
// snapping to the grid, and the frame style numbers the pickers and the frame button exchange.
#pragma once

#include "maskdesigner/MaskeInhalt.h"

namespace MaskeFormat {

enum class Zeichen
{
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 3,
    StrikeOut = 4,
};

// Applies the character format of the reference (the current object, else the card's tab) to
// the selection or to the tab; false when nothing changes.
bool ApplyCharacterFormat(MaskeInhalt& content, int card, Zeichen format);
// Every selected label takes the alignment, every selected picture and picture field the
// scaling; false when nothing on the card is selected.
bool SetTextAlignment(MaskeInhalt& content, int card, int alignment);
bool SetPictureScaling(MaskeInhalt& content, int card, int mode);
// The selection takes the opposite of the current object's no-fill switch.
bool ToggleNoFill(MaskeInhalt& content, int card);

// 0 left, 1 centred, 2 full width, 3 right, 4 top, 6 full height, 7 bottom, on the bounding
// box of the selection; false with fewer than two selected objects.
bool AlignSelection(MaskeInhalt& content, int card, int alignment);
// Rounds position and size of the selection to the snap steps (the rows start at 30).
bool SnapToGrid(MaskeInhalt& content, int card, int stepX, int stepY);

// Frame style numbers 0 to 15 of the pickers: data fields draw window frames, the rest borders.
int GetFrameStyle(const MaskeObjekt& object);
void SetFrameStyle(MaskeObjekt& object, int style);

} // namespace MaskeFormat
