// Moves one part of a mask between the records of its mask table and the designer: the form
// (every record whose GRUPPE is not 9) or the dialog of secondary addresses (GRUPPE 9).
#pragma once

#include "addressfile/mask/MaskLayout.h"
#include "maskdesigner/MaskeInhalt.h"

#include <vector>

namespace MaskenAufbau {

struct LoadOptions
{
    MaskFormat format = MaskFormat::Current;
    bool dialog = false;    // the secondary-address dialog instead of the form
    bool takeOver = false;  // another file's mask: no owner, password, access or hidden cards
    bool readOwner = false; // the designer was opened from the file's own window
};

// The part's cards, objects and background, as the designer edits them. A part without a card
// gets one ("K a r  t  e"; the dialog "Nebenadresse" with its OK and Cancel buttons); more than
// ten cards and field objects beyond 100 distinct names are left out.
MaskeInhalt LoadMask(const std::vector<MaskObject>& records, const LoadOptions& options);

// The records of the part in the order they are stored: per card the card, its data objects
// in their entry order (numbered over the whole part) and its other objects; the form adds its
// background records.
std::vector<MaskObject> StoreMask(const MaskeInhalt& content, bool dialog);

// The whole mask table after saving a part: the stored records of the other part and those the
// designer does not edit (sort and duplicate definitions) stay, followed by the part's own.
std::vector<MaskObject> ComposeMask(const std::vector<MaskObject>& stored,
                                    const std::vector<MaskObject>& part, bool dialog);

// Places the card tabs side by side from x = 5, each as wide as its caption allows.
void LayoutCardTabs(std::vector<MaskeKarte>& cards);

// The dialog of secondary addresses keeps its top-left corner and stays 250 to 800 pixels wide
// and 150 to 600 high.
QRect ClampDialogSize(const QRect& rect);

} // namespace MaskenAufbau
