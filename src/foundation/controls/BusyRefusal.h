// Lists, grids and their drops refuse input while a long run or a printout goes on.
#pragma once

// True, after the refusal feedback, while the program is busy.
bool RefuseWhileBusy();
