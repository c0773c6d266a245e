#include "foundation/controls/lists/ColumnShare.h"

#include <algorithm>
#include <numeric>

namespace {

int WeightOf(const std::vector<int>& weights, std::size_t column)
{
    return column < weights.size() ? std::max(weights[column], 1) : 1;
}

// The columns that keep their need, taken in the order of their need for their weight: from the
// largest down while a column needs more than its weight's part of what the others leave, or from
// the smallest up while it needs no more than that part. The others are left to share what is
// left by their weights.
struct KeptNeeds
{
    std::vector<int> widths;         // each kept column's need, 0 for the others
    std::vector<std::size_t> others; // the columns left to share, in the order they were taken
    long long left = 0;              // the room the kept columns leave
    long long total = 0;             // the others' weights together
};

KeptNeeds KeepNeeds(const std::vector<int>& needs, const std::vector<int>& weights, int room,
                    bool fromLargest)
{
    std::vector<std::size_t> order(needs.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const long long first = (long long)needs[a] * WeightOf(weights, b);
        const long long second = (long long)needs[b] * WeightOf(weights, a);
        return fromLargest ? first > second : first < second;
    });
    KeptNeeds kept;
    kept.widths.assign(needs.size(), 0);
    kept.left = room;
    for (std::size_t i = 0; i < needs.size(); ++i)
        kept.total += WeightOf(weights, i);
    std::size_t placed = 0;
    for (; placed < order.size(); ++placed) {
        const std::size_t column = order[placed];
        const bool abovePart =
            (long long)needs[column] * kept.total > kept.left * WeightOf(weights, column);
        if (abovePart != fromLargest)
            break;
        kept.widths[column] = needs[column];
        kept.left -= needs[column];
        kept.total -= WeightOf(weights, column);
    }
    kept.others.assign(order.begin() + std::ptrdiff_t(placed), order.end());
    return kept;
}

// Room beyond every need: each column gets at least its weight's part of the whole room, the
// columns whose need is more than that keep their need, and what rounding leaves goes to spare.
std::vector<int> ShareByWeight(const std::vector<int>& needs, const std::vector<int>& weights,
                               int room, std::size_t spare)
{
    KeptNeeds kept = KeepNeeds(needs, weights, room, true);
    std::vector<int>& widths = kept.widths;
    int given = std::accumulate(widths.begin(), widths.end(), 0);
    for (const std::size_t column : kept.others) {
        widths[column] = int(kept.left * WeightOf(weights, column) / std::max(kept.total, 1LL));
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
    // Too little room: the columns whose need is within their weight's share of what the others
    // leave keep it; those above their share split the rest by their weights (evenly without
    // weights).
    KeptNeeds kept = KeepNeeds(needs, weights, room, false);
    for (const std::size_t column : kept.others) {
        const int weight = WeightOf(weights, column);
        kept.widths[column] = int(kept.left * weight / std::max(kept.total, 1LL));
        kept.left -= kept.widths[column];
        kept.total -= weight;
    }
    return kept.widths;
}

namespace {

std::vector<int> InProportion(const std::vector<int>& widths, const std::vector<int>& least,
                              int room)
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

// Columns below the floor are raised to it, what they take coming out of the others in the
// proportion of what each has above it; a room too small for the floor of every column lowers
// the floor to an even share.
std::vector<int> RaiseToFloor(std::vector<int> shown, int floor, int room)
{
    const auto count =
        std::count_if(shown.begin(), shown.end(), [](int width) { return width > 0; });
    if (count == 0 || floor <= 0)
        return shown;
    floor = std::min(floor, std::max(room, 0) / int(count));
    long long missing = 0;
    long long above = 0;
    for (const int width : shown) {
        if (width > 0 && width < floor)
            missing += floor - width;
        else if (width > 0)
            above += width - floor;
    }
    missing = std::min(missing, above);
    if (missing == 0)
        return shown;
    long long before = 0;
    for (int& width : shown) {
        if (width <= 0)
            continue;
        if (width < floor) {
            width = floor;
            continue;
        }
        // Shares summed before they are rounded, so that together they give what is missing.
        const long long start = before * missing / above;
        before += width - floor;
        width -= int(before * missing / above - start);
    }
    return shown;
}

} // namespace

std::vector<int> ShareColumnsInProportion(const std::vector<int>& widths,
                                          const std::vector<int>& least, int room, int floor)
{
    long long leastTotal = 0;
    for (std::size_t i = 0; i < widths.size() && i < least.size(); ++i)
        leastTotal += widths[i] > 0 ? std::max(least[i], 0) : 0;
    // Except the first column, which names the row (a contact's name): it keeps its width, up
    // to half the room, so that the row can still be told apart.
    const auto first =
        std::find_if(widths.begin(), widths.end(), [](int width) { return width > 0; });
    if (leastTotal > room && room > 0 && first != widths.end() &&
        std::count_if(first + 1, widths.end(), [](int width) { return width > 0; }) > 0) {
        const auto at = std::size_t(first - widths.begin());
        const auto others =
            int(std::count_if(first + 1, widths.end(), [](int width) { return width > 0; }));
        const int most = floor > 0 ? std::max(room - floor * others, room / 2) : room / 2;
        const int own = std::min(std::max(*first, at < least.size() ? least[at] : 0), most);
        std::vector<int> shown(widths.begin(), first + 1);
        shown.back() = own;
        const std::vector<int> rest = RaiseToFloor(
            InProportion(std::vector<int>(first + 1, widths.end()),
                         at + 1 < least.size()
                             ? std::vector<int>(least.begin() + long(at) + 1, least.end())
                             : std::vector<int>{},
                         room - own),
            floor, room - own);
        shown.insert(shown.end(), rest.begin(), rest.end());
        return shown;
    }
    return RaiseToFloor(InProportion(widths, least, room), floor, room);
}

std::vector<int> ShareColumnsByContent(const std::vector<int>& needs, const std::vector<int>& least,
                                       int room)
{
    std::vector<int> widths = needs;
    std::vector<std::size_t> shown;
    long long needed = 0;
    for (std::size_t i = 0; i < needs.size(); ++i) {
        if (needs[i] <= 0)
            continue;
        shown.push_back(i);
        needed += needs[i];
        widths[i] = std::clamp(i < least.size() ? least[i] : needs[i], 0, needs[i]);
    }
    room = std::max(room, 0);
    if (shown.empty())
        return widths;
    if (needed <= room) {
        // Shares summed before they are rounded, so that together they fill the room.
        long long before = 0;
        for (const std::size_t i : shown) {
            const long long start = before * room / needed;
            before += needs[i];
            widths[i] = int(before * room / needed - start);
        }
        return widths;
    }
    long long left = room;
    for (const std::size_t i : shown)
        left -= widths[i];
    if (left <= 0)
        return widths;
    const std::size_t first = shown.front();
    const int more = int(std::min<long long>(needs[first] - widths[first], left));
    widths[first] += more;
    left -= more;
    std::vector<int> missing;
    for (std::size_t at = 1; at < shown.size(); ++at)
        missing.push_back(needs[shown[at]] - widths[shown[at]]);
    const std::vector<int> given = ShareColumnWidths(missing, int(left), 0);
    for (std::size_t at = 1; at < shown.size(); ++at)
        widths[shown[at]] += given[at - 1];
    return widths;
}
