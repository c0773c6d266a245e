// Stores the sort criteria or the duplicate definition of an address file: the mask records of
// that kind are replaced and the index is built anew. The mask table is written beside the old
// one and renamed over it, so a failed write keeps it whole; when the index cannot be built, the
// old mask is written back and the old index stays in use.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/Field.h"

#include <vector>

class FensterDoc;

// The form's data fields in form order, once each, as the table names them.
std::vector<dbase::Field> FormFields(const FensterDoc& doc);

// False after a message; the file then holds what it held before.
bool ReplaceDefinitions(FensterDoc& doc, MaskKind kind, const std::vector<MaskObject>& records);
