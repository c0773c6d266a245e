// Turns the mask of an address file into the live form of its window: card tabs, the field
// controls in mask order (which is their tab order), the static elements and the background.
#pragma once

#include "addressfile/MaskObject.h"
#include "addresswindow/FensterView.h"
#include "dbase/Field.h"

#include <QImage>

#include <vector>

struct FormBackground
{
    QColor color; // invalid: the window colour
    QImage picture;
    int pictureMode = 0; // 0 none, 1 tiled, 2 centred
};

namespace FormBuilder {

// The controls of one field object, on the form or in the secondary-address dialog: the edit
// that holds the value and, for a combo box, a list or a check box, the control that shows it
// (a list with its fixed entries), placed at the object's rectangle. The edit of such a companion
// stays hidden.
FensterView::Field MakeFieldControls(const MaskObject& object, int index, bool readOnly,
                                     QWidget* parent);

// Builds the form on the view from the objects of the main mask. Protected objects stay locked
// (read-only or hidden by their access) unless unlocked. False, after a message, when a field
// object names no field of the table.
bool BuildForm(FensterView& view, const std::vector<MaskObject>& mask,
               const std::vector<dbase::Field>& fields, bool unlocked, FormBackground& background);

} // namespace FormBuilder
