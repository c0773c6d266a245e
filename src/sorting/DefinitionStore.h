// Stores the sort criteria or the duplicate definition of an address file: the index is built
// anew from the changed mask records first, and only once it stands is the mask table written
// (beside the old one, renamed over it). A refused or failed build leaves mask and index as they
// were, so another user of the file never finds the mask saying what the index does not; a mask
// that cannot be written has the index built back from the old one.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/Field.h"
#include "resources/Text.h"

#include <vector>

class FensterDoc;

// Whether the user may change the sort criteria and the duplicate definition: they rewrite the
// mask and the index, so they take the right to change data. Without it he is told so.
bool MayChangeDefinitions();

// The form's data fields in form order, once each, as the table names them.
std::vector<dbase::Field> FormFields(const FensterDoc& doc);

enum class DefinitionsStored
{
    Stored,
    NotWritten, // the mask could not be written (after a message); the editor may try again
    NotBuilt,   // the index could not be built (after a message); the file is as it was
    Waiting,    // another user has the file open (after a message that says so and what
             // stays): the file is as it was, and the editor keeps the definitions for another try
};

// Refused (after the message) for a user who may not change the definitions. whatStays ends the
// message when another user has the file open.
DefinitionsStored ReplaceDefinitions(FensterDoc& doc, MaskKind kind,
                                     const std::vector<MaskObject>& records, const Text& whatStays);
// After a store that failed: whether its editor ends, leaving the file as it was (the index could
// not be built, or the window lost its file), rather than stay open for another try.
bool EndsTheEditor(DefinitionsStored stored, const FensterDoc& doc);
