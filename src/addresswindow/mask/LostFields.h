// The fields of the address table whose objects a mask cut short lost: each gets a field object
// below the form of the first card, labelled with its name, so that what it holds stays in reach.
// Only the form shown is given them; the mask table stays as it is.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/Field.h"

#include <vector>

void AddLostFields(std::vector<MaskObject>& mask, const std::vector<dbase::Field>& fields);
