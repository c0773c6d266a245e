// Turns the mask of an address file into the live form of its window: card tabs, the field
// controls in mask order (which is their tab order), the static elements and the background.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/Field.h"

#include <QImage>

#include <vector>

class FensterView;

struct FormBackground
{
    QColor color; // invalid: the window colour
    QImage picture;
    int pictureMode = 0; // 0 none, 1 tiled, 2 centred
};

namespace FormBuilder {

// Builds the form on the view from the objects of the main mask. Protected objects stay locked
// (read-only or hidden by their access) unless unlocked. False, after a message, when a field
// object names no field of the table.
bool BuildForm(FensterView& view, const std::vector<MaskObject>& mask,
               const std::vector<dbase::Field>& fields, bool unlocked, FormBackground& background);

} // namespace FormBuilder
