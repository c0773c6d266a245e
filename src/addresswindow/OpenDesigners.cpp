/*
 * Keeps one program-wide list of checks and asks them in turn until one reports an open designer.
 */
#include "addresswindow/OpenDesigners.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::function<bool(const FensterDoc&)>>& Checks()
{
    static std::vector<std::function<bool(const FensterDoc&)>> checks;
    return checks;
}

} // namespace

void AddOpenDesignerCheck(std::function<bool(const FensterDoc&)> open)
{
    // Checks are never removed, so what one captures must stay valid.
    Checks().push_back(std::move(open));
}

bool DesignerOpenFor(const FensterDoc& doc)
{
    return std::ranges::any_of(Checks(), [&doc](const auto& open) { return open(doc); });
}
