// Reading another file's mask table as the template of a new file: a mask of the oldest layout is
// converted on a private copy, so that the template itself is never changed and the new file
// starts from the current layout.
#pragma once

#include "addressfile/MaskObject.h"

#include <QString>

#include <optional>
#include <vector>

// The template's objects; nothing after a message when it cannot be read or converted.
std::optional<std::vector<MaskObject>> ReadTemplateMask(const QString& path);
