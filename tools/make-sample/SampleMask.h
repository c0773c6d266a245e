// The mask of the sample address file: three cards of fields with their roles, a customer number,
// list, combo and check boxes, secondary addresses, sort orders and a duplicate definition.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/Field.h"

#include <vector>

std::vector<MaskObject> SampleMask();
// The user's fields of the sample table, in the mask's order.
std::vector<dbase::Field> SampleFields();
