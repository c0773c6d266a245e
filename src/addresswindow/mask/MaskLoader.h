// Reads the mask of an address file for its window: the oldest layout is converted after the
// user agreed, and the mask's owner and open password decide whether its protected objects are
// unlocked, asking for the password where the mask wants one.
#pragma once

#include "addressfile/MaskObject.h"

#include <QString>

#include <vector>

namespace MaskLoader {

struct Result
{
    bool ok = false; // false after a message (or when the user cancelled)
    std::vector<MaskObject> objects;
    bool unlocked = false;
    bool cut = false; // the mask table lost records at its end (the user was told)
};

Result Load(const QString& addressFile);

} // namespace MaskLoader
