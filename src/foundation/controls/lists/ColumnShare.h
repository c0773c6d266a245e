// How columns that each need a width share the room of a list: a column that needs less than its
// share (even, or by its weight) keeps its need, so a short or empty column never takes room from
// a long one; the others split what is left in the same proportions; room beyond every need goes
// to one chosen column, or, with weights, to every column, each getting at least its weight's
// part of the whole room.
#pragma once

#include <cstddef>
#include <vector>

std::vector<int> ShareColumnWidths(const std::vector<int>& needs, int room, std::size_t spare,
                                   const std::vector<int>& weights = {});

// Columns of these widths sharing the room in their proportions, none below its least: what the
// least take beyond their share comes out of the others, and least that together take more than
// the room are cut alike, but for the first column, which names the row and keeps its width up to
// half the room. With a floor (what a cell needs to show a letter and its ellipsis) no column is
// narrower than that where the room holds it for all, and the first column keeps its width up to
// what the others' floors leave it, at least up to half the room. A width of 0 or less (a hidden
// column) stays as it is.
std::vector<int> ShareColumnsInProportion(const std::vector<int>& widths,
                                          const std::vector<int>& least, int room, int floor = 0);

// Columns that each need a width to show their content whole (`needs`) and keep at least a
// readable part of it (`least`, no more than the need) sharing the room: where every need fits,
// each gets it and the room beyond is shared in proportion to the needs; where only the least
// fit, the first column, which names the row, gets its need first as far as the others' least
// leave it room, and the others share what is left up to their needs, the shortest whole first;
// where not even the least fit, each keeps its least, and the list scrolls sideways. A need of 0
// or less (a hidden column) stays as it is.
std::vector<int> ShareColumnsByContent(const std::vector<int>& needs, const std::vector<int>& least,
                                       int room);
