#include "foundation/controls/lists/ColumnShare.h"

#include <algorithm>
#include <numeric>

namespace {

// Room beyond every need: each column gets at least its weight's part of the whole room, the
// columns whose need is more than that keep their need, and what rounding leaves goes to spare.
std::vector<int> ShareByWeight(const std::vector<int>& needs, const std::vector<int>& weights,
                               int room, std::size_t spare)
{
    const auto weight = [&](std::size_t i) {
        return i < weights.size() ? std::max(weights[i], 1) : 1;
    };
    // The columns from the one whose need is largest for its weight down: while a column needs
    // more than its part of what the others leave, it keeps its need and leaves the part.
    std::vector<std::size_t> order(needs.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return (long long)needs[a] * weight(b) > (long long)needs[b] * weight(a);
    });
    std::vector<int> widths(needs.size(), 0);
    long long left = room, total = 0;
    for (std::size_t i = 0; i < needs.size(); ++i)
        total += weight(i);
    std::size_t placed = 0;
    for (; placed < order.size(); ++placed) {
        const std::size_t column = order[placed];
        if ((long long)needs[column] * total <= left * weight(column))
            break;
        widths[column] = needs[column];
        left -= needs[column];
        total -= weight(column);
    }
    int given = 0;
    for (std::size_t i = 0; i < needs.size(); ++i)
        given += widths[i];
    for (std::size_t i = placed; i < order.size(); ++i) {
        const std::size_t column = order[i];
        widths[column] = int(left * weight(column) / std::max(total, 1LL));
        given += widths[column];
    }
    widths[std::min(spare, needs.size() - 1)] += room - given;
    return widths;
}

} // namespace

std::vector<int> ShareColumnWidths(const std::vector<int>& needs, int room, std::size_t spare,
                                   const std::vector<int>& weights)
{
    std::vector<int> widths(needs.size(), 0);
    if (needs.empty())
        return widths;
    room = std::max(room, 0);
    const int wanted = std::accumulate(needs.begin(), needs.end(), 0);
    if (wanted <= room) {
        if (!weights.empty())
            return ShareByWeight(needs, weights, room, spare);
        widths = needs;
        widths[std::min(spare, needs.size() - 1)] += room - wanted;
        return widths;
    }
    // The columns from the smallest need for its weight up: each keeps its need while that is
    // within its weight's share of what the others leave; those above their share split the
    // rest by their weights (evenly without weights).
    const auto weight = [&](std::size_t i) {
        return i < weights.size() ? std::max(weights[i], 1) : 1;
    };
    std::vector<std::size_t> order(needs.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return (long long)needs[a] * weight(b) < (long long)needs[b] * weight(a);
    });
    long long left = room, total = 0;
    for (std::size_t i = 0; i < needs.size(); ++i)
        total += weight(i);
    std::size_t placed = 0;
    for (; placed < order.size(); ++placed) {
        const std::size_t column = order[placed];
        if ((long long)needs[column] * total > left * weight(column))
            break;
        widths[column] = needs[column];
        left -= needs[column];
        total -= weight(column);
    }
    for (std::size_t i = placed; i < order.size(); ++i) {
        const std::size_t column = order[i];
        widths[column] = int(left * weight(column) / std::max(total, 1LL));
        left -= widths[column];
        total -= weight(column);
    }
    return widths;
}

std::vector<int> ShareColumnsInProportion(const std::vector<int>& widths,
                                          const std::vector<int>& least, int room)
{
    // The columns held at their least grow in number until every other one's share is at least
    // its own least.
    // Headings that together take more than the room are all cut alike, rather than the list
    // scrolling sideways.
    long long leastTotal = 0;
    for (std::size_t i = 0; i < widths.size() && i < least.size(); ++i)
        leastTotal += widths[i] > 0 ? std::max(least[i], 0) : 0;
    const auto leastOf = [&](std::size_t i) {
        const int own = i < least.size() ? std::max(least[i], 0) : 0;
        return leastTotal > room ? int(own * std::max(room, 0) / leastTotal) : own;
    };
    std::vector<bool> held(widths.size(), false);
    std::vector<int> shown(widths.size(), 0);
    for (bool again = true; again;) {
        again = false;
        int left = room;
        long long total = 0;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            if (widths[i] <= 0)
                continue;
            if (held[i])
                left -= leastOf(i);
            else
                total += widths[i];
        }
        left = std::max(left, 0);
        long long before = 0;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            if (widths[i] <= 0 || held[i]) {
                shown[i] = widths[i] <= 0 ? widths[i] : leastOf(i);
                continue;
            }
            // Shares summed before they are rounded, so that together they fill the room.
            const long long start = total > 0 ? before * left / total : 0;
            before += widths[i];
            shown[i] = int((total > 0 ? before * left / total : 0) - start);
            if (shown[i] < leastOf(i)) {
                held[i] = true;
                again = true;
            }
        }
    }
    return shown;
}
