// The index tags of an address table: the two base tags, and those the mask asks for (duplicate
// key, quick-search fields, address-number fields, user sort orders). Names from the mask enter an
// expression only when they are fields of the table and make valid tag names.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/Field.h"

#include <string>
#include <vector>

struct AddressTag
{
    std::string name;
    std::string expression;
    std::string filter; // empty: none
    bool descending = false;
};

// DEL_TAG and NR_TAG.
void AddBaseTags(std::vector<AddressTag>& tags);

// The tags the mask derives, in the order they are created: the duplicate tag, the tags of the
// field objects, the sort orders.
std::vector<AddressTag> MaskTags(const std::vector<MaskObject>& mask,
                                 const std::vector<dbase::Field>& fields);
