// What one list holds beyond another, counted as often as it is beyond: the entries another user
// added to a stored list since it was read, or those the list lost meanwhile.
#pragma once

#include <algorithm>
#include <functional>

// The entries of `from` that `than` lacks, each as often as it is beyond, in the order of `from`.
template <typename List, typename Same = std::equal_to<>>
List Beyond(const List& from, List than, Same same = {})
{
    List beyond;
    for (const auto& entry : from) {
        const auto seen = std::find_if(than.begin(), than.end(),
                                       [&](const auto& other) { return same(entry, other); });
        if (seen != than.end())
            than.erase(seen);
        else
            beyond.push_back(entry);
    }
    return beyond;
}
