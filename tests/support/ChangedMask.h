// An address file's mask changed before the file is opened: objects moved, removed or renamed.
#pragma once

#include "addressfile/mask/MaskTable.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// False when the mask cannot be read or written again.
inline bool ChangeMask(const QString& addressFile,
                       const std::function<void(std::vector<MaskObject>&)>& change)
{
    auto table = MaskTable::Open(addressFile);
    std::optional<std::vector<MaskObject>> mask = table ? table->Read() : std::nullopt;
    table.reset();
    if (!mask)
        return false;
    change(*mask);
    return WriteMaskTable(addressFile, *mask);
}
