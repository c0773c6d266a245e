// What whole-file work takes of the user beyond the menus: deleting an address file takes the
// right to delete data, and putting something in place of an existing address file (a restored
// backup, saved or moved records, a new file of the same name) takes the rights to delete and to
// change data, since its records go and the file changes. Each check says so when it refuses.
#pragma once

#include "resources/Text.h"

// The refusal text when the user may not delete an address file, else null.
const Text* RefusalToDeleteFile();
// The refusal text when the user may not replace an existing address file, else null.
const Text* RefusalToReplaceFile();

// True when allowed; otherwise the refusal is shown and the result is false.
bool MayDeleteFile();
bool MayReplaceFile();
