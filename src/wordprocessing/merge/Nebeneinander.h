// Long walks over the letters' range that are shared out: the positions fall into stretches,
// looked at side by side where there are several, so that a range of a million records costs a
// few milliseconds, not tens of them.
#pragma once

#include <cstddef>
#include <functional>

namespace nebeneinander {

// The positions of one stretch.
inline constexpr std::size_t kStrecke = 16384;

// The stretches of count positions.
inline std::size_t StreckenVon(std::size_t count)
{
    return (count + kStrecke - 1) / kStrecke;
}

// Calls work(stretch, from, to) for each stretch of the positions [0, count), on other threads
// where there are several stretches (each stretch on one thread), and returns once all are done.
void Durchgehen(
    std::size_t count,
    const std::function<void(std::size_t stretch, std::size_t from, std::size_t to)>& work);

} // namespace nebeneinander
