/*
 * Splits a range of positions into stretches of kStrecke and hands them to the shared worker
 * threads, asking for none when one stretch is enough.
 */
#include "wordprocessing/merge/Nebeneinander.h"

#include "dbase/Cores.h"
#include "dbase/SideBySide.h"

#include <algorithm>

namespace nebeneinander {

void Durchgehen(
    std::size_t count,
    const std::function<void(std::size_t stretch, std::size_t from, std::size_t to)>& work)
{
    const std::size_t strecken = StreckenVon(count);
    dbase::SideBySide().ShareAndReport(
        strecken > 1 ? dbase::UsableCores(8) : 0, strecken,
        [&](std::size_t strecke, bool) {
            // 40000 positions give three stretches; min ends the last, from 32768, at 40000.
            work(strecke, strecke * kStrecke, std::min(count, (strecke + 1) * kStrecke));
        },
        [] {}, [] { return false; });
}

} // namespace nebeneinander
