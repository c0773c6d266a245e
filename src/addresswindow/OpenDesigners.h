// The designers of a file's table layouts and print formats say here whether one of their
// windows is open for an address window; while one is, the file's mask is not redesigned.
#pragma once

#include <functional>

class FensterDoc;

void AddOpenDesignerCheck(std::function<bool(const FensterDoc&)> open);
bool DesignerOpenFor(const FensterDoc& doc);
