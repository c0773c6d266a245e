// The message that tells a user which right a command needs: entering, changing, deleting,
// printing, copying, exporting or sending, and working on appointments have one each; the
// designers' rights refuse by the short refusal alone.
#pragma once

#include "resources/Text.h"
#include "shell/Right.h"

// Null for a right without a message of its own.
const Text* RightRefusal(Right right);
