// The fields of the address table whose objects a mask cut short lost: each gets a field object
// below the form of the first card, labelled with its name, so that what it holds stays in reach.
// Only the form shown is given them; the mask table stays as it is. A label stands to its field
// as the card's own labels stand to theirs; a field that was the mask's address number (its index
// keeps the tag of one, isAddressNumber tells) comes back as an address number field, showing its
// value as such a field does.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/Field.h"

#include <QString>

#include <functional>
#include <vector>

void AddLostFields(std::vector<MaskObject>& mask, const std::vector<dbase::Field>& fields,
                   const std::function<bool(const QString& field)>& isAddressNumber = {});
