// The process under a limit on its address space (ulimit -v): what is reserved ahead of need
// there, by the graphics driver's threads or the C library's arenas, the program itself lacks.
#pragma once

namespace AddressSpace {

// Whether the process may take only so much address space.
bool Limited();
// Under such a limit the C library's allocator keeps to a few arenas instead of reserving one per
// thread that allocates, as the threads of an index build do. Called before any thread starts.
void ReserveLittle();

} // namespace AddressSpace
