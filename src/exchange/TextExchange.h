// The text and mail-merge formats (codes 21, 23, 24, 25) as the format table registers them.
#pragma once

#include <vector>

struct Austauschformat;

std::vector<Austauschformat> TextFormats();
