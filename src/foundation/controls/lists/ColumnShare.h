// How columns that each need a width share the room of a list: a column that needs less than an
// even share keeps its need, so a short or empty column never takes room from a long one; the
// others split what is left evenly; room beyond every need goes to one chosen column.
#pragma once

#include <cstddef>
#include <vector>

std::vector<int> ShareColumnWidths(const std::vector<int>& needs, int room, std::size_t spare);
