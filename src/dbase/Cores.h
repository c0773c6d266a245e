// How many threads a long run over records may keep busy: the cores this process may run on,
// which is fewer than the machine's when it is pinned to some of them.
#pragma once

namespace dbase {

// At least 1, at most limit.
unsigned UsableCores(unsigned limit);

} // namespace dbase
