// An address file whose mask is guarded: its first card gets an owner code and an open password.
#pragma once

#include "addressfile/mask/MaskTable.h"

#include <QString>

// False when the mask cannot be read or written again.
inline bool ProtectFirstCard(const QString& addressFile, const QString& owner,
                             const QString& password)
{
    auto mask = MaskTable::Open(addressFile)->Read();
    if (!mask)
        return false;
    for (MaskObject& object : *mask) {
        if (object.kind == MaskKind::Card && !object.InSecondaryDialog()) {
            object.owner = owner;
            object.password = password;
            break;
        }
    }
    return WriteMaskTable(addressFile, *mask);
}
