// The dBASE and Clipper formats (codes 5, 6, 7, 26) as the format table registers them.
#pragma once

#include <vector>

struct Austauschformat;

std::vector<Austauschformat> DbaseFormats();
